/*
 * Runs a gtest executable's cases one process per case. The constructor makes a private temporary
 * folder and picks the report writer from the output flag's format. listCases has gtest list the
 * cases into that folder, and must succeed before run, which reads mSuites. run loops over the
 * repetitions, shuffling a copy of the suites by seed when asked. Each repetition walks the
 * suites, prints gtest-style lines through mPrinter, and runs each case as a child through
 * mChildren. A case is judged by the child's exit status and the report it wrote. mReport gathers
 * each case's entry between beginSuite and endSuite, and writes the whole file at the repetition's
 * end.
 */
#include "CaseRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <stdexcept>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "JsonRunReport.h"
#include "XmlRunReport.h"

// The process environment as POSIX keeps it; environment() copies from it, so each child inherits
// what the runner was given, apart from the filtered names.
extern char** environ;

namespace {

// The variables of gtest's sharding: the listing follows them, a case's own
// process must not, or it would find its one case in another shard.
constexpr const char* kShardVariables[] = {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX",
                                           "GTEST_SHARD_STATUS_FILE"};

// Wall-clock time, used for report timestamps and as the seed's fallback; durations come from
// Stopwatch's steady clock instead, which does not jump when the system clock is set.
long long millisecondsSinceEpoch()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Measures from its construction, in whole milliseconds.
class Stopwatch {
public:
    long long elapsedMs() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     mStart)
            .count();
    }

private:
    // Default member initializer: each Stopwatch starts when it is constructed, so the const
    // instances below time from the line that declares them.
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

// The runner's environment, with or without the variables of sharding.
std::vector<std::string> environment(bool withShardVariables)
{
    std::vector<std::string> result;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        // The name is the text before the first '='; an entry without '=' keeps its whole text as
        // the name, because find gives npos and substr then takes everything.
        const std::string name = entry.substr(0, entry.find('='));
        if (withShardVariables || std::find(std::begin(kShardVariables), std::end(kShardVariables), name) ==
                                      std::end(kShardVariables))
            result.push_back(entry);
    }
    return result;
}

// The report that gtest writes for its --gtest_output flag (or GTEST_OUTPUT):
// "xml" or "json", then maybe ":" and a file, or a folder (ending in "/") that
// gets a file named after the executable and not there yet; a relative path
// is taken from the folder the executable started in.
std::optional<std::string> requestedReportPath(const std::string& format, const std::string& executable)
{
    // Any other format, an empty flag included, means no report was asked for, so mReportPath
    // stays empty and write is never called.
    if (format != "xml" && format != "json")
        return std::nullopt;
    const std::string flag = GTEST_FLAG_GET(output);
    const std::string startFolder = ::testing::UnitTest::GetInstance()->original_working_dir();
    const std::size_t colon = flag.find(':');
    // A bare "xml" or "json" gives the default file in the start folder, e.g. "json" gives
    // <start>/test_detail.json.
    if (colon == std::string::npos)
        return startFolder + "/test_detail." + format;
    std::string path = flag.substr(colon + 1);
    if (path.empty() || path.front() != '/')
        path = startFolder + "/" + path;
    // Without a trailing '/' the path names the file itself.
    if (path.back() != '/')
        return path;
    const std::string base = std::filesystem::path(executable).filename().string();
    // Tries base.xml, then base_1.xml, base_2.xml and so on, taking the first that does not exist;
    // e.g. with "out/" and executable bin/tests it gives out/tests.xml if that is free, else
    // out/tests_1.xml.
    for (int number = 0;; ++number) {
        const std::string candidate =
            path + base + (number == 0 ? "" : "_" + std::to_string(number)) + "." + format;
        if (!std::filesystem::exists(candidate))
            return candidate;
    }
}

