#include "LeadingNumber.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <locale.h>
#include <stdlib.h>

namespace {

// The "C" locale's white space, which a stream skips before a number.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The value of a decimal digit; 10 or more for any other character, so that one comparison tells a
// digit.
unsigned digitValue(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

bool isDigit(char c) { return digitValue(c) < 10; }

bool isSign(char c) { return c == '+' || c == '-'; }

// An optional sign and decimal digits; 0 when there are no digits or when an int cannot hold them.
// The stream refuses both (it reads a long first, and refuses one out of range, but that is beyond
// int as well), and a refusal reads as 0.
int readInt(const char* next)
{
    const bool negative = *next == '-';
    if (isSign(*next))
        ++next;
    // A negative int reaches one further than a positive one.
    const unsigned long long limit =
        negative ? 1ull + std::numeric_limits<int>::max() : std::numeric_limits<int>::max();
    unsigned long long magnitude = 0;
    for (; isDigit(*next); ++next) {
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

// At most this many significant digits are gathered into one integer, which 64 bits always hold.
const std::ptrdiff_t kMostDigitsHeld = 19;
// An exponent beyond this is left to the conversion; it also keeps the exponent from overflowing.
const std::ptrdiff_t kLargestExponent = 99999;

// The number at start as a stream extraction of a float or a double takes it.
struct DecimalText {
    std::size_t length = 0;  // how many characters the extraction takes
    // Whether the conversion takes those characters whole and they hold at most kMostDigitsHeld
    // significant digits and an exponent up to kLargestExponent; the number is then
    // (negative ? -1 : 1) * digits * 10^power.
    bool held = false;
    bool negative = false;
    std::uint64_t digits = 0;  // the significant digits, from the first that is not 0, as one integer
    std::ptrdiff_t power = 0;
};

const char* zerosEnd(const char* next)
{
    while (*next == '0')
        ++next;
    return next;
}

// Gathers the digits from next on into number.digits and counts them in significant; returns where
// they end. Beyond kMostDigitsHeld significant digits the integer may wrap round, and the number is
// not held, whatever it holds.
const char* gatherDigits(const char* next, DecimalText& number, std::ptrdiff_t& significant)
{
    const char* const start = next;
    std::uint64_t digits = number.digits;
    for (unsigned digit; (digit = digitValue(*next)) < 10; ++next)
        digits = digits * 10 + digit;
    number.digits = digits;
    significant += next - start;
    return next;
}

// The extraction takes an optional sign, digits with at most one decimal point, then an exponent mark
// ('e' or 'E') with an optional sign and digits. Any other character ends the number, so of "0x1A" it
// takes "0" and of "inf" nothing. The stream itself gathers only one of several leading zeros, and the
// mark only after a digit; neither changes the value converted or whether the conversion refuses the
// text. The conversion refuses the text without a digit before the exponent ("", "-", ".", "e5") and
// with a mark without digits after it ("1e", "1e+").
DecimalText scanDecimal(const char* start)
{
    DecimalText number;
    const char* next = start;
    number.negative = *next == '-';
    if (isSign(*next))
        ++next;
    // Zeros before the first significant digit add nothing to the integer.
    std::ptrdiff_t significant = 0;
    const char* const integerStart = next;
    next = gatherDigits(zerosEnd(next), number, significant);
    bool anyDigit = next != integerStart;
    if (*next == '.') {
        const char* const fractionStart = next + 1;
        next = gatherDigits(significant == 0 ? zerosEnd(fractionStart) : fractionStart, number, significant);
        number.power = -(next - fractionStart);
        anyDigit = anyDigit || next != fractionStart;
    }
    bool exponentHeld = true;
    if (*next == 'e' || *next == 'E') {
        ++next;
        const bool negativeExponent = *next == '-';
        if (isSign(*next))
            ++next;
        const char* const exponentStart = next;
        std::ptrdiff_t exponent = 0;
        for (; isDigit(*next); ++next)
            exponent = std::min(exponent * 10 + (*next - '0'), kLargestExponent + 1);
        exponentHeld = next != exponentStart && exponent <= kLargestExponent;
        number.power += negativeExponent ? -exponent : exponent;
    }
    number.length = static_cast<std::size_t>(next - start);
    number.held = anyDigit && significant <= kMostDigitsHeld && exponentHeld;
    return number;
}

// Each operation on doubles rounds once, in double precision.
static_assert(FLT_EVAL_METHOD == 0, "the exact reading needs arithmetic in the type of its operands");

// Every integer up to 2^53 is a double, and so is every power of ten up to 10^22 = 2^22 * 5^22, since
// 5^22 is below 2^53.
constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
constexpr std::ptrdiff_t kLargestExactPower = 22;
// clang-format off
constexpr double kExactPowersOfTen[kLargestExactPower + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// clang-format on

// The double nearest to the number, when one operation gives it: the digits and the power of ten are
// both doubles exactly, so that multiplying or dividing the one by the other rounds once, to the
// nearest double, as the conversion does. The sign comes last, so that -0 stays -0.
std::optional<double> nearestDouble(const DecimalText& number)
{
    if (!number.held || number.digits > kLargestExactInteger || number.power < -kLargestExactPower ||
        number.power > kLargestExactPower)
        return std::nullopt;
    const double digits = static_cast<double>(number.digits);
    const double magnitude = number.power >= 0 ? digits * kExactPowersOfTen[number.power]
                                               : digits / kExactPowersOfTen[-number.power];
    return number.negative ? -magnitude : magnitude;
}

// Every number read through the nearest double lies between 10^-22 and 2^53 * 10^22, where all
// floats are normal: narrowing that double neither overflows nor gives a subnormal float.
static_assert(1 / kExactPowersOfTen[kLargestExactPower] > FLT_MIN &&
                  static_cast<double>(kLargestExactInteger) * kExactPowersOfTen[kLargestExactPower] < FLT_MAX,
              "the numbers read exactly are normal floats");

// The float nearest to the number, through the nearest double. Narrowing that double rounds a second
// time, which can land on the other float than rounding the number once only when the double lies
// exactly halfway between two floats: the number itself may lie on either side of it. Those numbers
// are left to the conversion.
std::optional<float> nearestFloat(const DecimalText& number)
{
    const std::optional<double> nearest = nearestDouble(number);
    if (!nearest)
        return std::nullopt;
    // A normal float keeps the upper 23 of the double's 52 fraction bits; halfway between two floats,
    // the 29 below them are a 1 and 28 zeros.
    std::uint64_t bits;
    std::memcpy(&bits, &*nearest, sizeof bits);
    const std::uint64_t belowFloat = (std::uint64_t{1} << 29) - 1;
    if ((bits & belowFloat) == std::uint64_t{1} << 28)
        return std::nullopt;
    return static_cast<float>(*nearest);
}

template <typename Real>
std::optional<Real> nearestReal(const DecimalText& number)
{
    if constexpr (std::is_same_v<Real, float>)
        return nearestFloat(number);
    else
        return nearestDouble(number);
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

// Most numbers are read exactly without the conversion. For the others the number is copied to end
// it with a NUL for the conversion: on the stack, unless it is long.
template <typename Real>
Real readReal(const char* next)
{
    const DecimalText number = scanDecimal(next);
    if (const std::optional<Real> nearest = nearestReal<Real>(number))
        return *nearest;
    std::array<char, 64> onStack;
    if (number.length < onStack.size()) {
        *std::copy(next, next + number.length, onStack.data()) = '\0';
        return convert<Real>(onStack.data());
    }
    return convert<Real>(std::string(next, number.length).c_str());
}

}  // namespace

template <typename Number>
Number leadingNumber(const char* text)
{
    while (isBlank(*text))
        ++text;
    if constexpr (std::is_same_v<Number, int>)
        return readInt(text);
    else
        return readReal<Number>(text);
}

template int leadingNumber<int>(const char*);
template float leadingNumber<float>(const char*);
template double leadingNumber<double>(const char*);
