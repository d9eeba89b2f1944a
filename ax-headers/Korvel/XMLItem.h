#ifndef KORVEL_XMLITEM_H
#define KORVEL_XMLITEM_H

#include <string>
#include <vector>

#include "XMLItemType.h"
#include "XMLNodeAttribute.h"
#include "ZQDocumentSlice.h"

// An element of a received document: its tag, attributes, kind and text.
class XMLItem : public ZQDocumentSlice {
public:
    XMLItem() = default;
    XMLItem(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node, XMLItemType type);

    std::string getName() const;
    XMLItemType getItemType() const;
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
    XMLItemType mType = XML_ERROREOUS;
    std::vector<XMLNodeAttribute> mAttributes;
};

#endif
