/*
 * A thin wrapper over std::map. Look-ups use find, so reading never inserts a key, while
 * setProperty uses operator[] to insert or replace.
 */
#include "Properties.h"

std::string Properties::propertyValue(const std::string& key) const
{
    const_iterator found = m_PropertyMap.find(key);
    // A missing key and a key holding an empty value both give empty text; exists tells them
    // apart.
    if (found == m_PropertyMap.end())
        return std::string();
    return found->second;
}

std::string Properties::Get(const std::string& key) const { return propertyValue(key); }

Property Properties::property(const std::string& key) const
{
    const_iterator found = m_PropertyMap.find(key);
    if (found == m_PropertyMap.end())
        return Property();
    return Property(found->first, found->second);
}

void Properties::setProperty(const std::string& key, const std::string& value) { m_PropertyMap[key] = value; }

// Copies the Property's key and value through the string overload.
void Properties::setProperty(const Property& property) { setProperty(property.key(), property.value()); }

// erase by key returns the count removed, 0 or 1.
bool Properties::eraseProperty(const std::string& key) { return m_PropertyMap.erase(key) > 0; }

bool Properties::exists(const std::string& key) const
{
    return m_PropertyMap.find(key) != m_PropertyMap.end();
}

// The map's size is cast to int.
int Properties::size() const { return static_cast<int>(m_PropertyMap.size()); }

void Properties::clear() { m_PropertyMap.clear(); }

Properties::iterator Properties::begin() { return m_PropertyMap.begin(); }

Properties::iterator Properties::end() { return m_PropertyMap.end(); }

Properties::const_iterator Properties::begin() const { return m_PropertyMap.begin(); }

Properties::const_iterator Properties::end() const { return m_PropertyMap.end(); }
