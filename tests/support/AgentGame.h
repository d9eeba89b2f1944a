#ifndef TESTS_SUPPORT_AGENTGAME_H
#define TESTS_SUPPORT_AGENTGAME_H

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AgentProcess.h"
#include "ScriptedServer.h"

// The exact datagram the agent sends for a pending command: the command
// message and its trailing NUL byte.
std::string emptyCommandDatagram();
std::string wheelsDatagram(double left, double right);

// A UDP port on 127.0.0.1 that was free a moment ago (for a server whose
// parameter table must name its own port before it starts).
int freeUdpPort();

// A world state with only the fields the main loop looks at: the robot (id 1)
// found or not, and the play mode.
std::string bareWorldState(bool found, const std::string& playMode);

// One agent program playing against the scripted server: the server starts
// first, then the program with a config.ini for it (TRIES and SLEEP as given,
// SLEEP in microseconds) and the arguments.
class AgentGame {
public:
    AgentGame(const std::string& program, int tries, int sleepMicros, ServerScript script = ServerScript(),
              int serverPort = 0, const std::vector<std::string>& args = {});

    ScriptedServer& server() { return *mServer; }
    AgentProcess& agent() { return *mAgent; }

    // True once the handshake is over and the agent has entered its loop.
    bool waitUntilPlaying(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Sends one world state and gives the agent's next datagram, if one comes
    // within the timeout.
    std::optional<std::string> exchange(const std::string& worldState,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(3));
    // Sends "time over" and waits for the program's end.
    AgentResult finish(std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    std::unique_ptr<ScriptedServer> mServer;
    std::unique_ptr<AgentProcess> mAgent;
};

#endif
