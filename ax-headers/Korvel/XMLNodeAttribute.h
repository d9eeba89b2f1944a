/*
 * One attribute of an element: its name and its value, both as text.
 */
#ifndef KORVEL_XMLNODEATTRIBUTE_H
#define KORVEL_XMLNODEATTRIBUTE_H

#include <string>

struct XMLNodeAttribute {
    std::string attributeName;
    std::string attributeValue;
};

#endif
