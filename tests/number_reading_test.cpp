// The XML layer's typed getters promise to read the number that a text begins with exactly as a
// stream extraction does. These tests hold them to it, bit for bit, over chosen edge cases and
// over generated texts, with the stream extraction itself as the reference.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "SplitMix64.h"
#include "XMLItem.h"
#include "XMLSerializer.h"

namespace {

// What the getters promise: a stream extraction in the "C" locale, and 0 when it fails or when
// the value is not finite.
template <typename Number>
Number streamRead(const std::string& text)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    Number value{};
    in >> value;
    if (in.fail())
        return Number{};
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value))
            return Number{};
    }
    return value;
}

// An element without text reads its default, so any bytes at all reach the getters this way.
const XMLItem& textless()
{
    static const XMLItem item = [] {
        std::istringstream in("<v/>");
        return XMLSerializer::documentToRoot(in);
    }();
    return item;
}

std::string shown(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

// Appends to differences the type, when the layer's reading and the stream's differ in any bit
// (so that -0.0 and 0.0 differ).
template <typename Number>
void compare(const char* type, Number layer, Number stream, std::string& differences)
{
    if (std::memcmp(&layer, &stream, sizeof layer) == 0)
        return;
    std::ostringstream line;
    line.precision(std::numeric_limits<Number>::max_digits10);
    line << " " << type << ": " << layer << " where the stream reads " << stream << ";";
    differences += line.str();
}

// How the getters' readings of text differ from the stream's; empty when they all agree.
std::string differencesFromStream(const std::string& text)
{
    std::string differences;
    compare("int", textless().getContent_int(text), streamRead<int>(text), differences);
    compare("float", textless().getContent_float(text), streamRead<float>(text), differences);
    compare("double", textless().getContent_double(text), streamRead<double>(text), differences);
    return differences;
}

// Compares the readings of many texts; at the end of the test it fails it if any differ, with the
// first few of those texts.
class Comparison {
public:
    void check(const std::string& text)
    {
        ++mCompared;
        const std::string differences = differencesFromStream(text);
        if (differences.empty())
            return;
        if (++mDiffering <= 10)
            mFirstDiffering += "\n  " + shown(text) + differences;
    }

    ~Comparison()
    {
        EXPECT_EQ(mDiffering, 0u) << "texts read otherwise than by the stream, of " << mCompared
                                  << "; the first:" << mFirstDiffering;
    }

private:
    std::size_t mCompared = 0;
    std::size_t mDiffering = 0;
    std::string mFirstDiffering;
};

// The shared generator, with the draws that the texts take from it.
class Random : public SplitMix64 {
public:
    using SplitMix64::SplitMix64;

    // Below bound; the bias of the modulo does not matter here.
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }

    bool oneIn(std::uint64_t n) { return below(n) == 0; }

    template <typename Item>
    const Item& pick(const std::vector<Item>& items)
    {
        return items[below(items.size())];
    }
};

