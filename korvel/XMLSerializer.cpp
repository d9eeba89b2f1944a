#include "XMLSerializer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

#include "TextRoom.h"
#include "XmlText.h"

namespace {

// A world state has an element for about every twenty characters; the index
// of a document is given room for one every sixteen, so that it seldom grows.
const std::size_t kCharactersPerElement = 16;

// Memory of pugixml's own allocation, which a document can take over.
struct ReleaseToPugixml {
    void operator()(char* text) const { pugi::get_memory_deallocation_function()(text); }
};
using PugixmlText = std::unique_ptr<char, ReleaseToPugixml>;

PugixmlText pugixmlText(std::size_t size)
{
    PugixmlText text(static_cast<char*>(pugi::get_memory_allocation_function()(size)));
    if (!text)
        throw std::bad_alloc();
    return text;
}

// Everything the stream holds from where it stands, taken from its buffer in
// blocks rather than a character at a time, with room for one character
// more; length is set to how much it holds, nothing when it has no buffer. A
// string stream says how much it holds, so one block takes it all.
PugixmlText remainingText(std::istream& in, std::size_t& length)
{
    std::streambuf* const buffer = in.rdbuf();
    const std::streamsize held = buffer != nullptr ? std::max<std::streamsize>(buffer->in_avail(), 0) : 0;
    std::size_t room = static_cast<std::size_t>(held) + 1;
    PugixmlText text = pugixmlText(room);
    length = 0;
    while (buffer != nullptr) {
        const auto space = static_cast<std::streamsize>(room - length);
        length += static_cast<std::size_t>(buffer->sgetn(text.get() + length, space));
        if (length < room)
            break;
        PugixmlText larger = pugixmlText(2 * room);
        std::memcpy(larger.get(), text.get(), length);
        text = std::move(larger);
        room *= 2;
    }
    return text;
}

// Text on its way to a stream, gathered in room on the stack so that a tag
// or a leaf reaches the stream in one write, as a stream takes every
// insertion in a call of its own. A text longer than the room goes in several
// writes, the same characters in the same order.
class Piece {
public:
    explicit Piece(std::ostream* doc) : mDoc(doc) {}

    Piece& operator+=(std::string_view text)
    {
        for (;;) {
            const std::size_t fits = std::min(text.size(), mRoom.size() - mLength);
            std::copy_n(text.data(), fits, mRoom.data() + mLength);
            mLength += fits;
            text.remove_prefix(fits);
            if (text.empty())
                return *this;
            write();
        }
    }
    Piece& operator+=(char c) { return *this += std::string_view(&c, 1); }
    void append(unsigned count, char c)
    {
        for (unsigned i = 0; i < count; ++i)
            *this += c;
    }
    // Hands what is gathered to the stream.
    void write()
    {
        mDoc->write(mRoom.data(), static_cast<std::streamsize>(mLength));
        mLength = 0;
    }

private:
    std::ostream* mDoc;
    std::array<char, 256> mRoom;  // more than any tag or leaf of a command takes
    std::size_t mLength = 0;
};

// The characters that a text value is written with as references, and each
// one's reference. '&', '<' and '>' would be markup. A carriage return would
// reach any reader as a line feed, as XML ends every line with one; written as
// a reference it stays what it is.
const char kEscaped[] = "&<>\r";
const char* reference(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return "&#13;";
    }
}

// Appends text with each character of kEscaped as its reference, the runs
// between them as they stand.
void appendEscaped(Piece& piece, std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t at = text.find_first_of(kEscaped); at != std::string_view::npos;
         at = text.find_first_of(kEscaped, start)) {
        piece += text.substr(start, at - start);
        piece += reference(text[at]);
        start = at + 1;
    }
    piece += text.substr(start);
}

// Appends indent tabs, '<', the name and each attribute as " name=value".
void appendOpening(Piece& piece, unsigned indent, const std::string& name,
                   const std::vector<XMLNodeAttribute>* attributes)
{
    piece.append(indent, '\t');
    piece += '<';
    piece += name;
    if (attributes == nullptr)
        return;
    for (const XMLNodeAttribute& attribute : *attributes) {
        piece += ' ';
        piece += attribute.attributeName;
        piece += '=';
        piece += attribute.attributeValue;
    }
}

// Appends "</name>", and a newline when indent is not 0.
void appendClosing(Piece& piece, unsigned indent, const std::string& name)
{
    piece += "</";
    piece += name;
    piece += '>';
    if (indent != 0)
        piece += '\n';
}

// The one element of a document, with nothing but blanks beside it; a null
// node when it has none, several, or text of another kind beside it.
pugi::xml_node onlyElement(const pugi::xml_document& document)
{
    pugi::xml_node element;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element && !element)
            element = node;
        else if (node.type() != pugi::node_pcdata || !isBlank(node.value()))
            return pugi::xml_node();
    }
    return element;
}

}  // namespace

