#ifndef AGENT_XMLPROPERTIES_H
#define AGENT_XMLPROPERTIES_H

#include <cstddef>
#include <map>
#include <ostream>
#include <string>

#include "XMLSerializable.h"
#include "ZQDocumentSlice.h"

// A text-to-text table read from and written as a "properties" element: one
// leaf per entry, tag = key, text = value. Keys are unique, exact and kept in
// byte order.
class XmlProperties : public XMLSerializable {
public:
    typedef std::map<std::string, std::string> PropertyMap;
    typedef PropertyMap::iterator iterator;
    typedef PropertyMap::const_iterator const_iterator;

    XmlProperties();
    ~XmlProperties() override;

    // Every child element becomes the entry under its tag, whatever its kind;
    // a later child replaces an earlier one, other entries stay. Always true.
    bool read(const ZQDocumentSlice& slice) override;
    std::string getName() const override;  // "properties"
    // One leaf per entry in key order, at the given indent. Always true.
    bool write(std::ostream* doc, unsigned indent) override;

    void Add(const std::string& key, const std::string& value);  // replaces an earlier value
    void Erase(const std::string& key);
    bool Exists(const std::string& key) const;
    std::string Value(const std::string& key) const;  // "" when absent
    // Adds the pairs of the range whose key is not yet present.
    void insert(const_iterator first, const_iterator last);

    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;
    std::size_t size() const;

private:
    PropertyMap m_Properties;
};

#endif