// gtest's seeds: the flag's, or the clock's when it is 0, brought into
// 1..99999; each repetition after the first takes the next one.
int firstSeed()
{
    const auto flag = static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
    const auto clock = static_cast<unsigned>(millisecondsSinceEpoch());
    // Subtracting 1 before the modulo and adding 1 after maps any value into 1..99999: a flag of 1
    // stays 1, 99999 stays 99999, and 100000 wraps to 1; unsigned arithmetic keeps the truncated
    // clock from going negative.
    return static_cast<int>(((flag == 0 ? clock : flag) - 1U) % 99999U) + 1;
}

// 99999 wraps to 1; any other seed goes up by one, e.g. 42 gives 43.
int nextSeed(int seed) { return seed % 99999 + 1; }

// The suites in an order that the seed gives, and the cases of each.
void shuffle(std::vector<ListedSuite>& suites, int seed)
{
    // One generator, seeded once, shuffles the suites and then each suite's cases in turn, so the
    // same seed gives the same whole order with the same standard library.
    std::mt19937 random(static_cast<unsigned>(seed));
    std::shuffle(suites.begin(), suites.end(), random);
    for (ListedSuite& suite : suites)
        std::shuffle(suite.cases.begin(), suite.cases.end(), random);
}

std::optional<Shard> shardOfTheRun()
{
    const char* const total = std::getenv("GTEST_TOTAL_SHARDS");
    const char* const index = std::getenv("GTEST_SHARD_INDEX");
    // Sharding counts only when both variables are set and the total is above one; a total that is
    // not a number reads as 0 through atoi and so means no shard.
    if (total == nullptr || index == nullptr || std::atoi(total) <= 1)
        return std::nullopt;
    return Shard{std::atoi(index), total};
}

std::string howItEnded(int status)
{
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

const char* verdictName(Verdict verdict)
{
    // Anything that is neither passed nor skipped reads as failed.
    return verdict == Verdict::passed ? "passed" : verdict == Verdict::skipped ? "skipped" : "failed";
}

}  // namespace

// The tidy-up removes the folder because a signal ends the runner through raise or _exit, where no
// destructor runs; the lambda reads mFolder only when called, after the constructor has set it.
CaseRunner::CaseRunner(std::vector<std::string> args)
    : mArgs(std::move(args)), mChildren([this] {
          std::error_code ignored;
          std::filesystem::remove_all(mFolder, ignored);
      })
{
    const char* const temporary = std::getenv("TMPDIR");
    // mkdtemp replaces the six X's in place, so folder's buffer becomes the created name; TMPDIR,
    // when set and non-empty, picks the parent folder.
    std::string folder =
        std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") + "/gtest-cases-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr)
        throw std::runtime_error("Could not make a folder for the cases' reports in " + folder);
    mFolder = folder;

    const std::string flag = GTEST_FLAG_GET(output);
    // The format is the flag's text before any colon; anything other than "json", no report at all
    // included, uses the XML writer, whose format() also names the cases' report files.
    const std::string format = flag.substr(0, flag.find(':'));
    if (format == "json")
        mReport = std::make_unique<JsonRunReport>();
    else
        mReport = std::make_unique<XmlRunReport>();
    // mArgs.front() is argv[0], whose file name names a report placed in a folder; args must not
    // be empty.
    mReportPath = requestedReportPath(format, mArgs.front());
}

