#ifndef KORVEL_ZQDOCUMENTSLICE_H
#define KORVEL_ZQDOCUMENTSLICE_H

#include <memory>

#include <pugixml.hpp>

// One element of a parsed document. The slice shares ownership of the parsed
// document, so it stays valid whatever happens to the stream it was read from.
class ZQDocumentSlice {
public:
    ZQDocumentSlice() = default;
    ZQDocumentSlice(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
        : mDocument(std::move(document)), mNode(node) {}

    // The element itself; a null node for a slice of nothing.
    pugi::xml_node node() const { return mNode; }
    const std::shared_ptr<const pugi::xml_document>& document() const { return mDocument; }

private:
    std::shared_ptr<const pugi::xml_document> mDocument;
    pugi::xml_node mNode;
};

#endif
