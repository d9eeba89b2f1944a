#ifndef KORVEL_ZQSERIALIZABLE_H
#define KORVEL_ZQSERIALIZABLE_H

#include <ostream>
#include <string>
#include <vector>

#include "XMLNodeAttribute.h"
#include "ZQDocumentSlice.h"

// An object that is read from and written as one XML element.
class ZQSerializable {
public:
    virtual ~ZQSerializable() = default;
    // Fills the object from the element.
    virtual bool read(const ZQDocumentSlice& slice) = 0;
    // The element's tag.
    virtual std::string getName() const = 0;
    // Writes the element's content (not its own tags).
    virtual bool write(std::ostream* doc, unsigned indent) = 0;
    // Attributes of the element's opening tag; null for none.
    virtual const std::vector<XMLNodeAttribute>* getNodeAttributes() const { return nullptr; }
    // The tag where the object holds it, for a writer that only reads it and
    // so takes no copy (a copy of a tag too long for a short string takes
    // memory); null for an object that holds none, whose tag getName makes.
    // Whatever it points to equals what getName returns.
    virtual const std::string* heldName() const { return nullptr; }
};

#endif
