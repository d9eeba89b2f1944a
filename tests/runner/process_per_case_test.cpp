// The test executables' runner, held to what gtest's own main gives for the
// same cases: process-per-case-check runs them with the test executables'
// main, process-per-case-yardstick with gtest's (see ProcessPerCaseCheck.cpp).
// A row runs both the same way and compares what each gives machines: the exit
// status, the report, and the log of the cases that ran.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

extern char** environ;

namespace {

using Json = nlohmann::ordered_json;
using ::testing::HasSubstr;

// A program that ended: its wait status and what it printed.
struct Ended {
    int status = 0;
    std::string output;
};

// What a run gives: each case's result by the report ("passed", "failed",
// "skipped" or "not run"), the report's counts, and the exit status.
struct Outcome {
    std::map<std::string, std::string> verdicts;
    int tests = -1;
    int failures = -1;
    int disabled = -1;
    int exitStatus = -1;  // -1 when the program ended by a signal

    bool operator==(const Outcome& other) const
    {
        return verdicts == other.verdicts && tests == other.tests && failures == other.failures &&
               disabled == other.disabled && exitStatus == other.exitStatus;
    }
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << "exit status " << outcome.exitStatus << ", " << outcome.tests << " tests, " << outcome.failures
         << " failures, " << outcome.disabled << " disabled:";
    for (const auto& [name, verdict] : outcome.verdicts)
        *out << " " << name << "=" << verdict;
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The cases in the order they ran, as the log that the cases keep gives them.
std::vector<std::string> runLog(const std::string& path)
{
    std::istringstream log(readFile(path));
    std::vector<std::string> names;
    for (std::string name; std::getline(log, name);)
        names.push_back(name);
    return names;
}

std::multiset<std::string> runsOfEachCase(const std::string& logPath)
{
    const std::vector<std::string> log = runLog(logPath);
    return {log.begin(), log.end()};
}

Outcome outcomeOf(const Ended& ended, const std::string& jsonReport)
{
    Outcome outcome;
    outcome.exitStatus = WIFEXITED(ended.status) ? WEXITSTATUS(ended.status) : -1;
    std::ifstream file(jsonReport);
    const Json report = Json::parse(file, nullptr, false);
    if (!report.is_object())
        return outcome;
    outcome.tests = report.value("tests", -1);
    outcome.failures = report.value("failures", -1);
    outcome.disabled = report.value("disabled", -1);
    for (const Json& suite : report.value("testsuites", Json::array())) {
        for (const Json& entry : suite.value("testsuite", Json::array())) {
            const std::string name = suite.value("name", "") + "." + entry.value("name", "");
            std::string verdict = entry.contains("failures")               ? "failed"
                                  : entry.value("status", "") == "NOTRUN"  ? "not run"
                                  : entry.value("result", "") == "SKIPPED" ? "skipped"
                                                                           : "passed";
            outcome.verdicts[name] += (outcome.verdicts.count(name) != 0 ? "," : "") + verdict;
        }
    }
    return outcome;
}

// The report without the times, which no two runs share.
std::string withoutTimes(const std::string& path)
{
    if (path.size() > 5 && path.substr(path.size() - 5) == ".json") {
        std::ifstream file(path);
        Json report = Json::parse(file, nullptr, false);
        const auto strip = [](Json& node, const auto& self) -> void {
            if (node.is_object()) {
                node.erase("time");
                node.erase("timestamp");
            }
            if (node.is_structured())
                for (Json& child : node)
                    self(child, self);
        };
        strip(report, strip);
        return report.dump(2);
    }
    pugi::xml_document report;
    if (!report.load_file(path.c_str()))
        return "";
    const auto strip = [](pugi::xml_node node, const auto& self) -> void {
        node.remove_attribute("time");
        node.remove_attribute("timestamp");
        for (pugi::xml_node child : node.children())
            self(child, self);
    };
    strip(report.document_element(), strip);
    std::ostringstream text;
    report.save(text, "  ");
    return text.str();
}

std::string programName(const std::string& program)
{
    return std::filesystem::path(program).filename().string();
}

// A fresh folder for each case, removed after it; each program runs in a
// folder of its own under it, and the environment of every run starts from
// this one's without gtest's variables or the runner's own.
class RunnerTest : public ::testing::Test {
protected:
    RunnerTest()
    {
        std::string folder = std::filesystem::temp_directory_path().string() + "/runner-test-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr)
            throw std::runtime_error("no temporary folder");
        mFolder = folder;
    }
    ~RunnerTest() override { std::filesystem::remove_all(mFolder); }

