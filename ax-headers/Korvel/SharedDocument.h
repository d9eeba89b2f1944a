#ifndef KORVEL_SHAREDDOCUMENT_H
#define KORVEL_SHAREDDOCUMENT_H

#include <memory>

#include <pugixml.hpp>

#include "DocumentIndex.h"

// A parsed document and the index of its elements, taken when it is parsed.
struct ParsedDocument {
    pugi::xml_document document;
    DocumentIndex index;
};

// Shared ownership of one parsed document: every item taken from it holds a
// handle, and the last handle to go frees it.
using SharedDocument = std::shared_ptr<const ParsedDocument>;

#endif
