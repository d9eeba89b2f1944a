// The main of every test executable. The world model keeps state for the
// whole process by design (the field-size extremes, the stillness counters,
// the goalkeepers' ball samples), so a case that runs after another in the
// same process may find what the other left. When more than one case runs, or
// one case runs more than once, the CaseRunner therefore gives each case of
// each repetition a process of its own. A listing (ctest's discovery), one
// case run once (ctest's invocation, or a debugger's) and a case's own
// process run in this one, as any gtest executable does.

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseEventsOnly.h"
#include "CaseRunner.h"

namespace {

// Test names hold none of the characters by which a filter widens, so such a
// filter (ctest's --gtest_filter=Suite.Case) selects one case at most.
bool selectsOneCaseAtMost(const std::string& filter)
{
    return filter.find_first_of("*?:-") == std::string::npos;
}

void printOnlyTheCaseEvents()
{
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new CaseEventsOnly(listeners.Release(listeners.default_result_printer())));
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv, argv + argc);
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv(CaseRunner::kCaseProcessMark) != nullptr) {
        printOnlyTheCaseEvents();
        return RUN_ALL_TESTS();
    }
    // Arguments that gtest leaves behind (--help, or a misspelt flag, for
    // which it has shown its help; the test executables take no others) run
    // here too.
    const bool oneCaseOnce = GTEST_FLAG_GET(repeat) == 1 && selectsOneCaseAtMost(GTEST_FLAG_GET(filter));
    if (GTEST_FLAG_GET(list_tests) || argc > 1 || oneCaseOnce)
        return RUN_ALL_TESTS();
    try {
        CaseRunner runner(args);
        if (!runner.listCases())
            return 1;
        if (GTEST_FLAG_GET(repeat) != 1 || runner.casesToRun() > 1)
            return runner.run();
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return RUN_ALL_TESTS();
}