    // The folder in which program runs.
    std::string folderOf(const std::string& program) const { return mFolder + "/" + programName(program); }

    // Starts the program in its folder, with the arguments and the variables
    // ("NAME=value") added; what it prints goes to a file there.
    pid_t start(const std::string& program, const std::vector<std::string>& args,
                const std::vector<std::string>& variables = {})
    {
        const std::string folder = folderOf(program);
        std::filesystem::create_directories(folder);
        std::vector<std::string> argTexts{program};
        argTexts.insert(argTexts.end(), args.begin(), args.end());
        std::vector<std::string> environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string entry = *variable;
            if (entry.rfind("GTEST_", 0) != 0 && entry.rfind("AGENT_TEST_CASE_CHILD=", 0) != 0 &&
                entry.rfind("CASE_RUN_LOG=", 0) != 0)
                environment.push_back(entry);
        }
        environment.insert(environment.end(), variables.begin(), variables.end());

        std::vector<char*> argv;
        for (std::string& text : argTexts)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& text : environment)
            envp.push_back(text.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        const std::string outputPath = folder + "/output.txt";
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // The signals that end a runner take their usual course in it,
        // whatever this process inherited.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        pid_t pid = -1;
        const int error = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::runtime_error("could not start " + program);
        return pid;
    }

    Ended finish(const std::string& program, pid_t pid)
    {
        Ended ended;
        while (waitpid(pid, &ended.status, 0) < 0 && errno == EINTR) {
        }
        ended.output = readFile(folderOf(program) + "/output.txt");
        return ended;
    }

    // Waits for the program's end for at most the time given; kills it when
    // the time runs out, and gives nothing then.
    std::optional<Ended> finishWithin(const std::string& program, pid_t pid, std::chrono::seconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                finish(program, pid);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Ended{status, readFile(folderOf(program) + "/output.txt")};
    }

    Ended run(const std::string& program, const std::vector<std::string>& args,
              const std::vector<std::string>& variables = {})
    {
        return finish(program, start(program, args, variables));
    }

    // Runs the program with a JSON report and the log of the cases that ran.
    Outcome runWithReport(const std::string& program, std::vector<std::string> args,
                          std::vector<std::string> variables = {})
    {
        const std::string folder = folderOf(program);
        args.push_back("--gtest_output=json:" + folder + "/report.json");
        std::filesystem::remove(folder + "/cases.log");
        variables.push_back("CASE_RUN_LOG=" + folder + "/cases.log");
        const Ended ended = run(program, args, variables);
        mLastOutput = ended.output;
        return outcomeOf(ended, folder + "/report.json");
    }

    // The runs that the log of program's last run holds, case by case.
    std::multiset<std::string> runsOf(const std::string& program) const
    {
        return runsOfEachCase(folderOf(program) + "/cases.log");
    }

