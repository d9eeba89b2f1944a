#include "XMLItem.h"

#include "XmlText.h"

std::string XMLItem::getName() const { return tag(); }

std::vector<XMLNodeAttribute> XMLItem::getAttributes() const
{
    std::vector<XMLNodeAttribute> attributes;
    for (pugi::xml_attribute attribute = node().first_attribute(); attribute;
         attribute = attribute.next_attribute())
        attributes.push_back(XMLNodeAttribute{attribute.name(), attribute.value()});
    return attributes;
}

const char* XMLItem::ownText(const std::string& defaultValue, std::string& joined) const
{
    if (element() != nullptr && element()->onlyText != nullptr)
        return element()->onlyText;
    // The text the parser kept in the element itself (what came before its
    // first child), then its text and CDATA children one after the other; a
    // single piece is given where it lies, several are joined in joined.
    // Beside child elements a piece of character data of nothing but blanks
    // is layout; a CDATA section is text whatever it holds.
    const bool nested = getItemType() == XML_NESTED;
    const auto isText = [nested](pugi::xml_node_type type, const char* piece) {
        return *piece != '\0' && (type == pugi::node_cdata || !(nested && isBlank(piece)));
    };
    const char* text = "";
    const auto take = [&text, &joined](const char* piece) {
        if (*text == '\0') {
            text = piece;
            return;
        }
        if (joined.empty())
            joined = text;
        joined += piece;
        text = joined.c_str();
    };
    if (isText(pugi::node_pcdata, node().value()))
        take(node().value());
    for (pugi::xml_node child = node().first_child(); child; child = child.next_sibling()) {
        const pugi::xml_node_type type = child.type();
        if ((type == pugi::node_pcdata || type == pugi::node_cdata) && isText(type, child.value()))
            take(child.value());
    }
    return *text == '\0' ? defaultValue.c_str() : text;
}

std::string XMLItem::getContent(const std::string& defaultValue) const
{
    std::string joined;
    return ownText(defaultValue, joined);
}
