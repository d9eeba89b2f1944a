/*
 * Binds one node to its shared document and that node's index entry.
 */
#include "ZQDocumentSlice.h"

// The element stays null when the document has no index.
ZQDocumentSlice::ZQDocumentSlice(SharedDocument document, pugi::xml_node node)
    : mDocument(std::move(document)), mNode(node),
      mElement(mDocument.index() != nullptr ? mDocument.index()->find(node) : nullptr)
{
}
