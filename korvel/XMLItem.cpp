#include "XMLItem.h"

#include <string_view>

#include "LeadingNumber.h"

namespace {

bool isText(pugi::xml_node node)
{
    const pugi::xml_node_type type = node.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// The element's own text, its text and CDATA children one after the other, or
// defaultValue when that is empty. The text of a single such child, as nearly
// every element has, is viewed where it lies; several are joined in joined.
std::string_view ownText(pugi::xml_node element, const std::string& defaultValue, std::string& joined)
{
    std::string_view text;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (!isText(child))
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

XMLItem::XMLItem(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node, XMLItemType type)
    : ZQDocumentSlice(std::move(document), node), mType(type)
{
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute())
        mAttributes.push_back(XMLNodeAttribute{attribute.name(), attribute.value()});
}

std::string XMLItem::getName() const
{
    return node().name();
}

XMLItemType XMLItem::getItemType() const
{
    return mType;
}

const std::vector<XMLNodeAttribute>& XMLItem::getAttributes() const
{
    return mAttributes;
}

std::string XMLItem::getContent(const std::string& defaultValue) const
{
    std::string joined;
    return std::string(ownText(node(), defaultValue, joined));
}

int XMLItem::getContent_int(const std::string& defaultValue) const
{
    std::string joined;
    return leadingNumber<int>(ownText(node(), defaultValue, joined));
}

float XMLItem::getContent_float(const std::string& defaultValue) const
{
    std::string joined;
    return leadingNumber<float>(ownText(node(), defaultValue, joined));
}

double XMLItem::getContent_double(const std::string& defaultValue) const
{
    std::string joined;
    return leadingNumber<double>(ownText(node(), defaultValue, joined));
}
