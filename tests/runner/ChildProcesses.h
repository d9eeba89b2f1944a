#ifndef TESTS_RUNNER_CHILDPROCESSES_H
#define TESTS_RUNNER_CHILDPROCESSES_H

#include <csignal>
#include <functional>
#include <string>
#include <vector>

// The runner's children: this executable started again, one at a time, and
// the signals that end the runner. A SIGINT, SIGTERM or SIGHUP to the runner
// kills the child that runs (by SIGKILL, which it cannot ignore) and starts no
// other; the runner then tidies up and ends by that signal, as a plain gtest
// executable ends by it.
class ChildProcesses {
public:
    // Takes the three signals for the runner; tidyUp runs before it ends by one.
    explicit ChildProcesses(std::function<void()> tidyUp);
    // Gives the signals back as they were.
    ~ChildProcesses();
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    // Runs this executable with the arguments (the first is its argv[0]) and
    // the environment ("NAME=value" each) to its end, and gives its wait
    // status. Its standard output is the runner's, or the file at outputPath
    // when that is not empty. Ends the runner instead when a signal came
    // before or while the child ran.
    int run(const std::vector<std::string>& args, const std::vector<std::string>& environment,
            const std::string& outputPath = "");
    // Ends the runner when a signal came since its last child ended.
    void endIfSignalled();

private:
    std::function<void()> mTidyUp;
    std::vector<struct sigaction> mPrevious;  // in the order of the signals
};

#endif