    // The pid that a case wrote into the file, once it is there.
    static pid_t waitForPid(const std::string& path)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string text = readFile(path);
            if (!text.empty() && text.back() == '\n')
                return std::stoi(text);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    std::string mFolder;
    std::string mLastOutput;  // what the last runWithReport printed
};

const std::string kCheck = CHECK_PROGRAM;
const std::string kYardstick = YARDSTICK_PROGRAM;
const std::string kAlsoDisabled = "--gtest_also_run_disabled_tests";

// A way of running the cases, the same for both programs.
struct FlagsRow {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> variables;
};

void PrintTo(const FlagsRow& row, std::ostream* out) { *out << row.name; }

class SameAsGtest : public RunnerTest, public ::testing::WithParamInterface<FlagsRow> {};

// The same verdicts, counts and exit status as gtest's own main gives, and
// every case run as often: by a runner that isolates every case, for the check
// fails any two cases that share a process.
TEST_P(SameAsGtest, VerdictsCountsExitStatusAndRuns)
{
    const FlagsRow& row = GetParam();
    const Outcome check = runWithReport(kCheck, row.args, row.variables);
    const std::string checkOutput = mLastOutput;
    const Outcome yardstick = runWithReport(kYardstick, row.args, row.variables);
    EXPECT_EQ(check, yardstick) << checkOutput;
    EXPECT_EQ(runsOf(kCheck), runsOf(kYardstick)) << checkOutput;
    EXPECT_FALSE(check.verdicts.empty()) << checkOutput;
}

const std::string kFailingAndTheRest =
    "--gtest_filter=ProcessOfItsOwn.*:Planted.DISABLED_Fails:"
    "Planted.DISABLED_ClosesItsOutput:Rows/*";

INSTANTIATE_TEST_SUITE_P(
    Flags, SameAsGtest,
    ::testing::Values(
        FlagsRow{"NoFlags", {}, {}}, FlagsRow{"Brief", {"--gtest_brief=1"}, {}},
        FlagsRow{"ColourByFlag", {"--gtest_color=yes"}, {}},
        FlagsRow{"ColourByVariable", {}, {"GTEST_COLOR=yes"}},
        FlagsRow{"NoTimes", {"--gtest_print_time=0"}, {}},
        FlagsRow{"ShuffledAndRepeated", {"--gtest_shuffle", "--gtest_repeat=3"}, {}},
        FlagsRow{"AllButOne", {"--gtest_filter=-ProcessOfItsOwn.SkippedCase"}, {}},
        FlagsRow{
            "TwoNamed", {"--gtest_filter=ProcessOfItsOwn.PlainCase:Rows/ProcessOfItsOwnTable.Row/1"}, {}},
        FlagsRow{"OneCaseRepeated", {"--gtest_filter=ProcessOfItsOwn.PlainCase", "--gtest_repeat=2"}, {}},
        FlagsRow{"DisabledToo", {kAlsoDisabled, "--gtest_filter=ProcessOfItsOwn.*"}, {}},
        FlagsRow{"AFailure", {kAlsoDisabled, kFailingAndTheRest}, {}},
        FlagsRow{"AFailureRepeatedBriefly",
                 {kAlsoDisabled, kFailingAndTheRest, "--gtest_repeat=2", "--gtest_brief=1"},
                 {}},
        FlagsRow{"FailFast", {kAlsoDisabled, kFailingAndTheRest, "--gtest_fail_fast"}, {}},
        FlagsRow{"FailFastByVariable", {kAlsoDisabled, kFailingAndTheRest}, {"GTEST_FAIL_FAST=1"}},
        FlagsRow{"OutputClosed",
                 {kAlsoDisabled, "--gtest_filter=ProcessOfItsOwn.PlainCase:Planted.DISABLED_ClosesItsOutput"},
                 {}}),
    [](const ::testing::TestParamInfo<FlagsRow>& info) { return info.param.name; });

// A report asked for in one of gtest's ways: the arguments, the variables and
// the file, relative to the folder the program runs in, where "{program}"
// stands for the program's name.
struct ReportRow {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> variables;
    std::string file;
};

void PrintTo(const ReportRow& row, std::ostream* out) { *out << row.name; }

class ReportAsGtest : public RunnerTest, public ::testing::WithParamInterface<ReportRow> {
protected:
    std::string reportOf(const std::string& program) const
    {
        std::string file = GetParam().file;
        const std::size_t at = file.find("{program}");
        if (at != std::string::npos)
            file.replace(at, 9, programName(program));
        return folderOf(program) + "/" + file;
    }
};

// One report of every case, with each entry as gtest's own main writes it for
// the same cases: the same document, times aside.
TEST_P(ReportAsGtest, HoldsWhatGtestWrites)
{
    const ReportRow& row = GetParam();
    const Ended check = run(kCheck, row.args, row.variables);
    const Ended yardstick = run(kYardstick, row.args, row.variables);
    EXPECT_EQ(check.status, yardstick.status) << check.output;
    const std::string checkReport = withoutTimes(reportOf(kCheck));
    ASSERT_FALSE(checkReport.empty()) << check.output;
    EXPECT_EQ(checkReport, withoutTimes(reportOf(kYardstick))) << check.output;
}

const std::string kDisabledAmongThem = "--gtest_filter=ProcessOfItsOwn.*:Planted.DISABLED_Fails:Rows/*";

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportAsGtest,
    ::testing::Values(
        ReportRow{"XmlFile", {kDisabledAmongThem, "--gtest_output=xml:report.xml"}, {}, "report.xml"},
        ReportRow{"JsonFile", {kDisabledAmongThem, "--gtest_output=json:report.json"}, {}, "report.json"},
        ReportRow{
            "XmlInAFolder", {kDisabledAmongThem, "--gtest_output=xml:reports/"}, {}, "reports/{program}.xml"},
        ReportRow{"JsonInAFolder",
                  {kDisabledAmongThem, "--gtest_output=json:reports/"},
                  {},
                  "reports/{program}.json"},
        ReportRow{"XmlByVariable", {kDisabledAmongThem}, {"GTEST_OUTPUT=xml:report.xml"}, "report.xml"},
        ReportRow{"XmlOfTheDefaultName", {kDisabledAmongThem, "--gtest_output=xml"}, {}, "test_detail.xml"},
        ReportRow{"XmlOfAFailure",
                  {kAlsoDisabled, kFailingAndTheRest, "--gtest_output=xml:report.xml"},
                  {},
                  "report.xml"},
        ReportRow{"JsonOfAFailure",
                  {kAlsoDisabled, kFailingAndTheRest, "--gtest_output=json:report.json"},
                  {},
                  "report.json"},
        ReportRow{"XmlOfFailFast",
                  {kAlsoDisabled, kFailingAndTheRest, "--gtest_fail_fast", "--gtest_output=xml:report.xml"},
                  {},
                  "report.xml"},
        ReportRow{"JsonOfFailFast",
                  {kAlsoDisabled, kFailingAndTheRest, "--gtest_fail_fast", "--gtest_output=json:report.json"},
                  {},
                  "report.json"}),
    [](const ::testing::TestParamInfo<ReportRow>& info) { return info.param.name; });

