#ifndef KORVEL_XMLITEMTYPE_H
#define KORVEL_XMLITEMTYPE_H

// What kind of element an XMLItem is.
enum XMLItemType {
    XML_LEAF = 0,            // text only
    XML_LEAF_NOCONTENT = 1,  // no text, no child elements
    XML_NESTED = 2,          // has child elements
    XML_DOCUMENT = 3,
    XML_ERROREOUS = 4  // the root of a text that is not well-formed XML
};

#endif
