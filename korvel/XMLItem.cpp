#include "XMLItem.h"

#include "LeadingNumber.h"
#include "NodeHandle.h"

namespace {

bool isText(pugi::xml_node_type type)
{
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// The element's own text: the text the parser kept in the element itself
// (what came before its first child), then its text and CDATA children one
// after the other; or defaultValue when that is empty. A single piece of text
// is viewed where it lies; several are joined in joined.
std::string_view textOfChildren(pugi::xml_node element, const std::string& defaultValue, std::string& joined)
{
    std::string_view text = element.value();
    for (pugi::xml_node child = element.first_child(); !isNullNode(child); child = child.next_sibling()) {
        if (!isText(child.type()))
            continue;
        const std::string_view piece = child.value();
        if (text.empty()) {
            text = piece;
        } else if (!piece.empty()) {
            if (joined.empty())
                joined = text;
            joined += piece;
            text = joined;
        }
    }
    return text.empty() ? std::string_view(defaultValue) : text;
}

}  // namespace

XMLItem::XMLItem(SharedDocument document, pugi::xml_node node, XMLItemType type)
    : ZQDocumentSlice(std::move(document), node), mName(node.name()), mType(type)
{
}

XMLItem::XMLItem(OfItsChildren, SharedDocument document, pugi::xml_node node)
    : ZQDocumentSlice(std::move(document), node), mName(node.name())
{
    takeKindFromChildren();
}

void XMLItem::becomeItemOf(pugi::xml_node element, const char* name)
{
    setNode(element);
    mName = name;
    mAttributes.clear();
    mAttributesRead = false;
    takeKindFromChildren();
}

// Nested with a child element, a leaf with text in the element itself or in
// a text or CDATA child, else without content. The walk that tells the kind
// also finds the text of a leaf, so that its getters need not walk again when
// one piece holds it.
void XMLItem::takeKindFromChildren()
{
    mType = XML_LEAF_NOCONTENT;
    mOnlyText = nullptr;
    const char* const embedded = node().value();
    if (*embedded != '\0') {
        mType = XML_LEAF;
        mOnlyText = embedded;
    }
    for (pugi::xml_node child = node().first_child(); !isNullNode(child); child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if (type == pugi::node_element) {
            mType = XML_NESTED;
            mOnlyText = nullptr;
            return;
        }
        if (!isText(type))
            continue;
        const char* const text = child.value();
        if (*text == '\0')
            continue;
        // A second piece of text: the getters join them.
        mOnlyText = mType == XML_LEAF ? nullptr : text;
        mType = XML_LEAF;
    }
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
        for (pugi::xml_attribute attribute = node().first_attribute(); attribute;
             attribute = attribute.next_attribute())
            mAttributes.push_back(XMLNodeAttribute{attribute.name(), attribute.value()});
        mAttributesRead = true;
    }
    return mAttributes;
}

std::string_view XMLItem::ownText(const std::string& defaultValue, std::string& joined) const
{
    if (mOnlyText != nullptr)
        return mOnlyText;
    return textOfChildren(node(), defaultValue, joined);
}

std::string XMLItem::getContent(const std::string& defaultValue) const
{
    std::string joined;
    return std::string(ownText(defaultValue, joined));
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
