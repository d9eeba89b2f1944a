#ifndef AGENT_BADPROPERTYFORMATEXCEPTION_H
#define AGENT_BADPROPERTYFORMATEXCEPTION_H

#include <exception>

// A configuration line without "=" or with an empty key.
class BadPropertyFormatException : public std::exception {};

#endif
