#ifndef TESTS_RUNNER_CASERUNNER_H
#define TESTS_RUNNER_CASERUNNER_H

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcesses.h"
#include "ListedCase.h"
#include "RunPrinter.h"
#include "RunReport.h"

// Runs the cases that the user's arguments select, each case of each
// repetition in a process of its own: this executable again, with the user's
// arguments, a filter that names that case alone and a report of gtest's own
// written where the runner reads it. Each case is decided by its process's
// exit status and that report. The run means what it means to a plain gtest
// executable: the same cases (gtest's own listing gives them, for the filter
// and the shard), the same exit status, gtest's printer for each case's lines
// and gtest's text for the rest, and the report asked for, in its format.
class CaseRunner {
public:
    // Set in the environment of every case's process.
    static constexpr const char* kCaseProcessMark = "AGENT_TEST_CASE_CHILD";

    // args: the command line as the executable was given it. Throws
    // std::runtime_error when it cannot make a folder for its own files.
    explicit CaseRunner(std::vector<std::string> args);
    ~CaseRunner();
    CaseRunner(const CaseRunner&) = delete;
    CaseRunner& operator=(const CaseRunner&) = delete;

    // Lists the cases in a process of gtest's own, which also checks the
    // shard's variables and touches its status file. False, after showing
    // what the listing printed, when it failed.
    bool listCases();
    // The listed cases that run (those not disabled, or all of them when
    // disabled cases are asked for too), in all or in one suite.
    int casesToRun() const;
    int casesToRun(const ListedSuite& suite) const;
    // Runs every repetition and gives the exit status. Throws
    // std::runtime_error when a case cannot start or the report cannot be written.
    int run();

private:
    bool runs(const ListedCase& test) const;
    // One repetition of the cases in the order given; true when none failed.
    bool runRepetition(const std::vector<ListedSuite>& order, int repetition, std::optional<int> seed);
    Verdict runCase(const ListedCase& test);

    std::vector<std::string> mArgs;
    std::string mFolder;  // the runner's own files: the listing and each case's report
    ChildProcesses mChildren;
    std::vector<ListedSuite> mSuites;
    std::unique_ptr<RunReport> mReport;
    std::optional<std::string> mReportPath;  // where the user asked for the report, if anywhere
    std::optional<Shard> mShard;
    RunPrinter mPrinter;
};

#endif
