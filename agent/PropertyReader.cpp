/*
 * Parses KEY=VALUE text into a Properties table and writes tables back out under an optional "#"
 * comment header. The stream overloads do the work, and the file-name overloads open an fstream,
 * check it and delegate to them. read_file_properties turns the reader's two exception types into
 * a printed message plus ClientException. override_properties_with_cmd lays "-x value" pairs from
 * argv over a table already read, looking each letter up in a fixed option table.
 */
#include "PropertyReader.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "BadPropertyFormatException.h"
#include "ClientException.h"
#include "PropertyStreamError.h"
#include "util.h"

Properties PropertyReader::read(std::istream& in)
{
    Properties properties;
    std::string line;
    while (std::getline(in, line)) {
        // A line of only blanks is not empty, so it reaches the '=' check and throws.
        if (line.empty() || line[0] == '#')
            continue;
        std::string::size_type equals = line.find('=');
        // equals == 0 rejects an empty key, while "KEY=" gives an empty value; everything after
        // the first '=' is the value, so "A=b=c" gives key A and value "b=c".
        if (equals == std::string::npos || equals == 0)
            throw BadPropertyFormatException();
        properties.setProperty(line.substr(0, equals), line.substr(equals + 1));
    }
    // Only badbit counts here: getline at end of file sets eof and fail, which is the normal end
    // of the loop.
    if (in.bad())
        throw PropertyStreamError();
    return properties;
}

Properties PropertyReader::read(const std::string& fileName)
{
    std::ifstream file(fileName.c_str());
    if (!file)
        throw PropertyStreamError();
    return read(file);
}

void PropertyReader::write(std::ostream& out, const std::string& message, const Properties& properties) const
{
    std::istringstream lines(message);
    std::string line;
    while (std::getline(lines, line))
        out << "#" << line << "\n";
    for (Properties::const_iterator pair = properties.begin(); pair != properties.end(); ++pair)
        out << pair->first << "=" << pair->second << "\n";
    if (out.bad())
        throw PropertyStreamError();
}

void PropertyReader::write(std::ostream& out, const Properties& properties) const
{
    // This overload checks fail before writing, while the overload it calls checks only bad
    // afterwards.
    if (out.fail())
        throw PropertyStreamError();
    write(out, std::string(), properties);
}

void PropertyReader::write(const std::string& fileName, const std::string& message,
                           const Properties& properties) const
{
    std::ofstream file(fileName.c_str(), std::ios::out | std::ios::trunc);
    if (!file)
        throw PropertyStreamError();
    write(file, message, properties);
    // A file's write errors show only once its buffer reaches the disk.
    file.flush();
    if (file.bad())
        throw PropertyStreamError();
}

void PropertyReader::write(const std::string& fileName, const Properties& properties) const
{
    write(fileName, std::string(), properties);
}

Properties read_file_properties(const std::string& fileName)
{
    try {
        PropertyReader reader;
        return reader.read(fileName);
    } catch (const PropertyStreamError&) {
        std::cout << "Error reading property file\n";
    } catch (const BadPropertyFormatException& error) {
        std::cout << "Error in property format: " << error.what() << "\n";
    }
    // Both handled errors fall through to this throw; exceptions of other types leave the function
    // unchanged.
    throw ClientException("Could not read properties file");
}

namespace {

// The command-line options: the character after "-", the key it sets, and
// whether its value must read as an integer.
struct CommandLineOption {
    char letter;
    const char* key;
    bool integer;
};

// clang-format off
const CommandLineOption kOptions[] = {
    {'p', "PORT_TEAM", true},
    {'n', "NICK_NAME", false},
    {'r', "RC_ID", true},
    {'v', "VT_ID", true},
    {'t', "TEAMNAME", false},
};
// clang-format on

const char kUsage[] =
    "Available agents parameters: \n"
    " -p(ort team) - The team's port\n"
    " -n(ick name) - The players nickname\n"
    " -r(cID) The agent's robot control id\n"
    " -v(tID) the agent's robot control id"
    " -t(eamname) the agent team name";

// Linear search over the option rows; nullptr for a letter with no row.
const CommandLineOption* findOption(char letter)
{
    for (const CommandLineOption& option : kOptions)
        if (option.letter == letter)
            return &option;
    return nullptr;
}

}  // namespace

bool override_properties_with_cmd(int argc, const char* const argv[], Properties& properties)
{
    // With no arguments the table stays exactly as read.
    if (argc < 2)
        return true;
    if (argc == 2) {
        if (std::string(argv[1]) == "-help")
            std::cout << kUsage;
        else
            std::cout << "Invalid argument list\n";
        return false;
    }
    // Arguments go in option/value pairs; e.g. argc 4 takes argv[1] and argv[2], then i = 3 has no
    // value and start-up stops.
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) {
            std::cout << "Missing argument for value " << argv[i] << "\n";
            return false;
        }
        const std::string option(argv[i]);
        const std::string value(argv[i + 1]);
        // A malformed option is reported and skipped together with the value after it, and parsing
        // goes on.
        if (option.size() < 2 || option[0] != '-') {
            std::cout << "Invalid argument\n";
            continue;
        }
        try {
            // Only the second character is looked at, so "-port" selects the same row as "-p".
            const CommandLineOption* row = findOption(option[1]);
            if (row == nullptr) {
                std::cerr << "Error bad argument \"" << option << "\"\n";
                return false;
            }
            // The number only proves that the text reads as an integer; the
            // text itself is stored as typed.
            if (row->integer)
                convert_to<int>(value);
            properties.setProperty(row->key, value);
        } catch (const std::exception& error) {
            std::cout << "Invalid argument exception: " << error.what() << "\n";
            return false;
        }
    }
    return true;
}
