/*
 * Holds a sorted map of text keys to text values that read fills from the child elements of a
 * slice and write emits as one leaf node per entry, with map-like access in between. read and Add
 * both assign through operator[], so they overwrite, while insert goes through std::map::insert
 * and keeps keys already present.
 */
#include "XmlProperties.h"

#include "XMLItem.h"
#include "XMLSerializer.h"

XmlProperties::XmlProperties() = default;

XmlProperties::~XmlProperties() = default;

bool XmlProperties::read(const ZQDocumentSlice& slice)
{
    for (const XMLItem& child : XMLSerializer::ChildElements(slice))
        m_Properties[child.getName()] = child.getContent("");
    return true;
}

std::string XmlProperties::getName() const { return "properties"; }

bool XmlProperties::write(std::ostream* doc, unsigned indent)
{
    for (const auto& entry : m_Properties)
        XMLSerializer::writeLeafNode(doc, entry.first, entry.second, nullptr, indent);
    return true;
}

void XmlProperties::Add(const std::string& key, const std::string& value) { m_Properties[key] = value; }

void XmlProperties::Erase(const std::string& key) { m_Properties.erase(key); }

bool XmlProperties::Exists(const std::string& key) const
{
    return m_Properties.find(key) != m_Properties.end();
}

std::string XmlProperties::Value(const std::string& key) const
{
    // find rather than operator[] keeps this const and adds no entry for a missing key; a key
    // stored with an empty value also yields "", so only Exists tells the two apart.
    const const_iterator found = m_Properties.find(key);
    return found == m_Properties.end() ? std::string() : found->second;
}

void XmlProperties::insert(const_iterator first, const_iterator last) { m_Properties.insert(first, last); }

XmlProperties::iterator XmlProperties::begin() { return m_Properties.begin(); }

XmlProperties::iterator XmlProperties::end() { return m_Properties.end(); }

XmlProperties::const_iterator XmlProperties::begin() const { return m_Properties.begin(); }

XmlProperties::const_iterator XmlProperties::end() const { return m_Properties.end(); }

std::size_t XmlProperties::size() const { return m_Properties.size(); }
