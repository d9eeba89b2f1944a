#ifndef KORVEL_SHAREDDOCUMENT_H
#define KORVEL_SHAREDDOCUMENT_H

#include <utility>

#include <pugixml.hpp>

#include "DocumentIndex.h"

// Shared ownership of one parsed document and its index: the last handle to
// go deletes them. The count is a plain one, not atomic, for a document has a
// handle in every item taken from it and a world state gives a hundred or
// more; so the handles of one document, and the items that hold them, are
// for one thread at a time.
class SharedDocument {
public:
    SharedDocument() = default;
    // A handle to a new, empty document.
    static SharedDocument fresh() { return SharedDocument(new Held); }

    SharedDocument(const SharedDocument& other) noexcept : mHeld(other.mHeld)
    {
        if (mHeld != nullptr)
            ++mHeld->handles;
    }
    SharedDocument(SharedDocument&& other) noexcept : mHeld(std::exchange(other.mHeld, nullptr)) {}
    SharedDocument& operator=(SharedDocument other) noexcept
    {
        std::swap(mHeld, other.mHeld);
        return *this;
    }
    ~SharedDocument()
    {
        if (mHeld != nullptr && --mHeld->handles == 0)
            delete mHeld;
    }

    // The document; null for a handle to none.
    pugi::xml_document* get() const { return mHeld != nullptr ? &mHeld->document : nullptr; }
    // Its index, made when it is parsed; null for a handle to none.
    DocumentIndex* index() const { return mHeld != nullptr ? &mHeld->index : nullptr; }

private:
    struct Held {
        pugi::xml_document document;
        DocumentIndex index;
        long handles = 1;
    };
    explicit SharedDocument(Held* held) : mHeld(held) {}

    Held* mHeld = nullptr;
};

#endif