template <typename... Values>
std::string printed(const char* format, Values... values)
{
    const int length = std::snprintf(nullptr, 0, format, values...);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

template <typename Real>
Real fromBits(std::uint64_t bits)
{
    if constexpr (std::is_same_v<Real, float>) {
        const auto narrow = static_cast<std::uint32_t>(bits);
        float value;
        std::memcpy(&value, &narrow, sizeof value);
        return value;
    } else {
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
}

template <typename Real>
std::uint64_t bitsOf(Real value)
{
    if constexpr (std::is_same_v<Real, float>) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    } else {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
}

const std::vector<std::string> kBlanks = {" ", "\t", "\n", "\v", "\f", "\r"};

TEST(NumberReading, EdgeCasesReadAsTheStreamReadsThem)
{
    const std::vector<std::string> texts = {
        "", " ", "  \t\n", "+", "-", "+-1", "-+1", "--1", "++1", "+ 1", ".", "-.", "+.", "..5", ".5", "-.5",
        "5.", "-5.", "5.e3", ".e3", "0", "-0", "+0", "-0.0", "000", "-000", "0007", "-0007.250", "00.5", "1e",
        "1e+", "1e-", "1E", "1e+5", "1e-5", "1E5", "1E+05", "1e5x", "1e5e5", "1e5.5", "1e+-5", "1ee5", "e5",
        "-e5", "0e5", "0e", ".0e1", "1.2.3", "1..2", "12abc", " 12", "12 ", "1 2", "- 1", "0x1A", "0X1p3",
        "0x", "-0x10", "0x1p3", "00x1", "inf", "-inf", "+inf", "INF", "nan", "-nan", "NaN", "nan(0x1)",
        "infinity", "-Infinity", "i", "n",
        // Beyond float, beyond double, and back below both.
        "1e38", "3.4028234e38", "3.40282356e38", "3.4028236e38", "1e39", "-1e39", "1e308",
        "1.7976931348623157e308", "1.797693134862316e308", "1e309", "-1e309", "1e999",
        "1e99999999999999999999", "1e-99999999999999999999", "1e-37", "1.17549435e-38", "1e-40", "-1e-40",
        "1.4e-45", "7e-46", "1e-46", "-1e-46", "1e-300", "4.9e-324", "2.4703282292062328e-324",
        "2.4703282292062327e-324", "1e-324", "1e-400", "-1e-400",
        // Integers at the edges of int, of long and beyond both.
        "2147483647", "2147483648", "-2147483648", "-2147483649", "+2147483647", "02147483647",
        "-02147483648", "4294967295", "4294967296", "9223372036854775807", "9223372036854775808",
        "-9223372036854775808", "-9223372036854775809", "18446744073709551615", "18446744073709551616",
        "99999999999999999999999999999999", "2147483647.9", "-2147483648.9", "2147483647e0",
        // The server's own numbers.
        "2345", "-37.123456", "1234.567", "0.000001", "-180", "179.999999",
        // Bytes above 0x7F are no white space: a no-break space, UTF-8 or Latin-1, ends the reading.
        "\xC2\xA0 12",
        "\xA0"
        "12",
        "12\xC2\xA0",
        "\x80"
        "1",
        "\xFF"
        "1",
        "1\xFF",
        std::string("\0"
                    "12",
                    3),
        std::string("12\0"
                    "3",
                    4)};

    Comparison comparison;
    for (const std::string& text : texts)
        comparison.check(text);

    // Very long numbers: every digit counts towards the rounding.
    // The middle between the largest float and the next power of two, where reading a float
    // overflows from the exact middle up.
    const std::string floatOverflow = "3.40282356779733661637539395458142568448";
    const std::vector<std::string> longNumbers = {
        std::string(400, '9'), "1" + std::string(400, '0'), "0." + std::string(400, '0') + "1",
        std::string(70, '0') + "1.5", "1." + std::string(60, '0') + "1", floatOverflow + "e38",
        // Around 64 characters, where a number no longer fits the reader's buffer on the stack.
        std::string(62, '7'), std::string(63, '7'), std::string(64, '7'), std::string(65, '7'),
        "3.40282356779733661637539395458142568447" + std::string(60, '9') + "e38",
        floatOverflow + std::string(60, '0') + "1e38"};
    for (const std::string& digits : longNumbers) {
        comparison.check(digits);
        comparison.check("-" + digits);
        comparison.check(digits + "e-10");
    }
}

TEST(NumberReading, EveryByteBeforeAndAfterANumberIsTreatedAsTheStreamTreatsIt)
{
    Comparison comparison;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string c(1, static_cast<char>(byte));
        for (const char* number : {"12", "-1.5e3", "+7", ".25", "0", "e1"}) {
            comparison.check(c + number);
            comparison.check(c + c + number);
            comparison.check(number + c + "5");
            comparison.check(std::string(number).substr(0, 1) + c + "5");
        }
    }
}

// Texts of a few tokens from an alphabet leaning towards what a number is made of.
TEST(NumberReading, RandomTextsReadAsTheStreamReadsThem)
{
    std::vector<std::string> tokens = {
        "0",  "1",  "2", "3",  "4",  "5", "6",    "7",    "8",    "9",    "0",
        "1",  "5",  "9", "00", "12", ".", ".",    "e",    "E",    "+",    "-",
        "+",  "-",  "x", "X",  "i",  "n", "f",    "a",    "inf",  "nan",  "0x",
        "e+", "e-", "p", "d",  "z",  ",", "\xA0", "\xC2", "\x80", "\xFF", std::string(1, '\0')};
    tokens.insert(tokens.end(), kBlanks.begin(), kBlanks.end());
    Random random(0x5EED0001);
    Comparison comparison;
    for (int i = 0; i < 400000; ++i) {
        std::string text;
        const auto count = random.below(random.oneIn(8) ? 40 : 10);
        for (std::uint64_t t = 0; t < count; ++t) {
            if (random.oneIn(200))
                text += std::string(30 + random.below(100), static_cast<char>('0' + random.below(10)));
            else
                text += random.pick(tokens);
        }
        comparison.check(text);
    }
}

// Random reals of every kind and size, written as printf writes them, with now and then blanks
// before and letters after.
TEST(NumberReading, PrintedRealsReadAsTheStreamReadsThem)
{
    const std::vector<const char*> formats = {"%.*g", "%.*e", "%.*E", "%+.*g", "%.*f", "%#.*g", "%.*a"};
    const std::vector<std::string> tails = {"", "", "", "x", "e", "e+", ".", " 7", "abc", "-"};
    Random random(0x5EED0002);
    Comparison comparison;
    for (int i = 0; i < 150000; ++i) {
        double value = 0;
        switch (random.below(4)) {
        case 0:  // any double: denormals, infinities and NaN too
            value = fromBits<double>(random.next());
            break;
        case 1:  // any float
            value = fromBits<float>(random.next());
            break;
        case 2:  // a few digits at any decimal scale, up to the edges of double
            value = static_cast<double>(random.below(1000000)) * std::pow(10.0, random.below(660) - 330.0);
            break;
        default:  // the scale of the field: millimetres and degrees
            value = static_cast<double>(random.next() % 20000000) / 1000.0 - 10000.0;
            break;
        }
        const char* format = random.pick(formats);
        int precision = static_cast<int>(random.below(random.oneIn(10) ? 40 : 18));
        if (std::strstr(format, "f") && std::fabs(value) > 1e30)
            precision = 2;  // keeps the written text short
        std::string text = printed(format, precision, value);
        if (random.oneIn(8))
            text = random.pick(kBlanks) + text;
        comparison.check(text + random.pick(tails));
    }
}

TEST(NumberReading, PrintedIntegersReadAsTheStreamReadsThem)
{
    const std::vector<long long> edges = {0, INT_MAX, INT_MIN, UINT_MAX, LLONG_MAX, LLONG_MIN};
    Random random(0x5EED0003);
    Comparison comparison;
    for (int i = 0; i < 60000; ++i) {
        const char* sign = random.oneIn(4) ? "-" : random.oneIn(8) ? "+" : "";
        std::string digits;
        if (random.oneIn(3)) {
            // Near an edge of int or of long.
            const long long edge = random.pick(edges);
            const unsigned long long offset = random.below(7) - 3;  // -3 to 3, wrapping round
            digits = printed("%llu", static_cast<unsigned long long>(edge) + offset);
        } else {
            digits = printed("%llu", random.next() >> random.below(64));
        }
        const std::string zeros(random.oneIn(6) ? random.below(5) : 0, '0');
        comparison.check(sign + zeros + digits);
    }
}

// Decimal texts at the midpoint between two neighbouring values of Real and just beside it, where
// a text rounded twice (to a wider type first, then to Real) comes out on the other side than a text
// rounded once. Wider holds each midpoint exactly, and printf writes it exactly.
template <typename Real, typename Wider>
void checkMidpoints(Random& random, int count, Comparison& comparison)
{
    const Real largest = std::numeric_limits<Real>::max();
    const std::uint64_t largestBits = bitsOf(largest);
    const int digits = std::is_same_v<Real, float> ? 160 : 800;
    for (int i = 0; i < count; ++i) {
        Real low = i == 0 ? Real{0} : i == 1 ? largest : fromBits<Real>(random.below(largestBits + 1));
        if (random.oneIn(2))
            low = -low;
        const Real toward = low < 0 || std::signbit(low) ? -largest : largest;
        const Wider high = std::fabs(low) == largest
                               ? Wider(low) + (Wider(low) - Wider(std::nextafter(low, Real{0})))
                               : Wider(std::nextafter(low, toward));
        const Wider midpoint = (Wider(low) + high) / 2;
        // d.ddd...e±n with every digit, the trailing zeros dropped.
        const std::string written = printed("%.*Le", digits, static_cast<long double>(midpoint));
        const std::size_t mark = written.find('e');
        std::string mantissa = written.substr(0, mark);
        const std::string exponent = written.substr(mark);
        mantissa.erase(mantissa.find_last_not_of('0') + 1);

        comparison.check(mantissa + exponent);
        comparison.check(mantissa + std::string(25, '0') + "1" + exponent);
        std::string below = mantissa;
        below[below.find_last_of("123456789")] -= 1;
        comparison.check(below + std::string(25, '9') + exponent);
    }
}

TEST(NumberReading, RoundingMidpointsReadAsTheStreamReadsThem)
{
    Random random(0x5EED0004);
    Comparison comparison;
    checkMidpoints<float, double>(random, 20000, comparison);
    checkMidpoints<double, long double>(random, 4000, comparison);
}

// The digits of a number as one integer and the power of ten of its last digit, written in the three
// ways a sender may write them: digits and exponent, with a decimal point among the digits, and with
// the point before them all.
std::vector<std::string> writings(const std::string& digits, long long power)
{
    std::vector<std::string> texts = {digits + "e" + std::to_string(power)};
    const auto length = static_cast<long long>(digits.size());
    const long long pointAt = length / 2;
    texts.push_back(digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
                    digits.substr(static_cast<std::size_t>(pointAt)) + "e" +
                    std::to_string(power + length - pointAt));
    texts.push_back("0." + digits + "e" + std::to_string(power + length));
    return texts;
}

// Numbers of up to 19 significant digits, most of 15 and more, and digits next to 2^53, each
// multiplied by a power of ten from 10^-25 to 10^25: on either side of the largest integer and the
// largest power of ten that a double holds exactly.
TEST(NumberReading, NumbersAtTheEdgesOfExactDoublesReadAsTheStreamReadsThem)
{
    const unsigned long long twoTo53 = 1ull << 53;
    Random random(0x5EED0005);
    Comparison comparison;
    for (int i = 0; i < 40000; ++i) {
        std::string digits;
        if (random.oneIn(4)) {
            digits = std::to_string(twoTo53 - 4 + random.below(9));
        } else {
            const std::uint64_t count = random.oneIn(4) ? 1 + random.below(19) : 15 + random.below(5);
            digits = std::to_string(1 + random.below(9));
            for (std::uint64_t d = 1; d < count; ++d)
                digits += static_cast<char>('0' + random.below(10));
        }
        const long long power = static_cast<long long>(random.below(51)) - 25;
        for (const std::string& text : writings(digits, power)) {
            comparison.check(text);
            comparison.check("-" + text);
        }
    }
}

// Texts of 15 or 16 significant digits whose nearest double lies exactly halfway between two floats.
// Rounded to a double first and then to a float, the text goes to the float with the even last bit;
// rounded once, it goes to the float on its own side of the midpoint, which only the text itself
// tells.
TEST(NumberReading, NumbersWhoseNearestDoubleIsHalfwayBetweenFloatsReadAsTheStreamReadsThem)
{
    // Floats from 10^-7 to 10^37, whose midpoints need powers of ten within 10^±22 at these lengths.
    const std::uint64_t lowest = bitsOf(1e-7f);
    const std::uint64_t highest = bitsOf(1e37f);
    Random random(0x5EED0006);
    Comparison comparison;
    for (int i = 0; i < 30000; ++i) {
        const float low = fromBits<float>(lowest + random.below(highest - lowest));
        const double midpoint = (double(low) + double(std::nextafter(low, 2 * low))) / 2;
        for (int precision : {14, 15}) {
            // The midpoint to precision + 1 digits as one integer and a power of ten.
            const std::string written = printed("%.*e", precision, midpoint);
            const std::size_t mark = written.find('e');
            std::string digits = written.substr(0, mark);
            digits.erase(1, 1);
            const long long power = std::stoll(written.substr(mark + 1)) - precision;
            for (int step = -2; step <= 2; ++step) {
                const std::string text =
                    std::to_string(std::stoull(digits) + static_cast<unsigned long long>(step)) + "e" +
                    std::to_string(power);
                if (std::strtod(text.c_str(), nullptr) != midpoint)
                    continue;
                comparison.check(text);
                comparison.check("-" + text);
            }
        }
    }
}

TEST(NumberReading, OrdinaryNumbersAreReadWithoutAllocating)
{
    const std::string integer = "2345";
    const std::string decimal = "-37.123456";
    const XMLItem& item = textless();
    const std::size_t before = gAllocations;
    const int asInt = item.getContent_int(integer);
    const float asFloat = item.getContent_float(decimal);
    const double asDouble = item.getContent_double(decimal);
    const std::size_t after = gAllocations;

    EXPECT_EQ(after - before, 0u);
    EXPECT_EQ(asInt, 2345);
    EXPECT_EQ(asFloat, -37.123456f);
    EXPECT_EQ(asDouble, -37.123456);
}

}  // namespace
