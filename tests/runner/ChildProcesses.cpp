/*
 * Runs this executable again as a child, one at a time, while SIGINT, SIGTERM and SIGHUP go to a
 * handler that records the signal and SIGKILLs the running child. The handler and the runner share
 * two sig_atomic_t globals: the child's pid and the caught signal. run blocks these signals around
 * fork, so no signal can fall between fork and recording the pid. It then waits for the child, and
 * endIfSignalled turns a caught signal into the runner's own end after the tidy-up. The
 * constructor saves each previous disposition, which the child restores before execve and the
 * destructor restores on exit.
 */
#include "ChildProcesses.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Shared with the handler: the child that runs (0 when none) and the signal caught.
volatile std::sig_atomic_t gRunning = 0;
volatile std::sig_atomic_t gCaught = 0;

void endTheRunningChild(int signal)
{
    gCaught = signal;
    const pid_t running = gRunning;
    // 0 means no child runs; the signal is then only recorded and acted on at the next check.
    if (running > 0)
        kill(running, SIGKILL);
}

sigset_t endingSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kEndingSignals)
        sigaddset(&signals, signal);
    return signals;
}

std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

ChildProcesses::ChildProcesses(std::function<void()> tidyUp) : mTidyUp(std::move(tidyUp))
{
    struct sigaction action {};
    action.sa_handler = endTheRunningChild;
    // SA_RESTART resumes interrupted system calls; waitpid is still retried on EINTR in case one
    // is not restarted.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals) {
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        mPrevious.push_back(previous);
        // A signal ignored from the start stays ignored, as it would by a
        // plain gtest executable.
        if (previous.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

ChildProcesses::~ChildProcesses()
{
    for (std::size_t index = 0; index < mPrevious.size(); ++index)
        sigaction(kEndingSignals[index], &mPrevious[index], nullptr);
}

int ChildProcesses::run(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                        const std::string& outputPath)
{
    std::vector<std::string> argTexts = args;
    std::vector<std::string> environmentTexts = environment;
    const std::vector<char*> argv = pointers(argTexts);
    const std::vector<char*> envp = pointers(environmentTexts);
    std::cout << std::flush;
    std::fflush(stdout);

    // The signals wait while the child starts, so that one that comes meanwhile
    // finds the child's pid and kills it.
    const sigset_t ending = endingSignals();
    sigset_t previous;
    sigprocmask(SIG_BLOCK, &ending, &previous);
    if (gCaught != 0)
        endIfSignalled();
    const pid_t pid = fork();
    if (pid == 0) {
        for (std::size_t index = 0; index < mPrevious.size(); ++index)
            sigaction(kEndingSignals[index], &mPrevious[index], nullptr);
        // The signal mask survives execve, so without this the child would start with the three
        // signals blocked.
        sigprocmask(SIG_SETMASK, &previous, nullptr);
        if (!outputPath.empty()) {
            const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (output < 0 || dup2(output, STDOUT_FILENO) < 0)
                _exit(127);
        }
        // On Linux /proc/self/exe is the running binary, so the child is this executable whatever
        // argv[0] says; status 127 marks a failed redirect or exec.
        execve("/proc/self/exe", argv.data(), envp.data());
        _exit(127);
    }
    if (pid > 0)
        gRunning = pid;
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    if (pid < 0)
        throw std::runtime_error("Could not start a process for the cases");

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    gRunning = 0;
    endIfSignalled();
    return status;
}

void ChildProcesses::endIfSignalled()
{
    const int signal = gCaught;
    if (signal == 0)
        return;
    std::fflush(stdout);
    mTidyUp();
    std::signal(signal, SIG_DFL);
    const sigset_t ending = endingSignals();
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
    std::raise(signal);
    _exit(128 + signal);
}
