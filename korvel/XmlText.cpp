#include "XmlText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// The lead bytes of the multi-byte sequences of UTF-8: how many continuation
// bytes follow and the range of the first of them. Those ranges keep out the
// overlong encodings, the surrogates U+D800..U+DFFF and everything above
// U+10FFFF; every later continuation byte lies in 80..BF. The bytes 80..C1
// and F5..FF lead no sequence.
struct Utf8Lead {
    unsigned char from;  // the lead bytes from..to, inclusive
    unsigned char to;
    std::size_t continuations;
    unsigned char firstLow;  // the first continuation byte lies in firstLow..firstHigh
    unsigned char firstHigh;
};

// clang-format off
const Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF},
    {0xE0, 0xE0, 2, 0xA0, 0xBF},  // E0 80..9F would be overlong
    {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F},  // ED A0..BF would be a surrogate
    {0xEE, 0xEF, 2, 0x80, 0xBF},
    {0xF0, 0xF0, 3, 0x90, 0xBF},  // F0 80..8F would be overlong
    {0xF1, 0xF3, 3, 0x80, 0xBF},
    {0xF4, 0xF4, 3, 0x80, 0x8F},  // F4 90..BF would lie above U+10FFFF
};
// clang-format on

// Bytes looked at together: four words, so that the test costs one branch for
// all of them.
const std::size_t kAsciiBlock = 32;

// True when the kAsciiBlock bytes at text are all ASCII, as nearly every byte of a message is.
bool isAsciiBlock(const char* text)
{
    std::uint64_t words[kAsciiBlock / sizeof(std::uint64_t)];
    std::memcpy(words, text, sizeof words);
    return ((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080u) == 0;
}

// The two code points that XML excludes although UTF-8 encodes them: U+FFFE and U+FFFF.
bool holdsNonCharacter(std::string_view text)
{
    return text.find("\xEF\xBF\xBE") != std::string_view::npos ||
           text.find("\xEF\xBF\xBF") != std::string_view::npos;
}

}  // namespace

bool isUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.size() - at >= kAsciiBlock && isAsciiBlock(text.data() + at)) {
            at += kAsciiBlock;
            continue;
        }
        const unsigned char lead = static_cast<unsigned char>(text[at++]);
        if (lead < 0x80)
            continue;
        const auto holdsLead = [lead](const Utf8Lead& r) { return r.from <= lead && lead <= r.to; };
        const Utf8Lead* row = std::find_if(std::begin(kUtf8Leads), std::end(kUtf8Leads), holdsLead);
        if (row == std::end(kUtf8Leads) || text.size() - at < row->continuations)
            return false;
        unsigned char low = row->firstLow;
        unsigned char high = row->firstHigh;
        for (std::size_t i = 0; i < row->continuations; ++i) {
            const unsigned char byte = static_cast<unsigned char>(text[at++]);
            if (byte < low || byte > high)
                return false;
            low = 0x80;
            high = 0xBF;
        }
    }
    return true;
}

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\n\r") == std::string_view::npos; }

const char* whyXmlCannotCarry(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos)
        return "holds a NUL byte";
    if (!isUtf8(text))
        return "is not UTF-8";
    const auto isControl = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
    };
    if (std::any_of(text.begin(), text.end(), isControl))
        return "holds a control character other than tab, line feed and carriage return";
    if (holdsNonCharacter(text))
        return "holds U+FFFE or U+FFFF";
    return nullptr;
}
