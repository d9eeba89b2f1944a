#ifndef KORVEL_ZQDOCUMENTSLICE_H
#define KORVEL_ZQDOCUMENTSLICE_H

#include <utility>

#include <pugixml.hpp>

#include "SharedDocument.h"

// One element of a parsed document. The slice shares ownership of the parsed
// document, so it stays valid whatever happens to the stream it was read from.
class ZQDocumentSlice {
public:
    ZQDocumentSlice() = default;
    ZQDocumentSlice(SharedDocument document, pugi::xml_node node)
        : mDocument(std::move(document)), mNode(node)
    {
    }

    // The element itself; a null node for a slice of nothing.
    pugi::xml_node node() const { return mNode; }
    const SharedDocument& document() const { return mDocument; }

protected:
    // The slice becomes one of another element of the same document.
    void setNode(pugi::xml_node node) { mNode = node; }

private:
    SharedDocument mDocument;
    pugi::xml_node mNode;
};

#endif
