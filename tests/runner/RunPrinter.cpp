/*
 * Prints gtest's console text for the lines the runner owns when cases run in processes of their
 * own: repetition and suite banners, disabled and fail-fast-skipped cases, failures the runner
 * finds, and the closing summary. The constructor reads the brief, colour and print-time flags
 * once, and every method then goes by those fields. In brief mode only the skip location lines,
 * the runner's failures and the closing counts (with the disabled note) appear. Text goes to
 * stdout through C stdio, and repetitionStart and repetitionEnd flush it at their ends.
 */
#include "RunPrinter.h"

#include <strings.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// strcasecmp ignores ASCII case, so "AUTO" or "True" match too.
bool equalsIgnoringCase(const std::string& text, const char* other)
{
    return strcasecmp(text.c_str(), other) == 0;
}

// gtest's rule: yes, true, t or 1 colour; auto colours a terminal whose TERM
// it knows to take colours.
bool gtestColours()
{
    const std::string flag = GTEST_FLAG_GET(color);
    // With auto, colour needs both a terminal on stdout and a TERM from the list below; output
    // piped to a file, or a TERM not listed, gives none.
    if (equalsIgnoringCase(flag, "auto")) {
        static const char* const kColourTerms[] = {
            "xterm",         "xterm-color",  "xterm-256color",        "screen", "screen-256color", "tmux",
            "tmux-256color", "rxvt-unicode", "rxvt-unicode-256color", "linux",  "cygwin"};
        const char* const term = std::getenv("TERM");
        return isatty(STDOUT_FILENO) != 0 && term != nullptr &&
               std::any_of(std::begin(kColourTerms), std::end(kColourTerms),
                           [&](const char* known) { return std::string(term) == known; });
    }
    // Only "1" is compared exactly; the words match in any case, and any other value, such as "no"
    // or "0", turns colour off.
    return equalsIgnoringCase(flag, "yes") || equalsIgnoringCase(flag, "true") ||
           equalsIgnoringCase(flag, "t") || flag == "1";
}

std::string counted(int count, const char* noun)
{
    // The plural is an appended s: counted(1, "test") is "1 test", counted(0, "test") is "0
    // tests".
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// ", where TypeParam = ... and GetParam() = ...", or empty.
std::string parameters(const ListedCase& test)
{
    if (!test.typeParam && !test.valueParam)
        return "";
    // With both parameters the text is ", where TypeParam = int and GetParam() = 3"; with only a
    // value one, ", where GetParam() = 3".
    std::string text = ", where ";
    if (test.typeParam)
        text += "TypeParam = " + *test.typeParam + (test.valueParam ? " and " : "");
    if (test.valueParam)
        text += "GetParam() = " + *test.valueParam;
    return text;
}

void print(const std::string& text) { std::fputs(text.c_str(), stdout); }

}  // namespace

RunPrinter::RunPrinter()
    : mBrief(GTEST_FLAG_GET(brief)), mColour(gtestColours()), mPrintTime(GTEST_FLAG_GET(print_time))
{
}

void RunPrinter::repetitionStart(int repetition, const std::optional<Shard>& shard, std::optional<int> seed,
                                 int cases, int suites)
{
    if (mBrief)
        return;
    // The banner is one-based: repetition 0 prints "iteration 1". It is left out when gtest runs a
    // single repetition.
    if (GTEST_FLAG_GET(repeat) != 1)
        print("\nRepeating all tests (iteration " + std::to_string(repetition + 1) + ") . . .\n\n");
    const std::string filter = GTEST_FLAG_GET(filter);
    // Only the default "*" filter goes without a note.
    if (filter != "*")
        coloured(Colour::yellow, "Note: Google Test filter = " + filter + "\n");
    // The index is zero-based and shown plus one, while the total is shown as the text gtest's
    // variable held: index 0 of "4" prints "shard 1 of 4".
    if (shard)
        coloured(Colour::yellow, "Note: This is test shard " + std::to_string(shard->index + 1) + " of " +
                                     shard->total + ".\n");
    if (seed)
        coloured(Colour::yellow, "Note: Randomizing tests' orders with a seed of " + std::to_string(*seed) +
                                     " (each case in a process of its own, in an order that the seed gives "
                                     "again, not gtest's order for it).\n");
    coloured(Colour::green, "[==========] ");
    print("Running " + counted(cases, "test") + " from " + counted(suites, "test suite") + ".\n");
    std::fflush(stdout);
}

void RunPrinter::environmentsSetUp()
{
    if (mBrief)
        return;
    coloured(Colour::green, "[----------] ");
    print("Global test environment set-up.\n");
}

void RunPrinter::suiteStart(const ListedSuite& suite, int cases)
{
    if (mBrief)
        return;
    coloured(Colour::green, "[----------] ");
    // A typed suite's banner names the type parameter that readListing kept for it.
    print(counted(cases, "test") + " from " + suite.name +
          (suite.typeParam ? ", where TypeParam = " + *suite.typeParam : "") + "\n");
}

