// The main of every test executable. The world model keeps state for the
// whole process by design (the field-size extremes, the stillness counters,
// the goalkeepers' ball samples), so a case that runs after another in the
// same process may find what the other left. When more than one case runs, or
// one case runs more than once, each case of each repetition therefore runs in
// a child process of its own: this executable again, with the user's
// arguments and a filter that selects that case alone. The report reads as
// gtest's own. A listing (ctest's discovery), one case run once (ctest's
// invocation, or a debugger's) and the child itself run in-process.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Set in the environment of every child: such a process runs in-process.
constexpr const char* kChildMark = "AGENT_TEST_CASE_CHILD";

struct TestCase {
    std::string suite;    // e.g. "Bodies/GoalMouth"
    std::string name;     // suite and case, as a filter names it: "Bodies/GoalMouth.Wide/0"
    std::string comment;  // a table row's "GetParam() = ...", or empty
};

enum class Outcome { passed, skipped, failed };

std::string counted(std::size_t count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Test names hold none of the characters by which a filter widens, so such a
// filter (ctest's --gtest_filter=Suite.Case) selects one case at most.
bool selectsOneCaseAtMost(const std::string& filter)
{
    return filter.find_first_of("*?:-") == std::string::npos;
}

bool isDisabled(const TestCase& test)
{
    const std::string caseName = test.name.substr(test.suite.size() + 1);
    for (const std::string& part : {test.suite, caseName})
        if (startsWith(part, "DISABLED_") || part.find("/DISABLED_") != std::string::npos)
            return true;
    return false;
}

// A child process of this executable and the reading end of a pipe from its
// standard output.
struct Child {
    pid_t pid;
    FILE* output;
};

Child startChild(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    std::cout << std::flush;
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (pid == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execv("/proc/self/exe", argv.data());
        std::perror("execv /proc/self/exe");
        _exit(127);
    }
    close(ends[1]);
    return {pid, fdopen(ends[0], "r")};
}

// Calls onLine with each line of the output, its line feed kept, to the end
// of the output; then closes it.
template <typename OnLine>
void forEachLine(FILE* output, OnLine onLine)
{
    char* buffer = nullptr;
    std::size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&buffer, &capacity, output)) >= 0)
        onLine(std::string(buffer, static_cast<std::size_t>(length)));
    std::free(buffer);
    std::fclose(output);
}

int waitStatus(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The cases the user's arguments select, in gtest's order, read from a
// child's --gtest_list_tests: "Suite." lines, then "  Case" lines, either one
// maybe followed by "  # GetParam() = ..." or "  # TypeParam = ...".
std::vector<TestCase> selectedCases(std::vector<std::string> args)
{
    args.emplace_back("--gtest_list_tests");
    const Child child = startChild(args);
    std::vector<TestCase> cases;
    std::string suite;
    forEachLine(child.output, [&](std::string line) {
        line.erase(line.find_last_not_of('\n') + 1);
        std::string comment;
        const std::size_t commentAt = line.find("  # ");
        if (commentAt != std::string::npos) {
            comment = line.substr(commentAt + 4);
            line.erase(commentAt);
        }
        if (startsWith(line, "  "))
            cases.push_back({suite, suite + "." + line.substr(2), comment});
        else if (!line.empty() && line.back() == '.')
            suite = line.substr(0, line.size() - 1);
    });
    const int status = waitStatus(child.pid);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "Listing the cases failed.\n";
        std::exit(1);
    }
    const bool alsoDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    cases.erase(std::remove_if(cases.begin(), cases.end(),
                               [&](const TestCase& test) { return !alsoDisabled && isDisabled(test); }),
                cases.end());
    return cases;
}

// Runs the case in a child and passes on its block, from "[ RUN      ]" to its
// result line. A child that ends badly (by a signal, without its result line,
// or with an exit status that contradicts the result) failed the case.
Outcome runCase(std::vector<std::string> args, const TestCase& test)
{
    args.insert(args.end(), {"--gtest_filter=" + test.name, "--gtest_repeat=1", "--gtest_shuffle=0"});
    const Child child = startChild(args);
    bool running = false;
    bool reported = false;
    bool lineOpen = false;  // the last line passed on had no line feed
    Outcome outcome = Outcome::failed;
    forEachLine(child.output, [&](const std::string& line) {
        if (reported)
            return;
        running = running || startsWith(line, "[ RUN      ] ");
        if (!running)
            return;
        std::cout << line;
        lineOpen = line.back() != '\n';
        if (line.find("[       OK ] " + test.name) != std::string::npos)
            outcome = Outcome::passed;
        else if (line.find("[  SKIPPED ] " + test.name) != std::string::npos)
            outcome = Outcome::skipped;
        else if (line.find("[  FAILED  ] " + test.name) != std::string::npos)
            outcome = Outcome::failed;
        else
            return;
        reported = true;
    });
    const int status = waitStatus(child.pid);
    const bool statusAgrees =
        WIFEXITED(status) && WEXITSTATUS(status) == (outcome == Outcome::failed ? 1 : 0);
    if (reported && statusAgrees)
        return outcome;

    if (!running)
        std::cout << "[ RUN      ] " << test.name << "\n";
    std::cout << (lineOpen ? "\n" : "") << "The process of " << test.name;
    if (WIFSIGNALED(status))
        std::cout << " was killed by signal " << WTERMSIG(status) << " (" << strsignal(WTERMSIG(status))
                  << ")";
    else
        std::cout << " exited with status " << WEXITSTATUS(status);
    std::cout << (reported ? " after the result above.\n" : " before it reported a result.\n");
    std::cout << "[  FAILED  ] " << test.name << "\n" << std::flush;
    return Outcome::failed;
}