// Each shard runs the cases that gtest's own main runs in it, and touches the
// shard's status file; together the shards hold every case once.
TEST_F(RunnerTest, ShardsSplitTheCasesAsGtestDoes)
{
    const std::vector<std::string> args{kAlsoDisabled, "--gtest_filter=-Planted.*"};
    const Outcome whole = runWithReport(kCheck, args);
    const std::multiset<std::string> wholeRan = runsOf(kCheck);
    std::map<std::string, std::string> together;
    std::multiset<std::string> ran;
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE("shard " + std::to_string(index));
        const std::string statusFile = mFolder + "/status-" + std::to_string(index);
        const std::vector<std::string> variables{"GTEST_TOTAL_SHARDS=3",
                                                 "GTEST_SHARD_INDEX=" + std::to_string(index),
                                                 "GTEST_SHARD_STATUS_FILE=" + statusFile};
        const Outcome shard = runWithReport(kCheck, args, variables);
        EXPECT_EQ(shard, runWithReport(kYardstick, args, variables)) << mLastOutput;
        EXPECT_TRUE(std::filesystem::exists(statusFile));
        together.insert(shard.verdicts.begin(), shard.verdicts.end());
        const std::multiset<std::string> shardRan = runsOf(kCheck);
        ran.insert(shardRan.begin(), shardRan.end());
    }
    EXPECT_EQ(together, whole.verdicts);
    EXPECT_EQ(ran, wholeRan);
}

// A case whose process dies fails, with the reason in the report, and the
// cases after it still run.
TEST_F(RunnerTest, ACaseWhoseProcessDiesFails)
{
    const Outcome outcome = runWithReport(
        kCheck, {kAlsoDisabled, "--gtest_filter=ProcessOfItsOwn.PlainCase:Planted.DISABLED_Crashes:Rows/*"});
    EXPECT_EQ(outcome.exitStatus, 1) << mLastOutput;
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.verdicts,
              (std::map<std::string, std::string>{{"ProcessOfItsOwn.PlainCase", "passed"},
                                                  {"Planted.DISABLED_Crashes", "failed"},
                                                  {"Rows/ProcessOfItsOwnTable.Row/0", "passed"},
                                                  {"Rows/ProcessOfItsOwnTable.Row/1", "passed"},
                                                  {"Rows/ProcessOfItsOwnTable.Row/2", "passed"}}));
    EXPECT_THAT(readFile(folderOf(kCheck) + "/report.json"),
                HasSubstr("The process of Planted.DISABLED_Crashes was killed by signal 9"));
}

