/*
 * Runs one agent program as a child process in its own temporary directory and hands its exit
 * status and captured output back to tests. The constructor prepares the directory, an optional
 * config.ini, a leak-suppression file and the argument and environment arrays, then forks and
 * execs with standard output and error sent to files there. reap is the only caller of waitpid;
 * wait, hasEnded, waitForOutput and the destructor all go through it and its cached ended flag and
 * raw status. Output is read back from the files, so it can be read while the program runs and
 * after it ends.
 */
#include "AgentProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef AGENT_BIN_DIR
#error "AGENT_BIN_DIR must name the folder of the built agent programs"
#endif

namespace {

// A file that cannot be opened gives an empty string; binary mode returns the bytes unchanged.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string agentConfigIni(int port, int tries, int sleepMicros, int vtId, int rcId,
                           const std::string& nickName, const std::string& teamName)
{
    std::ostringstream text;
    text << "SERVER_IP=127.0.0.1\n"
         << "PORT_TEAM=" << port << "\n"
         << "NICK_NAME=" << nickName << "\n"
         << "TEAMNAME=" << teamName << "\n"
         << "VT_ID=" << vtId << "\n"
         << "RC_ID=" << rcId << "\n"
         << "TRIES=" << tries << "\n"
         << "SLEEP=" << sleepMicros << "\n";
    return text.str();
}

AgentProcess::AgentProcess(const std::string& program, const std::optional<std::string>& configIni,
                           const std::vector<std::string>& args)
{
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern is copied into a writable
    // null-terminated buffer and the created name is read back from it.
    std::string pattern = (std::filesystem::temp_directory_path() / "agent-run-XXXXXX").string();
    std::vector<char> dir(pattern.begin(), pattern.end());
    dir.push_back('\0');
    if (mkdtemp(dir.data()) == nullptr)
        throw std::runtime_error("cannot create a working directory: " + std::string(std::strerror(errno)));
    mWorkDir = dir.data();

    // A constructor that throws runs no destructor, so each failure after mkdtemp removes the
    // directory itself before throwing.
    if (configIni) {
        std::ofstream config(mWorkDir + "/config.ini", std::ios::binary);
        config << *configIni;
        if (!config) {
            std::error_code ignored;
            std::filesystem::remove_all(mWorkDir, ignored);
            throw std::runtime_error("cannot write config.ini in " + mWorkDir);
        }
    }

    // A bare name such as agent-a runs from AGENT_BIN_DIR; a name containing a slash is taken as a
    // path as it stands.
    const std::string path =
        program.find('/') == std::string::npos ? std::string(AGENT_BIN_DIR) + "/" + program : program;
    // The agent keeps its one UDP connection to the end of the process on
    // purpose; under the leak checker of a sanitizer build that allocation
    // is not a leak.
    const std::string suppressions = mWorkDir + "/lsan.supp";
    {
        std::ofstream file(suppressions);
        file << "leak:ClientConnector::ClientConnector\n";
    }
    std::vector<std::string> envText;
    // Any inherited LSAN_OPTIONS entry is dropped so that the one added below is the only setting
    // the child gets; 13 is the length of the compared prefix.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "LSAN_OPTIONS=", 13) != 0)
            envText.emplace_back(*entry);
    envText.push_back("LSAN_OPTIONS=suppressions=" + suppressions + ":print_suppressions=0");
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    const std::string outPath = mWorkDir + "/stdout.txt";
    const std::string errPath = mWorkDir + "/stderr.txt";

    // Everything the child needs is prepared before fork: after it only
    // async-signal-safe calls run.
    std::vector<std::string> argvText;
    argvText.push_back(path);
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argvText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    mPid = fork();
    if (mPid < 0) {
        const std::string reason = std::strerror(errno);
        std::error_code ignored;
        std::filesystem::remove_all(mWorkDir, ignored);
        throw std::runtime_error("fork failed: " + reason);
    }
    if (mPid == 0) {
        // Failing to open a file or to enter the working directory ends the child with status 127,
        // as a failed execve does, so the test sees exit status 127 and no exception.
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || in < 0 || chdir(mWorkDir.c_str()) != 0)
            _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execve(path.c_str(), argv.data(), envp.data());
        _exit(127);
    }
}

AgentProcess::~AgentProcess()
{
    // A program still running here is killed and then reaped with a blocking wait, so no child
    // outlives the directory it runs in.
    if (mPid > 0 && !reap(false)) {
        kill(mPid, SIGKILL);
        reap(true);
    }
    std::error_code ignored;
    std::filesystem::remove_all(mWorkDir, ignored);
}

// Once the status is taken, the result is cached and waitpid is not called again for this child. A
// non-blocking call returns 0 while the child runs, leaving mEnded false; EINTR is retried.
bool AgentProcess::reap(bool block)
{
    if (mEnded)
        return true;
    int status = 0;
    pid_t done;
    do {
        done = waitpid(mPid, &status, block ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done == mPid) {
        mEnded = true;
        mRawStatus = status;
    }
    return mEnded;
}

AgentResult AgentProcess::wait(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Polls every 2 ms instead of blocking so the deadline can be kept; reap runs at least once
    // even with a zero timeout.
    while (!reap(false) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!mEnded) {
        kill(mPid, SIGKILL);
        reap(true);
        mTimedOut = true;
    }
    return collect();
}

AgentResult AgentProcess::collect() const
{
    AgentResult result;
    result.timedOut = mTimedOut;
    // A program ended by a signal, including the kill on timeout, gives -1.
    result.status = WIFEXITED(mRawStatus) ? WEXITSTATUS(mRawStatus) : -1;
    result.out = readFile(mWorkDir + "/stdout.txt");
    result.err = readFile(mWorkDir + "/stderr.txt");
    return result;
}

std::string AgentProcess::outputSoFar() const { return readFile(mWorkDir + "/stdout.txt"); }

// A missing file or an offset past what has been written gives an empty string; passing the length
// of an earlier read returns only the newer output.
std::string AgentProcess::outputSince(std::size_t offset) const
{
    std::ifstream in(mWorkDir + "/stdout.txt", std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in)
        return std::string();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool AgentProcess::hasEnded() { return reap(false); }

bool AgentProcess::waitForOutput(const std::string& text, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Check whether it ended before reading, so that its last output is seen.
        const bool ended = reap(false);
        if (outputSoFar().find(text) != std::string::npos)
            return true;
        // An ended program still gets the read above first, so output printed just before it ended
        // is found and not reported as missing.
        if (ended || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
