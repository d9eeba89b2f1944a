#ifndef KORVEL_DOCUMENTINDEX_H
#define KORVEL_DOCUMENTINDEX_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "XMLItemType.h"

// The elements of a parsed document in document order, each with what the
// readers ask of it: its tag, its kind, its text and where its children are.
// It is taken in one walk over the whole document, inside pugixml, so that a
// reader learns all of that without a call into the library for each element.
class DocumentIndex {
public:
    struct Element {
        // An element of node with the text that the parser kept in the
        // element itself (what came before its first child), and no siblings
        // yet.
        Element(pugi::xml_node node, const char* name, const char* value);

        pugi::xml_node node;
        const char* name;
        // Nested with a child element, a leaf with text in the element itself
        // or in a text or CDATA child, else without content.
        XMLItemType type;
        // The whole of the element's own text when one piece holds it; null
        // when it has none or several.
        const char* onlyText;
        // How many elements further on the next child element of its parent
        // lies; 0 after the last.
        std::uint32_t nextSiblingOffset;

        // In document order the first element after a nested one is its first
        // child element.
        const Element* firstChild() const { return type == XML_NESTED ? this + 1 : nullptr; }
        const Element* nextSibling() const
        {
            return nextSiblingOffset != 0 ? this + nextSiblingOffset : nullptr;
        }
    };

    DocumentIndex() = default;
    // Indexes root and every element below it; sizeHint is about how many
    // there are. Of the nodes that documentToRoot keeps, an element has a
    // name and every other is text (character data or CDATA).
    DocumentIndex(pugi::xml_node root, std::size_t sizeHint);

    // The root; null for an index of nothing.
    const Element* root() const { return mElements.empty() ? nullptr : &mElements.front(); }

private:
    std::vector<Element> mElements;
};

#endif
