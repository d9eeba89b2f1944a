// The cases by which the test executables' runner is checked, built twice:
// - process-per-case-check, with the test executables' main, where each case
//   finds a mark of its process unset and then sets it, as a case of the world
//   model finds the field-size extremes that a case before it left, so that
//   any two of them in one process fail;
// - process-per-case-yardstick, with gtest's own main and no such mark, which
//   gives what a plain gtest executable gives for the same cases.
// Every case that runs appends its name to the file that CASE_RUN_LOG names,
// if set. The planted cases are disabled, so that a plain run passes; they
// run when asked for by name, with disabled cases.

#include <csignal>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

void recordTheRun()
{
#ifdef ONE_CASE_PER_PROCESS
    static bool marked = false;
    EXPECT_FALSE(marked) << "a case ran before this one in its process";
    marked = true;
#endif
    const ::testing::TestInfo* const test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (const char* const log = std::getenv("CASE_RUN_LOG"))
        std::ofstream(log, std::ios::app) << test->test_suite_name() << "." << test->name() << "\n";
}

// The pid of this process, or of a helper, into the file that the variable names.
void tellThePid(const char* variable, pid_t pid)
{
    if (const char* const path = std::getenv(variable))
        std::ofstream(path) << pid << "\n";
}

TEST(ProcessOfItsOwn, PlainCase) { recordTheRun(); }

TEST(ProcessOfItsOwn, SkippedCase)
{
    recordTheRun();
    GTEST_SKIP() << "skipped on purpose";
}

TEST(ProcessOfItsOwn, DISABLED_DisabledCase) { recordTheRun(); }

TEST(Planted, DISABLED_Fails)
{
    recordTheRun();
    ADD_FAILURE() << "failed on purpose";
}

TEST(Planted, DISABLED_ClosesItsOutput)
{
    recordTheRun();
    close(STDOUT_FILENO);
}

TEST(Planted, DISABLED_Crashes)
{
    recordTheRun();
    std::raise(SIGKILL);
}

// Passes, then its process ends with status 1, after gtest has reported.
TEST(Planted, DISABLED_PassesThenExitsWithStatus1)
{
    recordTheRun();
    std::atexit([] { std::_Exit(1); });
}

TEST(Planted, DISABLED_Hangs)
{
    recordTheRun();
    tellThePid("PLANTED_HANG_PID_FILE", getpid());
    for (;;)
        pause();
}

// Passes, leaving behind a helper that holds its standard output for 30 s.
TEST(Planted, DISABLED_LeavesAHelper)
{
    recordTheRun();
    const pid_t helper = fork();
    if (helper == 0) {
        sleep(30);
        _exit(0);
    }
    tellThePid("PLANTED_HELPER_PID_FILE", helper);
}

class ProcessOfItsOwnTable : public ::testing::TestWithParam<int> {};

TEST_P(ProcessOfItsOwnTable, Row) { recordTheRun(); }

INSTANTIATE_TEST_SUITE_P(Rows, ProcessOfItsOwnTable, ::testing::Values(1, 2, 3));

}  // namespace
