#ifndef KORVEL_XMLITEM_H
#define KORVEL_XMLITEM_H

#include <string>
#include <utility>
#include <vector>

#include "LeadingNumber.h"
#include "XMLItemType.h"
#include "XMLNodeAttribute.h"
#include "ZQDocumentSlice.h"

// An element of a received document, seen through its entry in its
// document's index: its tag, kind and text are read from the entry, its
// attributes from the document; the item holds nothing else. An item of no
// element (one made by default, and the root of a text that is no document) is
// XML_ERROREOUS, with an empty tag, no text and no children.
class XMLItem : public ZQDocumentSlice {
public:
    XMLItem() = default;

    std::string getName() const;
    // Whether the whole tag is name (NUL-terminated): a tag that only begins
    // with name, or that name only begins with, is another. Compared where the
    // tag lies in the parsed document, without a copy; here rather than in the
    // source, as the readers compare every element of every message with the
    // names they know.
    bool isNamed(const char* name) const
    {
        const char* tag = this->tag();
        for (; *tag == *name; ++tag, ++name) {
            if (*tag == '\0')
                return true;
        }
        return false;
    }
    XMLItemType getItemType() const { return element() != nullptr ? element()->type : XML_ERROREOUS; }
    // Read from the element at each request: nothing that the agent reads has
    // attributes, so the item keeps no copy of them.
    std::vector<XMLNodeAttribute> getAttributes() const;

    // The element's own text, or defaultValue when it has none.
    std::string getContent(const std::string& defaultValue) const;
    // The number that the text (or defaultValue) begins with, read as a stream
    // extraction would; 0 for empty, non-numeric or out-of-range text. Never NaN
    // or infinity.
    int getContent_int(const std::string& defaultValue) const { return numberOfText<int>(defaultValue); }
    float getContent_float(const std::string& defaultValue) const
    {
        return numberOfText<float>(defaultValue);
    }
    double getContent_double(const std::string& defaultValue) const
    {
        return numberOfText<double>(defaultValue);
    }

private:
    friend class XMLSerializer;
    // An element of the index of a parsed document (null: an item of nothing).
    XMLItem(SharedDocument document, const DocumentIndex::Element* element)
        : ZQDocumentSlice(std::move(document), element)
    {
    }

    // The tag where the index holds it; empty for an item of nothing.
    const char* tag() const { return element() != nullptr ? element()->name : ""; }
    // The element's own text, NUL-terminated, or defaultValue when it has
    // none; joined holds it when it lies in several pieces.
    const char* ownText(const std::string& defaultValue, std::string& joined) const;
    // The number that the element's own text (or defaultValue) begins with.
    // Here rather than in the source, as nearly every leaf of a message is a
    // number, its text in one piece.
    template <typename Number>
    Number numberOfText(const std::string& defaultValue) const
    {
        if (element() != nullptr && element()->onlyText != nullptr)
            return leadingNumber<Number>(element()->onlyText);
        std::string joined;
        return leadingNumber<Number>(ownText(defaultValue, joined));
    }
};

#endif
