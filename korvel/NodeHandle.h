#ifndef KORVEL_NODEHANDLE_H
#define KORVEL_NODEHANDLE_H

#include <pugixml.hpp>

// Whether a node handle refers to no node. pugixml answers that only in a
// call into the library; a class derived from the handle may look at the
// handle's pointer itself, and the XML layer asks it of every node it walks.
inline bool isNullNode(const pugi::xml_node& node)
{
    struct Handle : pugi::xml_node {
        explicit Handle(const pugi::xml_node& node) : pugi::xml_node(node) {}
        bool refersToNothing() const { return _root == nullptr; }
    };
    return Handle(node).refersToNothing();
}

// Whether a node is text: character data or a CDATA section.
inline bool isTextNode(const pugi::xml_node& node)
{
    const pugi::xml_node_type type = node.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

#endif
