/*
 * An exception whose what() returns its own copy of the message.
 */
#include "ClientException.h"

ClientException::ClientException(const std::string& what) : mWhat(what) {}

ClientException::~ClientException() = default;

const char* ClientException::what() const noexcept { return mWhat.c_str(); }
