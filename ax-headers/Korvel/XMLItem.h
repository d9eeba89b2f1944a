#ifndef KORVEL_XMLITEM_H
#define KORVEL_XMLITEM_H

#include <string>
#include <utility>
#include <vector>

#include "LeadingNumber.h"
#include "XMLItemType.h"
#include "XMLNodeAttribute.h"
#include "ZQDocumentSlice.h"

// An element of a received document: its tag, attributes, kind and text.
class XMLItem : public ZQDocumentSlice {
    // Held only by the XML layer, so that only it makes items of the kind that
    // their children make them.
    class OfItsChildren {
        friend class XMLSerializer;
        explicit OfItsChildren() = default;
    };

public:
    XMLItem() = default;
    XMLItem(SharedDocument document, pugi::xml_node node, XMLItemType type);
    // An element of the index of a parsed document, of the kind its children
    // make it (of null: an item of nothing).
    XMLItem(OfItsChildren, SharedDocument document, const DocumentIndex::Element* element)
        : ZQDocumentSlice(std::move(document), element)
    {
        takeFromIndex();
    }

    std::string getName() const;
    // Whether the tag is name (NUL-terminated), compared where the tag lies in
    // the parsed document: no copy, and no measuring of the tag first.
    bool isNamed(const char* name) const
    {
        const char* tag = mName;
        for (; *tag == *name; ++tag, ++name) {
            if (*tag == '\0')
                return true;
        }
        return false;
    }
    XMLItemType getItemType() const { return mType; }
    // Read from the element at the first request, so that an item is for one
    // thread at a time.
    const std::vector<XMLNodeAttribute>& getAttributes() const;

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
    // The element's own text, NUL-terminated, or defaultValue when it has
    // none; joined holds it when it lies in several pieces.
    const char* ownText(const std::string& defaultValue, std::string& joined) const;
    // The number that the element's own text (or defaultValue) begins with.
    // Here rather than in the source, as a world state holds some eighty
    // numbers, nearly all the one piece of text of a leaf: a call more for
    // each would cost more than the getter itself.
    template <typename Number>
    Number numberOfText(const std::string& defaultValue) const
    {
        if (mOnlyText != nullptr)
            return leadingNumber<Number>(mOnlyText);
        std::string joined;
        return leadingNumber<Number>(ownText(defaultValue, joined));
    }
    // The item becomes one of another element of the same document's index
    // (of null: an item of nothing), of the kind its children make it.
    void becomeElement(const DocumentIndex::Element* element)
    {
        setElement(element);
        mAttributesRead = false;
        takeFromIndex();
    }
    // The tag, the kind and the text when one piece holds it, from the index.
    void takeFromIndex()
    {
        if (element() == nullptr) {
            mName = "";
            mType = XML_LEAF_NOCONTENT;
            mOnlyText = nullptr;
            return;
        }
        mName = element()->name;
        mType = element()->type;
        mOnlyText = element()->onlyText;
    }

    // Taken once, as the readers compare it with every name they know.
    const char* mName = "";
    XMLItemType mType = XML_ERROREOUS;
    // Nothing that the agent reads has attributes, and finding that out takes
    // two calls into pugixml for every element.
    mutable std::vector<XMLNodeAttribute> mAttributes;
    mutable bool mAttributesRead = false;
    // The whole of the element's own text when one piece holds it and the
    // item was made from the index; null otherwise.
    const char* mOnlyText = nullptr;
};

#endif