XMLItem XMLSerializer::documentToRoot(std::istream& in)
{
    std::size_t length = 0;
    PugixmlText text = remainingText(in, length);
    // A sender ends its text with a NUL byte, as this agent does; the text ends
    // at the first one, so a trailing NUL (or anything a sender leaves behind
    // it) is never parsed.
    length = std::min(std::string_view(text.get(), length).find('\0'), length);
    // A document is read as UTF-8 unless its declaration names Latin-1,
    // which the parser decodes whatever the bytes. Text read as UTF-8 that is
    // not is no document at all; the parser would take any bytes, so they are
    // checked here, before it parses them in place.
    const bool utf8 = isUtf8(std::string_view(text.get(), length));

    // Parsed in place, by a document that keeps the text: with a NUL after it,
    // as the parser puts one after a copy of a text, so that it reads exactly
    // as a copy would. Parsed as a fragment, so that text or a second element
    // beside the root shows up as a node of the document and the text can be
    // refused. Text that comes first in an element is kept in the element
    // itself rather than in a child of it: nearly every element of a message
    // is a leaf, and its text is then read without a walk to a child. No
    // comment, processing instruction or declaration is kept, so that within
    // an element only elements have names (the index relies on that). Every
    // run of blanks is kept: a leaf's text is all of its character data, which
    // a comment, an instruction or a CDATA section may split into pieces,
    // blank ones among them (and a name of blanks reads back as it was
    // written). Blank character data beside the root or beside child elements
    // is layout, which the readers pass over; a CDATA section is text.
    text.get()[length] = '\0';
    auto parsedDocument = std::make_shared<ParsedDocument>();
    const unsigned flags =
        pugi::parse_default | pugi::parse_fragment | pugi::parse_embed_pcdata | pugi::parse_ws_pcdata;
    const pugi::xml_parse_result parsed =
        parsedDocument->document.load_buffer_inplace_own(text.release(), length + 1, flags);
    const pugi::xml_node root = onlyElement(parsedDocument->document);
    if (!parsed || !root || (!utf8 && parsed.encoding != pugi::encoding_latin1))
        return XMLItem();
    parsedDocument->index = DocumentIndex(root, length / kCharactersPerElement);
    const DocumentIndex::Element* const indexedRoot = parsedDocument->index.root();
    return XMLItem(std::move(parsedDocument), indexedRoot);
}

void XMLSerializer::itemize(const ZQDocumentSlice& slice, std::vector<XMLItem>& items)
{
    for (const XMLItem& child : ChildElements(slice))
        items.push_back(child);
}

bool XMLSerializer::writeNestedNode(std::ostream* doc, XMLSerializable* object, unsigned indent)
{
    return writeNestedNode(doc, *object, indent);
}

bool XMLSerializer::writeNestedNode(std::ostream* doc, XMLSerializable& object, unsigned indent)
{
    // Into room that can be cut back the element is written where it stands,
    // and cut away again when a leaf inside it is refused.
    if (auto* const room = dynamic_cast<TextRoom*>(doc->rdbuf())) {
        const std::size_t begin = room->text().size();
        try {
            return writeElement(doc, object, indent);
        } catch (...) {
            room->cutBack(begin);
            throw;
        }
    }
    // Any other stream takes the element whole, from room of its own.
    TextRoom held;
    const bool written = writeNestedNode(&held.stream(), object, indent);
    doc->write(held.text().data(), static_cast<std::streamsize>(held.text().size()));
    return written;
}

bool XMLSerializer::writeElement(std::ostream* doc, XMLSerializable& object, unsigned indent)
{
    // The tag where the object holds it, else a copy of it.
    std::string asked;
    const std::string* held = object.heldName();
    if (held == nullptr)
        asked = object.getName();
    const std::string& name = held != nullptr ? *held : asked;
    if (name.empty())
        return object.write(doc, indent);
    Piece tag(doc);
    appendOpening(tag, indent, name, object.getNodeAttributes());
    tag += ">\n";
    tag.write();
    const bool written = object.write(doc, indent + 1);
    tag.append(indent, '\t');
    appendClosing(tag, indent, name);
    tag.write();
    return written;
}

void XMLSerializer::writeLeafText(std::ostream* doc, const std::string& name, std::string_view text,
                                  const std::vector<XMLNodeAttribute>* attributes, unsigned indent)
{
    // Checked before anything is written, so that a refused leaf leaves no
    // half of itself in the document.
    if (const char* fault = whyXmlCannotCarry(text))
        throw std::invalid_argument("The text of " + name + " " + fault + ", so no message can carry it");
    Piece leaf(doc);
    appendOpening(leaf, indent, name, attributes);
    if (text.empty()) {
        leaf += "/>";
        if (indent != 0)
            leaf += '\n';
    } else {
        leaf += '>';
        appendEscaped(leaf, text);
        appendClosing(leaf, indent, name);
    }
    leaf.write();
}