void RunPrinter::disabled(const ListedCase& test)
{
    if (mBrief)
        return;
    coloured(Colour::yellow, "[ DISABLED ] ");
    print(test.fullName() + "\n");
}

void RunPrinter::skippedByFailFast(const ListedCase& test)
{
    if (!mBrief) {
        coloured(Colour::green, "[ RUN      ] ");
        print(test.fullName() + "\n");
    }
    // This location line is printed even in brief mode, where the RUN and SKIPPED banners are not;
    // the case shows 0 ms because it never ran.
    print(test.location() + ": Skipped\n\n");
    if (!mBrief) {
        coloured(Colour::green, "[  SKIPPED ] ");
        print(test.fullName() + caseTime(0) + "\n");
    }
}

void RunPrinter::failedByRunner(const ListedCase& test, const std::string& reason, long long elapsedMs)
{
    // Printed whatever the brief flag says: the location, the runner's reason and a blank line,
    // then the FAILED line with the case's parameters.
    print(test.location() + ": Failure\n" + reason + "\n\n");
    coloured(Colour::red, "[  FAILED  ] ");
    print(test.fullName() + parameters(test) + caseTime(elapsedMs) + "\n");
}

void RunPrinter::suiteEnd(const ListedSuite& suite, int cases, long long elapsedMs)
{
    // The closing suite banner is dropped when times are off as well as in brief mode.
    if (mBrief || !mPrintTime)
        return;
    coloured(Colour::green, "[----------] ");
    print(counted(cases, "test") + " from " + suite.name + " (" + std::to_string(elapsedMs) +
          " ms total)\n\n");
}

void RunPrinter::environmentsTearDown()
{
    if (mBrief)
        return;
    coloured(Colour::green, "[----------] ");
    print("Global test environment tear-down\n");
}

void RunPrinter::repetitionEnd(const RepetitionSummary& summary)
{
    coloured(Colour::green, "[==========] ");
    print(counted(summary.cases, "test") + " from " + counted(summary.suites, "test suite") + " ran." +
          (mPrintTime ? " (" + std::to_string(summary.elapsedMs) + " ms total)" : "") + "\n");
    coloured(Colour::green, "[  PASSED  ] ");
    print(counted(summary.passed, "test") + ".\n");

    const int skipped = static_cast<int>(summary.skipped.size());
    if (skipped > 0) {
        coloured(Colour::green, "[  SKIPPED ] ");
        print(counted(skipped, "test") + (mBrief ? ".\n" : ", listed below:\n"));
        for (const ListedCase* test : summary.skipped) {
            // In brief mode only the count is printed; the loop stops before the first name.
            if (mBrief)
                break;
            coloured(Colour::green, "[  SKIPPED ] ");
            print(test->fullName() + "\n");
        }
    }

    const int failed = static_cast<int>(summary.failed.size());
    if (failed > 0 && !mBrief) {
        coloured(Colour::red, "[  FAILED  ] ");
        print(counted(failed, "test") + ", listed below:\n");
        for (const ListedCase* test : summary.failed) {
            coloured(Colour::red, "[  FAILED  ] ");
            print(test->fullName() + parameters(*test) + "\n");
        }
        char banner[32];
        // %2d pads the count to two columns: 3 failures give "\n 3 FAILED TESTS\n". The longest
        // text for any int fits in the 32 bytes.
        std::snprintf(banner, sizeof banner, "\n%2d FAILED %s\n", failed, failed == 1 ? "TEST" : "TESTS");
        print(banner);
    }

    // The note is left out when disabled cases were asked to run. With no failure list before it,
    // an extra blank line separates it from the lines above.
    if (summary.disabled > 0 && !GTEST_FLAG_GET(also_run_disabled_tests)) {
        if (failed == 0)
            print("\n");
        coloured(Colour::yellow, "  YOU HAVE " + std::to_string(summary.disabled) + " DISABLED " +
                                     (summary.disabled == 1 ? "TEST" : "TESTS") + "\n\n");
    }
    std::fflush(stdout);
}

void RunPrinter::coloured(Colour colour, const std::string& text) const
{
    if (!mColour) {
        print(text);
        return;
    }
    // The digit completes the ANSI foreground sequence ESC[0;3Nm, with N 1 for red, 2 for green
    // and 3 for yellow; ESC[m resets the colour after the text.
    const char code = colour == Colour::red ? '1' : colour == Colour::green ? '2' : '3';
    print(std::string("\033[0;3") + code + "m" + text + "\033[m");
}

std::string RunPrinter::caseTime(long long elapsedMs) const
{
    // 12 ms gives " (12 ms)"; with times off the text is empty.
    return mPrintTime ? " (" + std::to_string(elapsedMs) + " ms)" : "";
}
