#ifndef KORVEL_ZQDOCUMENTSLICE_H
#define KORVEL_ZQDOCUMENTSLICE_H

#include <utility>

#include <pugixml.hpp>

#include "DocumentIndex.h"
#include "SharedDocument.h"

// One element of a parsed document. The slice shares ownership of the parsed
// document, so it stays valid whatever happens to the stream it was read from.
class ZQDocumentSlice {
public:
    ZQDocumentSlice() = default;
    // The element node of the document, looked up in its index.
    ZQDocumentSlice(SharedDocument document, pugi::xml_node node);

    // The element itself; a null node for a slice of nothing.
    pugi::xml_node node() const { return mNode; }
    const SharedDocument& document() const { return mDocument; }
    // The element in the document's index; null for a slice of nothing, or
    // of a node that the index does not hold.
    const DocumentIndex::Element* element() const { return mElement; }
    // The first child element of the element in the index; null when it has
    // none or the slice has no element.
    const DocumentIndex::Element* firstChild() const
    {
        return mElement != nullptr ? mElement->firstChild() : nullptr;
    }

protected:
    // An element of the document's index (null: nothing).
    ZQDocumentSlice(SharedDocument document, const DocumentIndex::Element* element)
        : mDocument(std::move(document)), mNode(nodeOf(element)), mElement(element)
    {
    }
    // The slice becomes one of another element of the same document's index.
    void setElement(const DocumentIndex::Element* element)
    {
        mElement = element;
        mNode = nodeOf(element);
    }

private:
    static pugi::xml_node nodeOf(const DocumentIndex::Element* element)
    {
        return element != nullptr ? element->node : pugi::xml_node();
    }

    SharedDocument mDocument;
    pugi::xml_node mNode;
    const DocumentIndex::Element* mElement = nullptr;
};

#endif
