#ifndef TESTS_LOG_LINES_H
#define TESTS_LOG_LINES_H

#include <cctype>
#include <string>

// The logger's output with the "H:M:S - " stamp taken off the front of every
// line that carries one (hour, minute and second in plain decimal), so that
// tests can compare the rest exactly. A line without a stamp is marked
// "(unstamped) ", so that it cannot pass for a logged one.
inline std::string withoutStamps(const std::string& written)
{
    std::string rest;
    std::string::size_type begin = 0;
    while (begin < written.size()) {
        std::string::size_type end = written.find('\n', begin);
        end = end == std::string::npos ? written.size() : end + 1;
        const std::string line = written.substr(begin, end - begin);
        std::string::size_type at = 0;
        bool stamped = true;
        for (int field = 0; field < 3 && stamped; ++field) {
            const std::string::size_type digits = at;
            while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])))
                ++at;
            const char* separator = field < 2 ? ":" : " - ";
            stamped =
                at > digits && line.compare(at, std::char_traits<char>::length(separator), separator) == 0;
            at += std::char_traits<char>::length(separator);
        }
        rest += stamped ? line.substr(at) : "(unstamped) " + line;
        begin = end;
    }
    return rest;
}

#endif
