// Feeds arbitrary bytes, as one datagram from the game server, to everything
// in the agent that reads one: the XML layer and every message reader. Besides
// the sanitizers' findings it stops at any broken promise of the XML layer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Client.h"
#include "Connection.h"
#include "XMLItem.h"
#include "XMLSerializer.h"
#include "XmlProperties.h"
#include "XmlText.h"
#include "Xml_Connection.h"
#include "Xml_ServerMessage.h"
#include "util.h"

namespace {

void require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "XML layer broke its promise: %s\n", promise);
        std::abort();
    }
}

XMLItem rootOf(const std::string& text)
{
    std::istringstream in(text);
    return XMLSerializer::documentToRoot(in);
}

// Whether the text is UTF-8, worked out by decoding it, unlike the XML layer's
// own check: each sequence complete, its code point needing every byte of it,
// below U+110000 and no surrogate.
bool decodesAsUtf8(const std::string& text)
{
    const std::uint32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    std::size_t at = 0;
    while (at < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[at++]);
        int length = 0;  // the lead byte's leading one bits
        while (length < 8 && (lead & (0x80 >> length)) != 0)
            ++length;
        if (length == 0)
            continue;
        if (length == 1 || length > 4)
            return false;
        std::uint32_t code = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i, ++at) {
            if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
                return false;
            code = code << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
        }
        if (code < smallestOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
    }
    return true;
}

// A text written as a leaf value is refused, with nothing written, exactly
// when XML cannot carry it; otherwise it comes back as one element without
// children and with that very text. A value that is not UTF-8 (raw bytes, or
// what a character reference to a surrogate gives) must be refused, by the
// XML layer's own check as by one that decodes the text.
void checkLeafWriting(const std::string& value)
{
    std::ostringstream doc;
    const char* const fault = whyXmlCannotCarry(value);
    if (!decodesAsUtf8(value))
        require(fault != nullptr, "text that is not UTF-8 is refused");
    if (fault != nullptr) {
        bool refused = false;
        try {
            XMLSerializer::writeLeafNode(&doc, "v", value, nullptr, 0);
        } catch (const std::invalid_argument&) {
            refused = true;
        }
        require(refused && doc.str().empty(), "a text that XML cannot carry is refused, and nothing written");
        return;
    }
    XMLSerializer::writeLeafNode(&doc, "v", value, nullptr, 0);
    const XMLItem root = rootOf(doc.str());
    require(root.getName() == "v", "a written leaf keeps its name");
    std::vector<XMLItem> children;
    XMLSerializer::itemize(root, children);
    require(children.empty() && root.getItemType() != XML_NESTED, "no value adds an element");
    require(root.getContent("") == value, "a written value reads back unchanged");
}

// Walks the tree below item and reads every value as the message readers do.
void walk(const XMLItem& item)
{
    std::vector<XMLItem> children;
    XMLSerializer::itemize(item, children);
    const XMLItemType kind = item.getItemType();
    require((kind == XML_NESTED) == !children.empty(), "nested exactly when it has child elements");
    if (kind != XML_NESTED)
        require((kind == XML_LEAF) == !item.getContent("").empty(), "a leaf exactly when it has text");

    require(std::isfinite(item.getContent_float("")), "no NaN or infinity as float");
    require(std::isfinite(item.getContent_double("")), "no NaN or infinity as double");
    item.getContent_int("");
    checkLeafWriting(item.getContent(""));

    for (const XMLItem& child : children)
        walk(child);
}

void readXmlLayer(const std::string& datagram)
{
    const XMLItem root = rootOf(datagram);
    if (root.getItemType() == XML_ERROREOUS) {
        std::vector<XMLItem> children;
        XMLSerializer::itemize(root, children);
        require(children.empty() && root.getName().empty(), "an error root has no name and no children");
        return;
    }
    walk(root);
}

// As the world model does with each datagram: a fresh message, read, then
// every accessor it uses.
void readWorldState(const std::string& datagram)
{
    WorldDataApplication world;
    world.read(rootOf(datagram));
    world.Teammates();
    world.Opponents();
    world.Me();
    for (const Agent& agent : world.All())
        world.isAgentFound(agent.uid());
    for (const Flag& flag : world.mFlags)
        world.getVector(world.getFlag(flag.mId));
}

// As the handshake does with the datagrams of its later phases, then as main
// does with the table to choose the team colour.
void readHandshake(const std::string& datagram)
{
    ServerToClientConnect description;
    description.read(rootOf(datagram));

    ServerToClientParameters parameters;
    parameters.read(rootOf(datagram));
    const ServerProperties table(parameters.mProps);
    for (const char* key : {"port_team_yellow", "port_team_blue"}) {
        try {
            table.GetInt(key);
        } catch (const BadParameter&) {
            // Not an integer: start-up ends there.
        } catch (const std::logic_error&) {
            // Not sent: start-up ends there.
        }
    }

    XmlProperties properties;
    properties.read(rootOf(datagram));
}

// The link that tests the connect answer; never initialised, never freed.
Connection* gConnection = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The readers print their diagnostics on standard output.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    gConnection = new Connection();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string datagram(reinterpret_cast<const char*>(data), size);
    readXmlLayer(datagram);
    checkLeafWriting(datagram);
    readWorldState(datagram);
    readHandshake(datagram);
    gConnection->receiveConnectionResponse(datagram);
    return 0;
}
