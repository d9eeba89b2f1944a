#ifndef TESTS_RUNNER_RUNPRINTER_H
#define TESTS_RUNNER_RUNPRINTER_H

#include <optional>
#include <string>
#include <vector>

#include "ListedCase.h"

// What a repetition of the run came to.
struct RepetitionSummary {
    int cases = 0;   // the cases to run
    int suites = 0;  // the suites with a case to run
    long long elapsedMs = 0;
    int passed = 0;
    std::vector<const ListedCase*> skipped;
    std::vector<const ListedCase*> failed;
    int disabled = 0;  // the listed cases whose name disables them
};

// Which shard of the run this is, as gtest's variables give it.
struct Shard {
    int index = 0;
    std::string total;
};

// gtest's text for people, for the part of a run that the runner prints
// itself: the banners of each repetition and of each suite, the disabled
// cases, and the lines of a case whose own process could not print them.
// Each case's own lines come from gtest's printer in the case's process.
// Brief, colour and the times follow gtest's flags as gtest reads them.
class RunPrinter {
public:
    RunPrinter();

    void repetitionStart(int repetition, const std::optional<Shard>& shard, std::optional<int> seed,
                         int cases, int suites);
    void environmentsSetUp();
    void suiteStart(const ListedSuite& suite, int cases);
    void disabled(const ListedCase& test);
    void skippedByFailFast(const ListedCase& test);
    // A case that failed for the runner's reason, after what its process printed.
    void failedByRunner(const ListedCase& test, const std::string& reason, long long elapsedMs);
    void suiteEnd(const ListedSuite& suite, int cases, long long elapsedMs);
    void environmentsTearDown();
    void repetitionEnd(const RepetitionSummary& summary);

private:
    enum class Colour { green, red, yellow };

    void coloured(Colour colour, const std::string& text) const;
    // gtest's end of a case's line: " (12 ms)" when it prints times.
    std::string caseTime(long long elapsedMs) const;

    bool mBrief;
    bool mColour;
    bool mPrintTime;
};

#endif
