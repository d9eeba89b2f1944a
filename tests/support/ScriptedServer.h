#ifndef TESTS_SUPPORT_SCRIPTEDSERVER_H
#define TESTS_SUPPORT_SCRIPTEDSERVER_H

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <netinet/in.h>

// The entries of one "properties" element of the parameters message, in the
// order they are sent: tag, text.
using PropertyList = std::vector<std::pair<std::string, std::string>>;

// How the scripted server plays the server's side of the handshake.
struct ServerScript {
    // false: the server never answers; every datagram it gets waits for
    // nextDatagram, and the agent is whoever sent the first one.
    bool answer = true;
    // "<connect>false</connect>" answers sent before the accepting one.
    int refusals = 0;
    // Wait between the connect request and the first answer.
    std::chrono::milliseconds answerDelay{0};
    // The connect description, sent right behind the accepting answer.
    std::string description =
        "<connect><type>Server</type><protocol_version>1.1</protocol_version>"
        "<movement_mode>wheel_velocities</movement_mode></connect>";
    // One "properties" element each, in order. Empty: one element with
    // port_team_yellow and port_team_blue, one of them this server's port.
    std::vector<PropertyList> properties;
    // The default table: false gives port_team_yellow this server's port and
    // port_team_blue the port + 1; true the other way round.
    bool agentIsBlue = false;
    // true: the parameters go out right behind the description, before the
    // confirmation comes; the confirmation then gets no answer.
    bool parametersBehindDescription = false;
};

// A game server on 127.0.0.1 for tests and demos. A background thread serves
// its UDP socket: it records every datagram, plays the handshake by its script
// (request, answers and description, confirmation, parameters, the agent's
// parameters) and then queues the agent's datagrams for nextDatagram. Every
// member may be called from any thread; every wait is bounded by its timeout.
class ScriptedServer {
public:
    // Binds 127.0.0.1 on the port (0: one the system chooses) and starts
    // serving. Throws std::runtime_error when the socket cannot be set up.
    explicit ScriptedServer(ServerScript script = ServerScript(), int port = 0);
    ~ScriptedServer();  // stops the thread, closes the socket
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    int port() const;

    // True once the agent's parameters (the handshake's last message) came.
    bool waitForHandshake(std::chrono::milliseconds timeout);
    // The agent's parameters message as it came; empty before.
    std::string agentParameters() const;

    // Sends the text, as given, to the address the agent's first datagram came
    // from. False before any datagram came or when the send fails.
    bool sendToAgent(const std::string& text);
    // The same from a socket bound to 127.0.0.2, another host of the loopback range.
    bool sendToAgentFromOtherHost(const std::string& text);

    // The oldest datagram not taken by the handshake nor returned before;
    // std::nullopt when none comes within the timeout.
    std::optional<std::string> nextDatagram(std::chrono::milliseconds timeout);

    // Every datagram received, in order of arrival, handshake included.
    std::vector<std::string> received() const;
    std::size_t receivedCount() const;

private:
    enum class Stage { Request, Answer, Confirmation, AgentParameters, Done };

    void serve();
    void handle(const std::string& datagram, const sockaddr_in& from);  // under mMutex
    void answerRequest();                                               // under mMutex
    std::string parametersMessage() const;
    bool sendFrom(int fd, const std::string& text);  // to the agent

    const ServerScript mScript;
    int mFd = -1;
    int mPort = 0;
    std::thread mThread;

    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    bool mStop = false;
    Stage mStage = Stage::Request;
    std::chrono::steady_clock::time_point mAnswerAt;
    bool mHaveAgent = false;
    sockaddr_in mAgent{};
    std::vector<std::string> mReceived;
    std::deque<std::string> mQueue;
    std::string mAgentParameters;
};

#endif
