#ifndef AGENT_UTIL_H
#define AGENT_UTIL_H

#include <exception>
#include <sstream>
#include <string>
#include <typeinfo>

#include <SDL/SDL_net.h>

// A conversion that convert_to could not make.
class BadParameter : public std::exception {
public:
    explicit BadParameter(const std::string& what) : m_What(what) {}
    ~BadParameter() override = default;
    const char* what() const noexcept override { return m_What.c_str(); }

private:
    std::string m_What;
};

// Converts by writing the source as text and reading a Target back with the
// standard extraction; what follows the value is ignored. Throws BadParameter
// when either step fails.
template <typename Target, typename Source>
Target convert_to(const Source& source)
{
    std::ostringstream out;
    out << source;
    if (out.fail())
        throw BadParameter("Error converting " + out.str());
    std::istringstream in(out.str());
    Target target;
    in >> target;
    if (in.fail())
        throw BadParameter("Error converting " + out.str() + " to " + typeid(Target).name());
    return target;
}

// The payload of a received packet, every byte kept.
std::string ConvertSdlDataBuffer(const UDPpacket* packet);

#endif
