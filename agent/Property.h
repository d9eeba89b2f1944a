/*
 * Declares the key/value pair. The default constructor leaves both strings empty, and each of key
 * and value serves as both getter and setter.
 */
#ifndef AGENT_PROPERTY_H
#define AGENT_PROPERTY_H

#include <string>

// One key/value pair of the configuration.
class Property {
public:
    Property();
    Property(const std::string& key, const std::string& value);

    const std::string& key() const;
    const std::string& value() const;
    void key(const std::string& key);
    void value(const std::string& value);

private:
    std::string m_Key;
    std::string m_Value;
};

#endif
