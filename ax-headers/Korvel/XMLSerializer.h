#ifndef KORVEL_XMLSERIALIZER_H
#define KORVEL_XMLSERIALIZER_H

#include <charconv>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "XMLItem.h"
#include "XMLNodeAttribute.h"
#include "XMLSerializable.h"
#include "ZQDocumentSlice.h"

class XMLSerializer {
public:
    // Parses the stream's text up to its first NUL byte (so a sender's trailing
    // NUL is dropped) and returns its root element. Every item taken from the
    // root keeps the parsed document alive, so the stream may go at once. A
    // text whose declaration names ISO-8859-1 (or latin1) is read as Latin-1,
    // each byte a character, whatever its bytes; any other is read as UTF-8.
    // Text read as UTF-8 that is not strict UTF-8 (an overlong encoding, an
    // encoded surrogate, a code point above U+10FFFF, a sequence cut short or
    // a stray continuation byte, anywhere before the NUL), text that does not
    // parse (an unclosed or mismatched tag, a bad name, an unquoted
    // attribute), or text that holds anything but one element (blanks,
    // comments and the prolog aside), gives an item of no element: of kind
    // XML_ERROREOUS, with no name and no children. A stray '&' or an unknown
    // entity is kept as text. A leaf's text is all of its character data, in
    // order, blank pieces included, whatever comments or processing
    // instructions stand between the pieces; beside child elements, character
    // data of nothing but blanks is layout, while a CDATA section is always
    // text.
    static XMLItem documentToRoot(std::istream& in);

    // Fills items with the direct child elements of the slice, in document order.
    static void itemize(const ZQDocumentSlice& slice, std::vector<XMLItem>& items);

    // The direct child elements of a slice, in document order, the items that
    // itemize gives, each made when a walk over them reaches it rather than all
    // gathered in a list first: for a reader that looks at each child once. The
    // slice must outlive the walk.
    class ChildElements {
    public:
        struct End {};
        class Walk {
        public:
            // From the element first of the document's index (null: at the End).
            Walk(const SharedDocument& document, const DocumentIndex::Element* first) : mItem(document, first)
            {
            }
            const XMLItem& operator*() const { return mItem; }
            const XMLItem* operator->() const { return &mItem; }
            // On to the next child element; past the last one the walk is at
            // its End. Here rather than in the source, as the readers take a
            // step for every element of every message.
            Walk& operator++()
            {
                mItem.setElement(mItem.element()->nextSibling());
                return *this;
            }
            bool operator!=(End) const { return mItem.element() != nullptr; }

        private:
            // One item that becomes each child in turn.
            XMLItem mItem;
        };

        explicit ChildElements(const ZQDocumentSlice& slice) : mSlice(slice) {}
        Walk begin() const { return Walk(mSlice.document(), mSlice.firstChild()); }
        End end() const { return End(); }

    private:
        const ZQDocumentSlice& mSlice;
    };

    // Writes the element named by object.getName() around what object.write
    // produces, the content one tab deeper; returns what object.write reports.
    // An object with an empty name is written without tags. When a leaf inside
    // is refused, the exception passes on and the stream holds what it held
    // before the call: a stream that writes into a TextRoom takes the element
    // where it stands and is cut back to where the element began; any other
    // stream takes the element only whole.
    static bool writeNestedNode(std::ostream* doc, XMLSerializable* object, unsigned indent);
    static bool writeNestedNode(std::ostream* doc, XMLSerializable& object, unsigned indent);

    // indent tabs, "<name", each attribute as " name=value", then "/>" when the
    // value prints as nothing, else ">value</name>"; a newline only when indent
    // is not 0. '&', '<' and '>' in the value are escaped, so no value can change
    // the structure of a message, and a carriage return is written as "&#13;",
    // so that it reads back as itself rather than as a line feed.
    // The value reads as a fresh string stream with the default format would
    // write it: six significant digits, bool as 1 or 0.
    // A text that XML cannot carry (whyXmlCannotCarry) is refused: nothing is
    // written and std::invalid_argument names the leaf and the fault, so that
    // no message that a reader would refuse can be made.
    template <typename T>
    static bool writeLeafNode(std::ostream* doc, const std::string& name, const T& value,
                              const std::vector<XMLNodeAttribute>* attributes, unsigned indent)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            writeLeafText(doc, name, value, attributes, indent);
        } else if constexpr (std::is_same_v<T, bool>) {
            writeLeafText(doc, name, value ? "1" : "0", attributes, indent);
        } else {
            static_assert(std::is_arithmetic_v<T>, "a leaf holds a number, a bool or a string");
            // Room for the longest: a sign, six digits, the point and "e-308".
            char text[32];
            std::to_chars_result written;
            if constexpr (std::is_floating_point_v<T>)
                written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
            else
                written = std::to_chars(text, text + sizeof text, value);
            writeLeafText(doc, name, std::string_view(text, written.ptr - text), attributes, indent);
        }
        return true;
    }

private:
    // The element, as writeNestedNode writes it, straight into the stream.
    static bool writeElement(std::ostream* doc, XMLSerializable& object, unsigned indent);
    static void writeLeafText(std::ostream* doc, const std::string& name, std::string_view text,
                              const std::vector<XMLNodeAttribute>* attributes, unsigned indent);
};

#endif