void listCases(const std::string& label, const std::vector<const TestCase*>& cases)
{
    for (const TestCase* test : cases)
        std::cout << label << test->name << (test->comment.empty() ? "" : ", where " + test->comment) << "\n";
}

// One repetition of all the cases, reported as gtest reports it. True when
// none failed.
bool runRepetition(const std::vector<std::string>& args, const std::vector<TestCase>& cases)
{
    std::set<std::string> suites;
    for (const TestCase& test : cases)
        suites.insert(test.suite);
    std::cout << "[==========] Running " << counted(cases.size(), "test") << " from "
              << counted(suites.size(), "test suite") << ".\n";

    const auto start = std::chrono::steady_clock::now();
    std::size_t passed = 0;
    std::vector<const TestCase*> skipped;
    std::vector<const TestCase*> failed;
    for (const TestCase& test : cases) {
        switch (runCase(args, test)) {
        case Outcome::passed:
            ++passed;
            break;
        case Outcome::skipped:
            skipped.push_back(&test);
            break;
        case Outcome::failed:
            failed.push_back(&test);
            break;
        }
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

    std::cout << "\n[==========] " << counted(cases.size(), "test") << " from "
              << counted(suites.size(), "test suite") << " ran.";
    if (GTEST_FLAG_GET(print_time))
        std::cout << " (" << elapsed.count() << " ms total)";
    std::cout << "\n[  PASSED  ] " << counted(passed, "test") << ".\n";
    if (!skipped.empty()) {
        std::cout << "[  SKIPPED ] " << counted(skipped.size(), "test") << ", listed below:\n";
        listCases("[  SKIPPED ] ", skipped);
    }
    if (!failed.empty()) {
        std::cout << "[  FAILED  ] " << counted(failed.size(), "test") << ", listed below:\n";
        listCases("[  FAILED  ] ", failed);
        std::cout << "\n"
                  << std::setw(2) << failed.size() << " FAILED " << (failed.size() == 1 ? "TEST" : "TESTS")
                  << "\n";
    }
    std::cout << std::flush;
    return failed.empty();
}

// gtest's seed: the flag's, or the clock's when it is 0, brought into 1..99999.
int firstSeed()
{
    const auto flag = static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
    const auto now = static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count());
    return static_cast<int>(((flag == 0 ? now : flag) - 1U) % 99999U) + 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv, argv + argc);
    ::testing::InitGoogleTest(&argc, argv);
    const int repeat = GTEST_FLAG_GET(repeat);
    // In-process: a child, a listing, one case run once, and arguments that
    // gtest leaves behind (--help, or a misspelt flag, for which it has shown
    // its help; the test executables take no others).
    if (std::getenv(kChildMark) != nullptr || GTEST_FLAG_GET(list_tests) || argc > 1 ||
        (repeat == 1 && selectsOneCaseAtMost(GTEST_FLAG_GET(filter))))
        return RUN_ALL_TESTS();
    const std::vector<TestCase> cases = selectedCases(args);
    if (repeat == 1 && cases.size() <= 1)
        return RUN_ALL_TESTS();

    setenv(kChildMark, "1", 1);
    const bool shuffle = GTEST_FLAG_GET(shuffle);
    int seed = firstSeed();
    bool allPassed = true;
    for (int repetition = 1; repeat < 0 || repetition <= repeat; ++repetition) {
        if (repeat != 1)
            std::cout << "\nRepeating all tests (iteration " << repetition << ") . . .\n\n";
        if (GTEST_FLAG_GET(filter) != "*")
            std::cout << "Note: Google Test filter = " << GTEST_FLAG_GET(filter) << "\n";
        std::vector<TestCase> order = cases;
        if (shuffle) {
            std::cout << "Note: Randomizing tests' orders with a seed of " << seed << " .\n";
            std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<unsigned>(seed)));
            seed = seed % 99999 + 1;
        }
        allPassed = runRepetition(args, order) && allPassed;
    }
    return allPassed ? 0 : 1;
}
