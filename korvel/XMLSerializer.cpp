#include "XMLSerializer.h"

#include <algorithm>
#include <iterator>

namespace {

XMLItemType kindOf(pugi::xml_node node)
{
    bool hasText = false;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            return XML_NESTED;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            hasText = hasText || *child.value() != '\0';
    }
    return hasText ? XML_LEAF : XML_LEAF_NOCONTENT;
}

std::string escaped(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        default: result += c;
        }
    }
    return result;
}

void writeAttributes(std::ostream* doc, const std::vector<XMLNodeAttribute>* attributes)
{
    if (attributes == nullptr)
        return;
    for (const XMLNodeAttribute& attribute : *attributes)
        *doc << " " << attribute.attributeName << "=" << attribute.attributeValue;
}

void writeIndent(std::ostream* doc, unsigned indent)
{
    for (unsigned i = 0; i < indent; ++i)
        *doc << '\t';
}

}  // namespace

XMLItem XMLSerializer::documentToRoot(std::istream& in)
{
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A sender ends its text with a NUL byte, as this agent does; the text ends
    // at the first one, so a trailing NUL (or anything a sender leaves behind
    // it) is never parsed.
    text.erase(std::min(text.find('\0'), text.size()));

    // Parsed as a fragment, so that text or a second element beside the root
    // shows up as a node of the document and the text can be refused.
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed =
        document->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment);
    const pugi::xml_node root = document->first_child();
    if (!parsed || root.type() != pugi::node_element || root.next_sibling())
        return XMLItem(nullptr, pugi::xml_node(), XML_ERROREOUS);
    return XMLItem(document, root, kindOf(root));
}

void XMLSerializer::itemize(const ZQDocumentSlice& slice, std::vector<XMLItem>& items)
{
    for (pugi::xml_node child : slice.node().children()) {
        if (child.type() == pugi::node_element)
            items.push_back(XMLItem(slice.document(), child, kindOf(child)));
    }
}

bool XMLSerializer::writeNestedNode(std::ostream* doc, XMLSerializable* object, unsigned indent)
{
    return writeNestedNode(doc, *object, indent);
}

bool XMLSerializer::writeNestedNode(std::ostream* doc, XMLSerializable& object, unsigned indent)
{
    const std::string name = object.getName();
    if (name.empty())
        return object.write(doc, indent);
    writeIndent(doc, indent);
    *doc << "<" << name;
    writeAttributes(doc, object.getNodeAttributes());
    *doc << ">\n";
    const bool written = object.write(doc, indent + 1);
    writeIndent(doc, indent);
    *doc << "</" << name << ">";
    if (indent != 0)
        *doc << "\n";
    return written;
}

void XMLSerializer::writeLeafText(std::ostream* doc, const std::string& name, const std::string& text,
                                  const std::vector<XMLNodeAttribute>* attributes, unsigned indent)
{
    writeIndent(doc, indent);
    *doc << "<" << name;
    writeAttributes(doc, attributes);
    if (text.empty())
        *doc << "/>";
    else
        *doc << ">" << escaped(text) << "</" << name << ">";
    if (indent != 0)
        *doc << "\n";
}