CaseRunner::~CaseRunner()
{
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

bool CaseRunner::listCases()
{
    const std::string listingPath = mFolder + "/listing.xml";
    const std::string printedPath = mFolder + "/listing.txt";
    std::vector<std::string> args = mArgs;
    // The user's arguments stay, so gtest applies their filter, and because the environment keeps
    // the shard variables, their shard too; readListing reads the XML output, and the printed text
    // goes to listing.txt.
    args.insert(args.end(), {"--gtest_list_tests", "--gtest_output=xml:" + listingPath});
    const int status = mChildren.run(args, environment(true), printedPath);
    std::optional<std::vector<ListedSuite>> suites;
    // The listing is read only from a process that exited with 0; a signal or a non-zero exit
    // leaves suites empty and the run fails.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        suites = readListing(listingPath);
    if (!suites) {
        // Replays what the listing process printed so the user sees gtest's own message.
        std::cout << std::ifstream(printedPath).rdbuf() << std::flush;
        std::cerr << "The cases could not be listed: the listing " << howItEnded(status) << ".\n";
        return false;
    }
    mSuites = std::move(*suites);
    mShard = shardOfTheRun();
    return true;
}

int CaseRunner::casesToRun() const
{
    int count = 0;
    for (const ListedSuite& suite : mSuites)
        count += casesToRun(suite);
    return count;
}

int CaseRunner::casesToRun(const ListedSuite& suite) const
{
    return static_cast<int>(std::count_if(suite.cases.begin(), suite.cases.end(),
                                          [this](const ListedCase& test) { return runs(test); }));
}

int CaseRunner::run()
{
    const int repeat = GTEST_FLAG_GET(repeat);
    const bool shuffled = GTEST_FLAG_GET(shuffle);
    int seed = firstSeed();
    bool allPassed = true;
    // A negative repeat loops forever; otherwise exactly repeat repetitions run, so a repeat of 0
    // runs none and returns 0.
    for (int repetition = 0; repeat < 0 || repetition < repeat; ++repetition) {
        // Each repetition shuffles a fresh copy, so mSuites keeps the listed order.
        std::vector<ListedSuite> order = mSuites;
        if (shuffled)
            shuffle(order, seed);
        // runRepetition comes first in the && so that an earlier failure never short-circuits
        // later repetitions.
        allPassed =
            runRepetition(order, repetition, shuffled ? std::optional<int>(seed) : std::nullopt) && allPassed;
        seed = nextSeed(seed);
    }
    // Catches a signal that came after the last child ended, which no later run call would see.
    mChildren.endIfSignalled();
    return allPassed ? 0 : 1;
}

bool CaseRunner::runs(const ListedCase& test) const
{
    return !test.disabled || GTEST_FLAG_GET(also_run_disabled_tests);
}

bool CaseRunner::runRepetition(const std::vector<ListedSuite>& order, int repetition, std::optional<int> seed)
{
    const int repeat = GTEST_FLAG_GET(repeat);
    // gtest sets up the environments once for all repetitions, unless asked
    // to do it for each, or when they never end.
    const bool eachRepetition = GTEST_FLAG_GET(recreate_environments_when_repeating) || repeat < 0;
    const bool failFast = GTEST_FLAG_GET(fail_fast);

    RepetitionSummary summary;
    summary.cases = casesToRun();
    for (const ListedSuite& suite : order)
        summary.suites += casesToRun(suite) > 0;
    mPrinter.repetitionStart(repetition, mShard, seed, summary.cases, summary.suites);
    if (summary.cases > 0 && (repetition == 0 || eachRepetition))
        mPrinter.environmentsSetUp();

    mReport->begin();
    ReportTally whole;
    whole.startMs = millisecondsSinceEpoch();
    const Stopwatch wholeClock;
    bool skipTheRest = false;  // fail fast after a failure
    for (const ListedSuite& suite : order) {
        const int suiteCases = casesToRun(suite);
        // gtest neither starts nor times a suite that it does not run, nor
        // one that fail fast skips.
        const bool suiteRuns = suiteCases > 0 && !skipTheRest;
        // Banners go only to suites with runnable cases, but the report gets every listed suite.
        if (suiteCases > 0)
            mPrinter.suiteStart(suite, suiteCases);
        mReport->beginSuite(suite);
        ReportTally tally;
        tally.startMs = suiteRuns ? millisecondsSinceEpoch() : 0;
        const Stopwatch suiteClock;
        for (const ListedCase& test : suite.cases) {
            // tests counts every listed case, disabled ones included, as gtest's report does.
            ++tally.tests;
            if (test.disabled)
                ++tally.disabled;
            if (!runs(test)) {
                if (suiteCases > 0 && !skipTheRest)
                    mPrinter.disabled(test);
                mReport->addDisabled(test);
                continue;
            }
            // A case passed over by fail fast keeps this skipped verdict.
            Verdict verdict = Verdict::skipped;
            if (skipTheRest) {
                mPrinter.skippedByFailFast(test);
                mReport->addSkippedByFailFast(test);
            } else {
                verdict = runCase(test);
            }
            if (verdict == Verdict::passed)
                ++summary.passed;
            else if (verdict == Verdict::skipped)
                summary.skipped.push_back(&test);
            else
                summary.failed.push_back(&test);
            tally.skipped += verdict == Verdict::skipped;
            tally.failures += verdict == Verdict::failed;
            // Once a case fails under fail fast, every later case of this and later suites is
            // reported as skipped and not run.
            skipTheRest = skipTheRest || (failFast && verdict == Verdict::failed);
        }
        tally.elapsedMs = suiteRuns ? suiteClock.elapsedMs() : 0;
        if (suiteCases > 0)
            mPrinter.suiteEnd(suite, suiteCases, tally.elapsedMs);
        mReport->endSuite(tally);
        whole.tests += tally.tests;
        whole.failures += tally.failures;
        whole.disabled += tally.disabled;
        whole.skipped += tally.skipped;
    }
    // With a negative repeat, repeat - 1 is never reached, but eachRepetition is then true, so the
    // tear-down still prints.
    if (summary.cases > 0 && (repetition == repeat - 1 || eachRepetition))
        mPrinter.environmentsTearDown();

    whole.elapsedMs = wholeClock.elapsedMs();
    summary.elapsedMs = whole.elapsedMs;
    summary.disabled = whole.disabled;
    // mReportPath is fixed once, so each repetition overwrites the same file and the last
    // repetition's report remains.
    if (mReportPath)
        mReport->write(whole, seed, *mReportPath);
    mPrinter.repetitionEnd(summary);
    // Skipped cases do not fail the repetition.
    return summary.failed.empty();
}

Verdict CaseRunner::runCase(const ListedCase& test)
{
    const std::string reportPath = mFolder + "/case." + mReport->format();
    // One path serves every case, so it is removed first; otherwise a child that writes nothing
    // would be judged by the previous case's report.
    std::filesystem::remove(reportPath);
    std::vector<std::string> args = mArgs;
    // --gtest_repeat=1 keeps the child from repeating the case itself; the later flags take the
    // place of the user's.
    args.insert(args.end(), {"--gtest_filter=" + test.fullName(), "--gtest_repeat=1",
                             "--gtest_output=" + std::string(mReport->format()) + ":" + reportPath});
    std::vector<std::string> caseEnvironment = environment(false);
    caseEnvironment.push_back(std::string(kCaseProcessMark) + "=1");

    const long long startMs = millisecondsSinceEpoch();
    const Stopwatch clock;
    const int status = mChildren.run(args, caseEnvironment);
    const long long elapsedMs = clock.elapsedMs();

    // A case's process ends with status 0 when the case passed or was
    // skipped, and 1 when it failed; any other end fails the case.
    const std::optional<Verdict> reported = mReport->takeEntry(test, reportPath);
    // A verdict is taken only when the exit status agrees with it: e.g. a report of passed with
    // exit status 1, or a kill by signal after the report was written, fails the case with a
    // reason instead.
    if (reported && WIFEXITED(status) && WEXITSTATUS(status) == (*reported == Verdict::failed ? 1 : 0))
        return *reported;
    const std::string reason =
        "The process of " + test.fullName() + " " + howItEnded(status) +
        (reported ? std::string(", though its report gives the case as ") + verdictName(*reported) + "."
                  : " without a report that gives the case's result.");
    mPrinter.failedByRunner(test, reason, elapsedMs);
    // reported.has_value() tells the report whether takeEntry already added this case's entry, so
    // the failure joins that entry rather than a new one.
    mReport->addFailure(test, reason, reported.has_value(), startMs, elapsedMs);
    return Verdict::failed;
}
