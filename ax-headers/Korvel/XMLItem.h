#ifndef KORVEL_XMLITEM_H
#define KORVEL_XMLITEM_H

#include <string>
#include <string_view>
#include <vector>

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
    // An element of a parsed document, of the kind its children make it.
    XMLItem(OfItsChildren, SharedDocument document, pugi::xml_node node);

    std::string getName() const;
    // The tag where it lies in the parsed document, for comparing it without a
    // copy; valid while the item or a copy of it lives.
    std::string_view getNameView() const { return mName; }
    XMLItemType getItemType() const;
    // Read from the element at the first request, so that an item is for one
    // thread at a time.
    const std::vector<XMLNodeAttribute>& getAttributes() const;

    // The element's own text, or defaultValue when it has none.
    std::string getContent(const std::string& defaultValue) const;
    // The number that the text (or defaultValue) begins with, read as a stream
    // extraction would; 0 for empty, non-numeric or out-of-range text. Never NaN
    // or infinity.
    int getContent_int(const std::string& defaultValue) const;
    float getContent_float(const std::string& defaultValue) const;
    double getContent_double(const std::string& defaultValue) const;

private:
    friend class XMLSerializer;
    // The element's own text, or defaultValue when it has none; joined holds
    // it when it lies in several pieces.
    std::string_view ownText(const std::string& defaultValue, std::string& joined) const;
    // The item becomes one of another element of the same document, with that
    // tag (of a null node and "": an item of nothing), of the kind its children
    // make it.
    void becomeItemOf(pugi::xml_node element, const char* name);
    // The kind, and the text when one child holds it, from the children.
    void takeKindFromChildren();

    // Taken once, as the readers compare it with every name they know.
    const char* mName = "";
    XMLItemType mType = XML_ERROREOUS;
    // Nothing that the agent reads has attributes, and finding that out takes
    // two calls into pugixml for every element.
    mutable std::vector<XMLNodeAttribute> mAttributes;
    mutable bool mAttributesRead = false;
    // The whole of the element's own text when one child holds it and the
    // item was made from its children; null otherwise.
    const char* mOnlyText = nullptr;
};

#endif
