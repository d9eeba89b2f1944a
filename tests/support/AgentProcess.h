#ifndef TESTS_SUPPORT_AGENTPROCESS_H
#define TESTS_SUPPORT_AGENTPROCESS_H

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// What a finished (or killed) agent program left behind.
struct AgentResult {
    int status = -1;        // exit status 0..255; -1 when it ended by a signal
    bool timedOut = false;  // true when the wait ran out and the program was killed
    std::string out;        // everything it wrote on standard output
    std::string err;        // everything it wrote on standard error
};

// A config.ini text for an agent that talks to a server on 127.0.0.1 at the
// given port, with every key the agent reads. SLEEP is in microseconds.
std::string agentConfigIni(int port, int tries = 20, int sleepMicros = 2000, int vtId = 1, int rcId = 1,
                           const std::string& nickName = "tester", const std::string& teamName = "testers");

// One run of a built agent program (agent-a, agent-b, agent-c, penalty-goalie,
// penalty-kicker) in a fresh temporary working directory, which is removed
// again with this object. Its standard output and error go to files there.
class AgentProcess {
public:
    // Writes config.ini (no file when configIni is std::nullopt) and starts the program
    // with the arguments. Throws std::runtime_error when it cannot start.
    AgentProcess(const std::string& program, const std::optional<std::string>& configIni,
                 const std::vector<std::string>& args = {});
    // Kills the program if it still runs, then removes the working directory.
    ~AgentProcess();
    AgentProcess(const AgentProcess&) = delete;
    AgentProcess& operator=(const AgentProcess&) = delete;

    // Waits for the end; on timeout kills the program (SIGKILL) and marks the
    // result timedOut. Later calls give the same result.
    AgentResult wait(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Standard output written so far, while the program may still run.
    std::string outputSoFar() const;
    // Waits until standard output holds the text; false when the timeout ran
    // out or the program ended without printing it.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Standard output from the byte offset on, as written so far.
    std::string outputSince(std::size_t offset) const;
    // True once the program has ended; never waits and never kills it.
    bool hasEnded();

private:
    bool reap(bool block);  // true once the program has ended and its status is taken
    AgentResult collect() const;

    std::string mWorkDir;
    pid_t mPid = -1;
    bool mEnded = false;
    bool mTimedOut = false;
    int mRawStatus = 0;
};

#endif
