#ifndef AGENT_PROPERTIES_H
#define AGENT_PROPERTIES_H

#include <map>
#include <string>

#include "Property.h"

// The configuration table: text values under text keys, in byte-wise key
// order. Look-ups compare the whole key, letter case included.
class Properties {
public:
    typedef std::map<std::string, std::string> PropertyMap;
    typedef PropertyMap::iterator iterator;
    typedef PropertyMap::const_iterator const_iterator;

    // The value under the key, or an empty string when the key is absent.
    std::string propertyValue(const std::string& key) const;
    // The same as propertyValue.
    std::string Get(const std::string& key) const;
    // The pair under the key, or an empty Property when the key is absent.
    Property property(const std::string& key) const;

    // Stores the value under the key, replacing an earlier one.
    void setProperty(const std::string& key, const std::string& value);
    void setProperty(const Property& property);
    // True after removing a present key; false and no change otherwise.
    bool eraseProperty(const std::string& key);

    bool exists(const std::string& key) const;
    int size() const;
    void clear();

    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;

private:
    PropertyMap m_PropertyMap;
};

#endif
