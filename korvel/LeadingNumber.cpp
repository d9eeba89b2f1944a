#include "LeadingNumber.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>

#include <locale.h>
#include <stdlib.h>

namespace {

// The "C" locale's white space, which a stream skips before a number.
bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSign(char c)
{
    return c == '+' || c == '-';
}

// An optional sign and decimal digits. The stream reads a long and then refuses what an int cannot
// hold; either refusal gives 0, so the digits need checking against the range of int alone.
int readInt(const char* next, const char* end)
{
    const bool negative = next != end && *next == '-';
    if (next != end && isSign(*next))
        ++next;
    // A negative int reaches one further than a positive one.
    const unsigned long long limit = negative ? 1ull + std::numeric_limits<int>::max()
                                              : std::numeric_limits<int>::max();
    unsigned long long magnitude = 0;
    const char* const digits = next;
    for (; next != end && isDigit(*next); ++next) {
        // Beyond the limit the number is refused whatever follows; it stops growing so that it
        // cannot wrap round.
        if (magnitude <= limit)
            magnitude = magnitude * 10 + static_cast<unsigned>(*next - '0');
    }
    if (next == digits || magnitude > limit)
        return 0;
    const long long value = static_cast<long long>(magnitude);
    return static_cast<int>(negative ? -value : value);
}

// Writes to out, as far as capacity allows, the characters that a stream extraction of a float or
// a double gathers for the conversion, and returns how many it gathers: an optional sign; leading
// zeros as a single 0; digits with at most one decimal point, none after the exponent mark; the
// mark, written 'e', only after a digit, and then an optional sign. Any other character ends the
// number, so "0x1A" gathers "0" and "inf" nothing.
std::size_t gatherDecimal(const char* next, const char* end, char* out, std::size_t capacity)
{
    std::size_t gathered = 0;
    const auto put = [&](char c) {
        if (gathered < capacity)
            out[gathered] = c;
        ++gathered;
    };
    if (next != end && isSign(*next))
        put(*next++);
    bool digitSeen = false;
    if (next != end && *next == '0') {
        put('0');
        digitSeen = true;
        while (next != end && *next == '0')
            ++next;
    }
    bool pointSeen = false;
    bool exponentSeen = false;
    for (; next != end; ++next) {
        if (isDigit(*next)) {
            put(*next);
            digitSeen = true;
        } else if (*next == '.' && !pointSeen && !exponentSeen) {
            put('.');
            pointSeen = true;
        } else if ((*next == 'e' || *next == 'E') && digitSeen && !exponentSeen) {
            put('e');
            exponentSeen = true;
            if (next + 1 != end && isSign(next[1]))
                put(*++next);
        } else {
            break;
        }
    }
    return gathered;
}

// Made once, so that no locale the process sets can move the decimal point.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// Converts the gathered characters as the stream does: strtof for a float and strtod for a double,
// so that the decimal text is rounded once, straight to the type. Refused: characters that are not
// wholly a number ("", "-", "1e", "1e+") and a number beyond the type's range.
template <typename Real>
Real convert(const char* gathered)
{
    char* rest = nullptr;
    Real value{};
    if constexpr (std::is_same_v<Real, float>)
        value = strtof_l(gathered, &rest, cLocale());
    else
        value = strtod_l(gathered, &rest, cLocale());
    if (rest == gathered || *rest != '\0' || !std::isfinite(value))
        return Real{};
    return value;
}

template <typename Real>
Real readReal(const char* next, const char* end)
{
    std::array<char, 64> onStack;
    const std::size_t length = gatherDecimal(next, end, onStack.data(), onStack.size());
    if (length < onStack.size()) {
        onStack[length] = '\0';
        return convert<Real>(onStack.data());
    }
    std::string longer(length, '\0');
    gatherDecimal(next, end, longer.data(), length);
    return convert<Real>(longer.c_str());
}

}  // namespace

template <typename Number>
Number leadingNumber(std::string_view text)
{
    const char* next = text.data();
    const char* const end = next + text.size();
    while (next != end && isBlank(*next))
        ++next;
    if constexpr (std::is_same_v<Number, int>)
        return readInt(next, end);
    else
        return readReal<Number>(next, end);
}

template int leadingNumber<int>(std::string_view);
template float leadingNumber<float>(std::string_view);
template double leadingNumber<double>(std::string_view);
