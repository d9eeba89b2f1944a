/*
 * Checks the agent's conversions between text and numbers and its two exception types.
 * convert_to<int> must read the leading decimal integer after any whitespace, or throw a
 * BadParameter whose message carries the text verbatim. convert_to<std::string> writes plain
 * decimal. A ClientException handler must not catch a BadParameter. ConvertSdlDataBuffer must copy
 * exactly the packet's len bytes, embedded NULs included.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "ClientException.h"
#include "util.h"

namespace {

struct IntCase {
    const char* text;
    int value;
};

TEST(Conversion, IntReadsTheLeadingInteger)
{
    // Reading stops at the first character that is not a digit, so "12abc" and "12 34" give 12 and
    // "0x10" gives 0. Leading blanks, tabs and newlines are skipped, and a sign is allowed.
    const IntCase cases[] = {
        {"42", 42},
        {" 42", 42},
        {"\t\n 42", 42},
        {"+7", 7},
        {"-0", 0},
        {"-15", -15},
        {"12abc", 12},
        {"12x", 12},
        {"12 34", 12},
        {"0x10", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(convert_to<int>(std::string(c.text)), c.value);
    }
}

TEST(Conversion, IntFailureNamesTheTextAndTheType)
{
    // "2147483648" is INT_MAX + 1 and "-2147483649" is INT_MIN - 1, so out-of-range text must
    // throw rather than wrap. A sign followed by a blank ("- 5") or by nothing is no number.
    const char* const texts[] = {"",    " ",   "abc",        "+",           "-",
                                 "- 5", "x12", "2147483648", "-2147483649", "99999999999"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        try {
            convert_to<int>(std::string(text));
            ADD_FAILURE() << "no exception";
        } catch (const BadParameter& error) {
            // The message is the fixed text "Error converting ", then the input unchanged, then "
            // to i".
            EXPECT_EQ(std::string(error.what()), "Error converting " + std::string(text) + " to i");
        }
    }
}

TEST(Conversion, EmptyTextLeavesTwoBlanksAroundNothing)
{
    try {
        convert_to<int>(std::string());
        FAIL() << "no exception";
    } catch (const BadParameter& error) {
        // With an empty input, the two blanks around the missing text end up side by side.
        EXPECT_STREQ(error.what(), "Error converting  to i");
    }
}

TEST(Conversion, IntToDecimalText)
{
    EXPECT_EQ(convert_to<std::string>(-15), "-15");
    EXPECT_EQ(convert_to<std::string>(0), "0");
    EXPECT_EQ(convert_to<std::string>(4000), "4000");
    EXPECT_EQ(convert_to<std::string>(INT_MIN), "-2147483648");
}

TEST(Conversion, ExceptionsKeepTheirMessageAndAreUnrelated)
{
    ClientException original("Could not read properties file");
    ClientException copy(original);
    EXPECT_STREQ(copy.what(), "Could not read properties file");

    // A handler of ClientException must not catch a failed conversion.
    bool caughtAsClient = false;
    bool caughtAsBadParameter = false;
    try {
        try {
            throw BadParameter("Error converting x to i");
        } catch (const ClientException&) {
            caughtAsClient = true;
        }
    } catch (const std::exception& error) {
        // Only the outer std::exception handler runs, so the dynamic_cast proves that the
        // BadParameter went past the inner ClientException handler.
        caughtAsBadParameter = dynamic_cast<const BadParameter*>(&error) != nullptr;
        EXPECT_STREQ(error.what(), "Error converting x to i");
    }
    EXPECT_FALSE(caughtAsClient);
    EXPECT_TRUE(caughtAsBadParameter);
}

// The packet points into the caller's array rather than holding a copy, so the array must outlive
// it. maxlen is set equal to len.
UDPpacket packetOver(Uint8* data, int len)
{
    UDPpacket packet = UDPpacket();
    packet.data = data;
    packet.len = len;
    packet.maxlen = len;
    return packet;
}

TEST(Conversion, SdlBufferKeepsEveryByte)
{
    // Holds a NUL in the middle and two bytes above 0x7F, so the conversion must neither stop at
    // the NUL nor change the high bytes.
    Uint8 bytes[] = {'<', 'a', 0, 'b', '>', 0xC2, 0xBA};
    UDPpacket packet = packetOver(bytes, sizeof bytes);
    EXPECT_EQ(ConvertSdlDataBuffer(&packet), std::string("<a\0b>\xC2\xBA", 7));

    // A len of 3 takes only the first three bytes, and the third of them is the NUL.
    UDPpacket prefix = packetOver(bytes, 3);
    EXPECT_EQ(ConvertSdlDataBuffer(&prefix), std::string("<a\0", 3));

    UDPpacket empty = packetOver(bytes, 0);
    EXPECT_EQ(ConvertSdlDataBuffer(&empty), std::string());

    // A negative length, which no received packet has, reads nothing.
    UDPpacket negative = packetOver(bytes, -1);
    EXPECT_EQ(ConvertSdlDataBuffer(&negative), std::string());
}

}  // namespace