// A case that passes in a process that then ends with status 1 fails, and the
// run ends with status 1, as gtest's own main ends.
TEST_F(RunnerTest, ACaseWhoseProcessEndsBadlyAfterPassingFails)
{
    const std::vector<std::string> args{
        kAlsoDisabled,
        "--gtest_filter=ProcessOfItsOwn.PlainCase:Planted.DISABLED_PassesThenExitsWithStatus1"};
    const Outcome check = runWithReport(kCheck, args);
    const Outcome yardstick = runWithReport(kYardstick, args);
    EXPECT_EQ(yardstick.exitStatus, 1);
    EXPECT_EQ(check.exitStatus, 1) << mLastOutput;
    EXPECT_EQ(check.verdicts.at("Planted.DISABLED_PassesThenExitsWithStatus1"), "failed");
    EXPECT_EQ(check.verdicts.at("ProcessOfItsOwn.PlainCase"), "passed");
}

// The order of a shuffled run is the seed's: the same seed gives it again,
// and it is not the order of a run that does not shuffle.
TEST_F(RunnerTest, AShuffledOrderComesAgainFromItsSeed)
{
    const std::vector<std::string> args{"--gtest_shuffle", "--gtest_random_seed=7", "--gtest_repeat=2"};
    const std::string log = folderOf(kCheck) + "/cases.log";
    runWithReport(kCheck, args);
    const std::vector<std::string> shuffled = runLog(log);
    runWithReport(kCheck, args);
    EXPECT_EQ(runLog(log), shuffled);
    runWithReport(kCheck, {"--gtest_repeat=2"});
    EXPECT_NE(runLog(log), shuffled);
}

// Shard variables that gtest refuses end the run as gtest's own main ends it.
TEST_F(RunnerTest, RefusedShardVariablesEndTheRunAsGtestDoes)
{
    const std::vector<std::string> variables{"GTEST_TOTAL_SHARDS=3", "GTEST_SHARD_INDEX=3"};
    const Ended check = run(kCheck, {}, variables);
    const Ended yardstick = run(kYardstick, {}, variables);
    EXPECT_TRUE(WIFEXITED(check.status)) << check.output;
    EXPECT_EQ(check.status, yardstick.status) << check.output;
    EXPECT_NE(yardstick.status, 0);
}

// A helper that a passing case leaves behind, holding the standard output,
// does not keep the run from ending.
TEST_F(RunnerTest, AHelperLeftBehindDoesNotHoldTheRun)
{
    const std::string helperFile = mFolder + "/helper.pid";
    const pid_t runner = start(
        kCheck, {kAlsoDisabled, "--gtest_filter=ProcessOfItsOwn.PlainCase:Planted.DISABLED_LeavesAHelper"},
        {"PLANTED_HELPER_PID_FILE=" + helperFile});
    const std::optional<Ended> ended = finishWithin(kCheck, runner, std::chrono::seconds(20));
    const pid_t helper = waitForPid(helperFile);
    const bool helperAlive = helper > 0 && kill(helper, 0) == 0;
    if (helper > 0)
        kill(helper, SIGKILL);
    ASSERT_TRUE(ended) << "the run did not end while the helper held its output";
    EXPECT_TRUE(helperAlive);
    EXPECT_TRUE(WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 0) << ended->output;
}

class EndingSignal : public RunnerTest, public ::testing::WithParamInterface<int> {};

// A signal that ends the run while a case hangs ends the case's process too,
// and the run by that signal, once it has named the case.
TEST_P(EndingSignal, EndsTheHangingCaseAndThenTheRun)
{
    const std::string hangFile = mFolder + "/hang.pid";
    const pid_t runner =
        start(kCheck, {kAlsoDisabled, "--gtest_filter=ProcessOfItsOwn.PlainCase:Planted.DISABLED_Hangs"},
              {"PLANTED_HANG_PID_FILE=" + hangFile});
    const pid_t hanging = waitForPid(hangFile);
    ASSERT_GT(hanging, 0);
    kill(runner, GetParam());
    const std::optional<Ended> ended = finishWithin(kCheck, runner, std::chrono::seconds(20));
    const bool hangingGone = kill(hanging, 0) == -1 && errno == ESRCH;
    if (!hangingGone)
        kill(hanging, SIGKILL);
    EXPECT_TRUE(hangingGone);
    ASSERT_TRUE(ended) << "the run went on after the signal";
    EXPECT_TRUE(WIFSIGNALED(ended->status) && WTERMSIG(ended->status) == GetParam()) << ended->output;
    EXPECT_THAT(ended->output, HasSubstr("[ RUN      ] Planted.DISABLED_Hangs\n"));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
