#include "XMLItem.h"

#include "LeadingNumber.h"

XMLItem::XMLItem(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node, XMLItemType type)
    : ZQDocumentSlice(std::move(document), node), mType(type)
{
    for (pugi::xml_attribute attribute : node.attributes())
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
    std::string text;
    for (pugi::xml_node child : node().children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    }
    return text.empty() ? defaultValue : text;
}

int XMLItem::getContent_int(const std::string& defaultValue) const
{
    return leadingNumber<int>(getContent(defaultValue));
}

float XMLItem::getContent_float(const std::string& defaultValue) const
{
    return leadingNumber<float>(getContent(defaultValue));
}

double XMLItem::getContent_double(const std::string& defaultValue) const
{
    return leadingNumber<double>(getContent(defaultValue));
}
