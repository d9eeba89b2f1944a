#ifndef AGENT_PROPERTYREADER_H
#define AGENT_PROPERTYREADER_H

#include <istream>
#include <ostream>
#include <string>

#include "Properties.h"

// Reads and writes KEY=VALUE files. Nothing is trimmed or unquoted: blanks
// and a CR of a CR LF line end stay part of the key or the value.
class PropertyReader {
public:
    // Throws BadPropertyFormatException at the first line without "=" or
    // with an empty key, PropertyStreamError on a hard read error.
    Properties read(std::istream& in);
    // Throws PropertyStreamError when the file cannot be opened.
    Properties read(const std::string& fileName);

    // The message as "#" comment lines, then every pair in key order.
    void write(std::ostream& out, const std::string& message, const Properties& properties) const;
    // Throws PropertyStreamError when the stream has already failed.
    void write(std::ostream& out, const Properties& properties) const;
    // Truncates the file; throws PropertyStreamError when it cannot be opened
    // or written.
    void write(const std::string& fileName, const std::string& message, const Properties& properties) const;
    void write(const std::string& fileName, const Properties& properties) const;
};

// The table read from the file. On either file error it prints its line on
// standard output and throws ClientException "Could not read properties file".
Properties read_file_properties(const std::string& fileName);

// Applies the options -p, -n, -r, -v and -t (value as the next argument) to
// the table, or prints the usage for "-help" alone. False when start-up must
// stop; the reason has then been printed.
bool override_properties_with_cmd(int argc, const char* const argv[], Properties& properties);

#endif
