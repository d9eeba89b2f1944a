/*
 * Drives override_properties_with_cmd over a table of command lines, checking each one's return
 * value, its stdout and stderr text, and the final contents of a property table that starts as if
 * read from a file. run turns the strings into an argv array, captures both streams around the
 * call and copies the table into a sorted map. The parameterized test then compares each part of
 * that Outcome with the matching field of a Case.
 */
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Properties.h"
#include "PropertyReader.h"
#include "UsageText.h"

namespace {

typedef std::map<std::string, std::string> Pairs;

struct Outcome {
    bool result;
    std::string out;
    std::string err;
    Pairs pairs;
};

// Runs the command line (program name first) over a table that config.ini
// filled with PORT_TEAM 3000 and NICK_NAME file.
Outcome run(const std::vector<std::string>& arguments)
{
    // The pointers point into the strings of arguments, so argv stays valid only while arguments
    // lives. The trailing nullptr ends the array as a C argv does, but argc counts only the real
    // arguments.
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    // These two pairs stand for what the file gave. Any case whose table differs from kFromFile
    // shows that the command line stored or replaced a pair.
    Properties table;
    table.setProperty("PORT_TEAM", "3000");
    table.setProperty("NICK_NAME", "file");

    Outcome outcome;
    // Capture starts before the call so that nothing it prints reaches the test log, and so that a
    // message going to the wrong stream fails the test.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    outcome.result = override_properties_with_cmd(static_cast<int>(arguments.size()), argv.data(), table);
    outcome.err = testing::internal::GetCapturedStderr();
    outcome.out = testing::internal::GetCapturedStdout();
    // Copying into a std::map makes the comparison depend only on the set of pairs, not on how
    // Properties iterates.
    outcome.pairs = Pairs(table.begin(), table.end());
    return outcome;
}

// The expected table when the command line stores nothing: just the two pairs set in run.
const Pairs kFromFile = {{"NICK_NAME", "file"}, {"PORT_TEAM", "3000"}};

// One command line with everything it must produce. result is the function's return value, and
// pairs is the whole table afterwards, including the pairs from the file.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool result;
    std::string out;
    std::string err;
    Pairs pairs;
};

// Shows a case by its name and its arguments, each in double quotes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name << ":";
    // Each argument is quoted so that empty and blank-padded arguments stay visible in a failure
    // message.
    for (const std::string& argument : c.arguments)
        *out << " \"" << argument << "\"";
}

class CommandLine : public ::testing::TestWithParam<Case> {};

// The cases show these rules. An option is known by its second character alone, so -port acts as
// -p. A lone -help prints kUsage and returns false. Integer options (-p, -r, -v) must convert but
// are stored as typed. An upper-case or unknown option goes to stderr. A stray non-option pair is
// skipped with a message. On refusal, pairs stored earlier stay and later ones are never reached.
TEST_P(CommandLine, AnswersPrintsAndStores)
{
    const Case& c = GetParam();
    Outcome outcome = run(c.arguments);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_EQ(outcome.pairs, c.pairs);
}

// clang-format off
const Case kCases[] = {
    {"no_arguments", {"agent"}, true, "", "", kFromFile},
    {"help_alone", {"agent", "-help"}, false, kUsage, "", kFromFile},
    {"help_with_another_argument", {"agent", "-help", "x"}, false, "", "Error bad argument \"-help\"\n",
     kFromFile},
    {"help_misspelt_alone", {"agent", "-hel"}, false, "Invalid argument list\n", "", kFromFile},
    {"help_with_more_letters_alone", {"agent", "-helpx"}, false, "Invalid argument list\n", "", kFromFile},
    {"option_alone", {"agent", "-p"}, false, "Invalid argument list\n", "", kFromFile},
    {"every_option",
     {"agent", "-p", "4000", "-n", "kicker", "-r", "3", "-v", "8", "-t", "Reds"},
     true,
     "",
     "",
     {{"NICK_NAME", "kicker"}, {"PORT_TEAM", "4000"}, {"RC_ID", "3"}, {"VT_ID", "8"}, {"TEAMNAME", "Reds"}}},
    {"only_the_second_character_counts",
     {"agent", "-port", "4001", "-nick", "n", "-rc", "1", "-vt", "2", "-team", "t"},
     true,
     "",
     "",
     {{"NICK_NAME", "n"}, {"PORT_TEAM", "4001"}, {"RC_ID", "1"}, {"VT_ID", "2"}, {"TEAMNAME", "t"}}},
    {"integer_text_stored_as_typed",
     {"agent", "-p", "12abc", "-v", " 7"},
     true,
     "",
     "",
     {{"NICK_NAME", "file"}, {"PORT_TEAM", "12abc"}, {"VT_ID", " 7"}}},
    {"value_kept_with_blanks", {"agent", "-t", " Blue team "}, true, "", "",
     {{"NICK_NAME", "file"}, {"PORT_TEAM", "3000"}, {"TEAMNAME", " Blue team "}}},
    {"missing_value_after_stored_pairs",
     {"agent", "-p", "4000", "-n"},
     false,
     "Missing argument for value -n\n",
     "",
     {{"NICK_NAME", "file"}, {"PORT_TEAM", "4000"}}},
    {"missing_value_for_a_non_option", {"agent", "-p", "4000", "x"}, false, "Missing argument for value x\n", "",
     {{"NICK_NAME", "file"}, {"PORT_TEAM", "4000"}}},
    {"non_option_pair_skipped",
     {"agent", "x", "5", "-p", "4000"},
     true,
     "Invalid argument\n",
     "",
     {{"NICK_NAME", "file"}, {"PORT_TEAM", "4000"}}},
    {"dash_alone_and_empty_option_skipped",
     {"agent", "-", "1", "", "2", "-n", "b"},
     true,
     "Invalid argument\nInvalid argument\n",
     "",
     {{"NICK_NAME", "b"}, {"PORT_TEAM", "3000"}}},
    {"not_an_integer", {"agent", "-p", "abc"}, false, "Invalid argument exception: Error converting abc to i\n", "",
     kFromFile},
    {"out_of_int_range", {"agent", "-r", "2147483648"}, false,
     "Invalid argument exception: Error converting 2147483648 to i\n", "", kFromFile},
    {"empty_integer_value", {"agent", "-v", ""}, false, "Invalid argument exception: Error converting  to i\n", "",
     kFromFile},
    {"refusal_keeps_earlier_pairs",
     {"agent", "-n", "a", "-p", "x1", "-t", "never"},
     false,
     "Invalid argument exception: Error converting x1 to i\n",
     "",
     {{"NICK_NAME", "a"}, {"PORT_TEAM", "3000"}}},
    {"upper_case_option", {"agent", "-P", "4000"}, false, "", "Error bad argument \"-P\"\n", kFromFile},
    {"unknown_option_after_a_good_one",
     {"agent", "-n", "a", "-x", "1", "-p", "4000"},
     false,
     "",
     "Error bad argument \"-x\"\n",
     {{"NICK_NAME", "a"}, {"PORT_TEAM", "3000"}}},
    {"later_pair_wins", {"agent", "-n", "a", "-n", "b"}, true, "", "", {{"NICK_NAME", "b"}, {"PORT_TEAM", "3000"}}},
    {"empty_text_value", {"agent", "-n", ""}, true, "", "", {{"NICK_NAME", ""}, {"PORT_TEAM", "3000"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Options, CommandLine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The generator names each test after its case, so every name must be
                             // unique and made only of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
