#ifndef KORVEL_ZQDOCUMENTSLICE_H
#define KORVEL_ZQDOCUMENTSLICE_H

#include <utility>

#include <pugixml.hpp>

#include "DocumentIndex.h"
#include "SharedDocument.h"

// One element of a parsed document: its entry in the document's index. The
// slice shares ownership of the parsed document, so it stays valid whatever
// happens to the stream it was read from.
class ZQDocumentSlice {
public:
    ZQDocumentSlice() = default;

    // The element itself; a null node for a slice of nothing.
    pugi::xml_node node() const { return mElement != nullptr ? mElement->node : pugi::xml_node(); }
    const SharedDocument& document() const { return mDocument; }
    // The element in the document's index; null for a slice of nothing.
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
        : mDocument(std::move(document)), mElement(element)
    {
    }
    // The slice becomes one of another element of the same document's index.
    void setElement(const DocumentIndex::Element* element) { mElement = element; }

private:
    SharedDocument mDocument;
    const DocumentIndex::Element* mElement = nullptr;
};

#endif
