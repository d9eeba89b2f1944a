/*
 * Copies a received packet's payload into a string, keeping any embedded NUL bytes.
 */
#include "util.h"

std::string ConvertSdlDataBuffer(const UDPpacket* packet)
{
    // A zero or negative length gives an empty string.
    if (packet->len <= 0)
        return std::string();
    return std::string(reinterpret_cast<const char*>(packet->data), static_cast<size_t>(packet->len));
}
