#include "LeadingNumber.h"

#include <algorithm>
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

// An optional sign and decimal digits; 0 when there are no digits or when an int cannot hold them.
// The stream refuses both (it reads a long first, and refuses one out of range, but that is beyond
// int as well), and a refusal reads as 0.
int readInt(const char* next, const char* end)
{
    const bool negative = next != end && *next == '-';
    if (next != end && isSign(*next))
        ++next;
    // A negative int reaches one further than a positive one.
    const unsigned long long limit = negative ? 1ull + std::numeric_limits<int>::max()
                                              : std::numeric_limits<int>::max();
    unsigned long long magnitude = 0;
    for (; next != end && isDigit(*next); ++next) {
        // Beyond the limit the number is refused whatever follows; it stops growing so that it
        // cannot wrap round.
        if (magnitude <= limit)
            magnitude = magnitude * 10 + static_cast<unsigned>(*next - '0');
    }
    if (magnitude > limit)
        return 0;
    const long long value = static_cast<long long>(magnitude);
    return static_cast<int>(negative ? -value : value);
}

// How many characters of the number at start a stream extraction of a float or a double takes: an
// optional sign, digits with at most one decimal point, then an exponent mark ('e' or 'E') with an
// optional sign and digits. Any other character ends the number, so of "0x1A" it takes "0" and of
// "inf" nothing. The stream itself gathers only one of several leading zeros, and the mark only
// after a digit; neither changes the value converted or whether the conversion refuses the text.
std::size_t decimalLength(const char* start, const char* end)
{
    const char* next = start;
    if (next != end && isSign(*next))
        ++next;
    bool pointSeen = false;
    for (; next != end && (isDigit(*next) || (*next == '.' && !pointSeen)); ++next)
        pointSeen = pointSeen || *next == '.';
    if (next != end && (*next == 'e' || *next == 'E')) {
        ++next;
        if (next != end && isSign(*next))
            ++next;
        while (next != end && isDigit(*next))
            ++next;
    }
    return static_cast<std::size_t>(next - start);
}

// Made once, so that no locale the process sets can move the decimal point.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

// Converts the number taken as the stream converts what it gathers: strtof for a float and strtod
// for a double, so that the decimal text is rounded once, straight to the type. Refused: text that
// is not wholly a number ("", "-", ".", "1e", "1e+") and a number beyond the type's range.
template <typename Real>
Real convert(const char* number)
{
    char* rest = nullptr;
    Real value{};
    if constexpr (std::is_same_v<Real, float>)
        value = strtof_l(number, &rest, cLocale());
    else
        value = strtod_l(number, &rest, cLocale());
    if (rest == number || *rest != '\0' || !std::isfinite(value))
        return Real{};
    return value;
}

// The number is copied to end it with a NUL for the conversion: on the stack, unless it is long.
template <typename Real>
Real readReal(const char* next, const char* end)
{
    const std::size_t length = decimalLength(next, end);
    std::array<char, 64> onStack;
    if (length < onStack.size()) {
        *std::copy(next, next + length, onStack.data()) = '\0';
        return convert<Real>(onStack.data());
    }
    return convert<Real>(std::string(next, length).c_str());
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
