// The cases by which ctest checks the main of the test executables. Each one
// finds a mark of its process unset and then sets it, as a case of the world
// model finds the field-size extremes that a case before it left: any two of
// them in one process fail. Run together, shuffled or repeated, they pass only
// when each has a process of its own.

#include <csignal>

#include <gtest/gtest.h>

namespace {

void findTheMarkUnsetThenSetIt()
{
    static bool marked = false;
    EXPECT_FALSE(marked) << "a case ran before this one in its process";
    marked = true;
}

TEST(ProcessOfItsOwn, PlainCase) { findTheMarkUnsetThenSetIt(); }

// A skipped case does not fail the run.
TEST(ProcessOfItsOwn, SkippedCase)
{
    findTheMarkUnsetThenSetIt();
    GTEST_SKIP() << "skipped on purpose";
}

// Runs only when disabled cases are asked for; a case whose process dies
// fails the run.
TEST(ProcessOfItsOwn, DISABLED_ProcessDies)
{
    findTheMarkUnsetThenSetIt();
    std::raise(SIGKILL);
}

class ProcessOfItsOwnTable : public ::testing::TestWithParam<int> {};

TEST_P(ProcessOfItsOwnTable, Row) { findTheMarkUnsetThenSetIt(); }

INSTANTIATE_TEST_SUITE_P(Rows, ProcessOfItsOwnTable, ::testing::Values(1, 2, 3));

}  // namespace
