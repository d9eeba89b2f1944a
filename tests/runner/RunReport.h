#ifndef TESTS_RUNNER_RUNREPORT_H
#define TESTS_RUNNER_RUNREPORT_H

#include <optional>
#include <string>

#include "ListedCase.h"

enum class Verdict { passed, skipped, failed };

// The counts and times of a suite or of a whole repetition, as gtest's report
// gives them. Times are in milliseconds, the start since the epoch.
struct ReportTally {
    int tests = 0;     // every listed case, run or not
    int failures = 0;  // the cases that failed
    int disabled = 0;  // the listed cases whose name disables them
    int skipped = 0;   // the cases that were skipped
    long long startMs = 0;
    long long elapsedMs = 0;
};

// gtest's report of one repetition, in one of its formats, put together from
// the reports that the cases' own processes wrote: every case's entry as its
// process wrote it, and the entries that only the runner can give (a case
// whose process ended without a report, a case that fail-fast skipped, a
// disabled case). The suites and the whole carry the runner's counts and times.
class RunReport {
public:
    virtual ~RunReport() = default;

    // "xml" or "json": the format of the report that each case's process writes.
    virtual const char* format() const = 0;
    // Begins the report of a repetition.
    virtual void begin() = 0;
    // Begins the entries of the suite; every entry until endSuite belongs to it.
    virtual void beginSuite(const ListedSuite& suite) = 0;
    // Takes the case's entry from the report that its process wrote at path,
    // and gives the case's verdict by it; nothing, and no entry, when there is
    // no such report or it does not hold the case once, as run.
    virtual std::optional<Verdict> takeEntry(const ListedCase& test, const std::string& path) = 0;
    // Marks the case failed for the reason given: on the entry just taken when
    // entryTaken, else on a new entry of the case as run from startMs for elapsedMs.
    virtual void addFailure(const ListedCase& test, const std::string& reason, bool entryTaken,
                            long long startMs, long long elapsedMs) = 0;
    // An entry of a case that fail fast skipped, after a case before it failed.
    virtual void addSkippedByFailFast(const ListedCase& test) = 0;
    // An entry of a disabled case, not run.
    virtual void addDisabled(const ListedCase& test) = 0;
    virtual void endSuite(const ReportTally& tally) = 0;
    // Ends the repetition's report, with the seed of its shuffle if any, and
    // writes it to path, making the folders it needs; throws std::runtime_error
    // when it cannot.
    virtual void write(const ReportTally& tally, std::optional<int> seed, const std::string& path) = 0;
};

// gtest's texts of a time in its reports: a duration in seconds ("0.012",
// and in JSON "0.012s"), a moment in local time ("2026-12-17T13:37:31.123",
// and in JSON "2026-12-17T13:37:31Z", with the Z that gtest writes).
std::string xmlSeconds(long long ms);
std::string xmlMoment(long long msSinceEpoch);
std::string jsonSeconds(long long ms);
std::string jsonMoment(long long msSinceEpoch);

#endif
