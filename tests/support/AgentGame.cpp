/*
 * Builds the exact datagrams an agent sends by serializing a Command and appending a NUL byte,
 * finds a free loopback UDP port, and writes minimal world states. AgentGame starts a
 * ScriptedServer first and then an AgentProcess whose config points at that server's port. The
 * expected order of calls is waitUntilPlaying, then exchange as often as needed, then finish.
 */
#include "AgentGame.h"

#include <sstream>
#include <stdexcept>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "XMLSerializer.h"
#include "Xml_CommandInterface.h"

namespace {

std::string datagramOf(Command& command)
{
    std::ostringstream text;
    XMLSerializer::writeNestedNode(&text, &command, 0);
    return text.str() + std::string(1, '\0');
}

}  // namespace

std::string emptyCommandDatagram()
{
    Command command;
    return datagramOf(command);
}

std::string wheelsDatagram(double left, double right)
{
    Command command;
    command.setVelocity(static_cast<float>(left), static_cast<float>(right));
    return datagramOf(command);
}

int freeUdpPort()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        throw std::runtime_error("freeUdpPort: no socket");
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // Port 0 lets the system choose a port, which getsockname then reads back; once the socket
    // closes, another process may take that port before it is used.
    local.sin_port = 0;
    inet_pton(AF_INET, "127.0.0.1", &local.sin_addr);
    socklen_t length = sizeof local;
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0 &&
                       getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0;
    close(fd);
    if (!bound)
        throw std::runtime_error("freeUdpPort: cannot bind");
    return ntohs(local.sin_port);
}

std::string bareWorldState(bool found, const std::string& playMode)
{
    return "<worldData><time>1</time><agent_id>1</agent_id><status>" + std::string(found ? "found" : "lost") +
           "</status><playMode>" + playMode + "</playMode></worldData>";
}

AgentGame::AgentGame(const std::string& program, int tries, int sleepMicros, ServerScript script,
                     int serverPort, const std::vector<std::string>& args)
    : mServer(std::make_unique<ScriptedServer>(std::move(script), serverPort)),
      mAgent(
          std::make_unique<AgentProcess>(program, agentConfigIni(mServer->port(), tries, sleepMicros), args))
{
}

bool AgentGame::waitUntilPlaying(std::chrono::milliseconds timeout)
{
    // If the handshake fails, the agent's output is not awaited; each wait gets the full timeout,
    // so the call can take up to twice the timeout.
    return mServer->waitForHandshake(timeout) &&
           mAgent->waitForOutput("Basic player connection successfully initialized.\n", timeout);
}

std::optional<std::string> AgentGame::exchange(const std::string& worldState,
                                               std::chrono::milliseconds timeout)
{
    if (!mServer->sendToAgent(worldState))
        return std::nullopt;
    return mServer->nextDatagram(timeout);
}

AgentResult AgentGame::finish(std::chrono::milliseconds timeout)
{
    // The send result is ignored; the wait still ends within the timeout.
    mServer->sendToAgent(bareWorldState(true, "time over"));
    return mAgent->wait(timeout);
}
