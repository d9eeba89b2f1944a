#include "XMLItem.h"

#include "LeadingNumber.h"
#include "NodeHandle.h"

namespace {

// The element's own text: the text the parser kept in the element itself
// (what came before its first child), then its text and CDATA children one
// after the other; or defaultValue when that is empty. A single piece of text
// is given where it lies; several are joined in joined.
const char* textOfChildren(pugi::xml_node element, const std::string& defaultValue, std::string& joined)
{
    const char* text = element.value();
    for (pugi::xml_node child = element.first_child(); !isNullNode(child); child = child.next_sibling()) {
        if (!isTextNode(child))
            continue;
        const char* const piece = child.value();
        if (*text == '\0') {
            text = piece;
        } else if (*piece != '\0') {
            if (joined.empty())
                joined = text;
            joined += piece;
            text = joined.c_str();
        }
    }
    return *text == '\0' ? defaultValue.c_str() : text;
}

}  // namespace

XMLItem::XMLItem(SharedDocument document, pugi::xml_node node, XMLItemType type)
    : ZQDocumentSlice(std::move(document), node), mName(node.name()), mType(type)
{
}

XMLItem::XMLItem(OfItsChildren, SharedDocument document, const DocumentIndex::Element* element)
    : ZQDocumentSlice(std::move(document), element)
{
    takeFromIndex();
}

void XMLItem::becomeElement(const DocumentIndex::Element* element)
{
    setElement(element);
    mAttributesRead = false;
    takeFromIndex();
}

void XMLItem::takeFromIndex()
{
    const DocumentIndex::Element* const indexed = element();
    if (indexed == nullptr) {
        mName = "";
        mType = XML_LEAF_NOCONTENT;
        mOnlyText = nullptr;
        return;
    }
    mName = indexed->name;
    mType = indexed->type;
    mOnlyText = indexed->onlyText;
}

std::string XMLItem::getName() const
{
    return mName;
}

XMLItemType XMLItem::getItemType() const
{
    return mType;
}

const std::vector<XMLNodeAttribute>& XMLItem::getAttributes() const
{
    if (!mAttributesRead) {
        mAttributes.clear();
        for (pugi::xml_attribute attribute = node().first_attribute(); attribute;
             attribute = attribute.next_attribute())
            mAttributes.push_back(XMLNodeAttribute{attribute.name(), attribute.value()});
        mAttributesRead = true;
    }
    return mAttributes;
}

const char* XMLItem::ownText(const std::string& defaultValue, std::string& joined) const
{
    if (mOnlyText != nullptr)
        return mOnlyText;
    return textOfChildren(node(), defaultValue, joined);
}

std::string XMLItem::getContent(const std::string& defaultValue) const
{
    std::string joined;
    return ownText(defaultValue, joined);
}

int XMLItem::getContent_int(const std::string& defaultValue) const
{
    std::string joined;
    return leadingNumber<int>(ownText(defaultValue, joined));
}

float XMLItem::getContent_float(const std::string& defaultValue) const
{
    std::string joined;
    return leadingNumber<float>(ownText(defaultValue, joined));
}

double XMLItem::getContent_double(const std::string& defaultValue) const
{
    std::string joined;
    return leadingNumber<double>(ownText(defaultValue, joined));
}
