/*
 * Runs a loopback UDP game server whose background thread, serve, polls the socket and, under
 * mMutex, hands each datagram to handle. handle steps a stage machine through Request, Answer,
 * Confirmation, AgentParameters and Done. answerRequest fires once the answer time passes, and
 * sendFrom sends every reply to the first sender's address. Public calls share the same mutex, and
 * the waiting ones block on mChanged, which handle signals after every datagram.
 */
#include "ScriptedServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// How long the serving thread waits in poll before it looks at the stop flag.
const int kPollMillis = 5;

// A UDP socket bound to the IPv4 address on the port (0: any free one).
int boundSocket(const char* address, int port)
{
    // SOCK_CLOEXEC keeps the descriptor from passing to programs started through exec.
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<uint16_t>(port));
    // inet_pton returns 1 only on success. On either failure the descriptor is closed so it does
    // not leak.
    if (inet_pton(AF_INET, address, &local.sin_addr) != 1 ||
        bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

ScriptedServer::ScriptedServer(ServerScript script, int port) : mScript(std::move(script))
{
    // Checked before the cast to uint16_t, which would otherwise wrap 65536 to 0.
    if (port < 0 || port > 65535)
        throw std::runtime_error("ScriptedServer: port out of range");
    mFd = boundSocket("127.0.0.1", port);
    if (mFd < 0)
        throw std::runtime_error(std::string("ScriptedServer: cannot bind 127.0.0.1: ") +
                                 std::strerror(errno));
    sockaddr_in local{};
    socklen_t length = sizeof local;
    // Reads back the port the system picked when 0 was asked for.
    getsockname(mFd, reinterpret_cast<sockaddr*>(&local), &length);
    mPort = ntohs(local.sin_port);
    // The thread starts last, so serve sees mFd and mPort already set.
    mThread = std::thread(&ScriptedServer::serve, this);
}

ScriptedServer::~ScriptedServer()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Setting the flag under the lock is enough: serve checks it at least every kPollMillis,
        // so the join returns promptly, and the socket is closed only after the thread can no
        // longer use it.
        mStop = true;
    }
    mThread.join();
    close(mFd);
}

int ScriptedServer::port() const { return mPort; }

void ScriptedServer::serve()
{
    // 65536 bytes holds any UDP payload.
    std::vector<char> buffer(65536);
    for (;;) {
        pollfd waiting{mFd, POLLIN, 0};
        // The wait happens before the lock is taken, so callers are not held up during it. The
        // short timeout lets the loop see mStop and the answer deadline even when nothing arrives.
        const int ready = poll(&waiting, 1, kPollMillis);
        std::lock_guard<std::mutex> lock(mMutex);
        if (mStop)
            return;
        if (ready > 0 && (waiting.revents & POLLIN) != 0) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t size =
                recvfrom(mFd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
            // A failed recvfrom is dropped, while an empty datagram is still handled as an empty
            // string.
            if (size >= 0)
                handle(std::string(buffer.data(), static_cast<std::size_t>(size)), from);
        }
        // The deadline is checked once per loop pass, so the delay is met to within about one poll
        // interval. With no delay, the answers go out in the same pass as the request.
        if (mStage == Stage::Answer && std::chrono::steady_clock::now() >= mAnswerAt)
            answerRequest();
    }
}

void ScriptedServer::handle(const std::string& datagram, const sockaddr_in& from)
{
    mReceived.push_back(datagram);
    // Only the first sender becomes the agent, and later datagrams from other addresses still
    // advance the stages.
    if (!mHaveAgent) {
        mAgent = from;
        mHaveAgent = true;
    }
    switch (mStage) {
    case Stage::Request:
        // Without answers the stage stays Request, so every datagram is queued.
        if (mScript.answer) {
            mAnswerAt = std::chrono::steady_clock::now() + mScript.answerDelay;
            mStage = Stage::Answer;
        } else {
            mQueue.push_back(datagram);
        }
        break;
    case Stage::Answer:  // a datagram before the answers went out is not the confirmation
        mQueue.push_back(datagram);
        break;
    // The confirmation itself is neither queued nor stored.
    case Stage::Confirmation:
        if (!mScript.parametersBehindDescription)
            sendFrom(mFd, parametersMessage());
        mStage = Stage::AgentParameters;
        break;
    case Stage::AgentParameters:
        mAgentParameters = datagram;
        mStage = Stage::Done;
        break;
    case Stage::Done:
        mQueue.push_back(datagram);
        break;
    }
    // Wakes every waiter after each datagram so that each one rechecks its own predicate.
    mChanged.notify_all();
}

void ScriptedServer::answerRequest()
{
    // All answers go out together before the stage changes, and a refusal count of zero or less
    // sends none.
    for (int i = 0; i < mScript.refusals; ++i)
        sendFrom(mFd, "<connect>false</connect>");
    sendFrom(mFd, "<connect>true</connect>");
    sendFrom(mFd, mScript.description);
    if (mScript.parametersBehindDescription)
        sendFrom(mFd, parametersMessage());
    mStage = Stage::Confirmation;
}

std::string ScriptedServer::parametersMessage() const
{
    std::vector<PropertyList> tables = mScript.properties;
    if (tables.empty()) {
        const std::string own = std::to_string(mPort);
        const std::string other = std::to_string(mPort + 1);
        // With port 5000 and agentIsBlue false, this gives port_team_yellow 5000 and
        // port_team_blue 5001.
        tables.push_back({{"port_team_yellow", mScript.agentIsBlue ? other : own},
                          {"port_team_blue", mScript.agentIsBlue ? own : other}});
    }
    std::string text = "<parameters>";
    for (const PropertyList& table : tables) {
        text += "<properties>";
        for (const auto& entry : table)
            text += "<" + entry.first + ">" + entry.second + "</" + entry.first + ">";
        text += "</properties>";
    }
    return text + "</parameters>";
}

bool ScriptedServer::sendFrom(int fd, const std::string& text)
{
    // Before any datagram there is no address to send to.
    if (!mHaveAgent)
        return false;
    const ssize_t sent =
        sendto(fd, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&mAgent), sizeof mAgent);
    // A partial send counts as failure.
    return sent == static_cast<ssize_t>(text.size());
}

bool ScriptedServer::waitForHandshake(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mMutex);
    // The predicate is tested again at the timeout, so reaching Done at the last moment still
    // returns true.
    return mChanged.wait_for(lock, timeout, [this] { return mStage == Stage::Done; });
}

std::string ScriptedServer::agentParameters() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mAgentParameters;
}

bool ScriptedServer::sendToAgent(const std::string& text)
{
    std::lock_guard<std::mutex> lock(mMutex);
    return sendFrom(mFd, text);
}

bool ScriptedServer::sendToAgentFromOtherHost(const std::string& text)
{
    // A separate socket on an ephemeral port, created outside the lock and closed after the send.
    // Only the read of mAgent inside sendFrom needs the lock.
    const int fd = boundSocket("127.0.0.2", 0);
    if (fd < 0)
        return false;
    bool sent;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        sent = sendFrom(fd, text);
    }
    close(fd);
    return sent;
}

std::optional<std::string> ScriptedServer::nextDatagram(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(mMutex);
    if (!mChanged.wait_for(lock, timeout, [this] { return !mQueue.empty(); }))
        return std::nullopt;
    std::string datagram = mQueue.front();
    mQueue.pop_front();
    return datagram;
}

std::vector<std::string> ScriptedServer::received() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    // Returns a copy, so the caller can inspect it without holding the lock.
    return mReceived;
}

std::size_t ScriptedServer::receivedCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mReceived.size();
}
