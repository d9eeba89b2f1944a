#include "GoldenPlay.h"

#include <optional>

#include "AgentGame.h"

namespace golden {

namespace {

// The line main prints after an update that brought no world state it could read.
const std::string kFailedUpdateLine = "Didn't receive any update message from server.\n";

// A negative TRIES polls until a datagram comes; 100 microseconds between polls.
const int kTries = -1;
const int kSleepMicros = 100;

// How long to look for a datagram that may still be on its way once the
// program has ended.
const std::chrono::milliseconds kStragglerWait(5);

// How long a program still running after the last world state may take to end.
const std::chrono::milliseconds kEndWait(2000);

std::string exitText(const AgentResult& result)
{
    if (result.timedOut)
        return "killed";
    if (result.status < 0)
        return "signal";
    return std::to_string(result.status);
}

}  // namespace

const std::vector<std::string>& programs()
{
    static const std::vector<std::string> names = {"agent-a", "agent-b", "agent-c", "penalty-goalie",
                                                   "penalty-kicker"};
    return names;
}

Recording playGame(const std::string& program, const Game& game, std::chrono::milliseconds passTimeout)
{
    ServerScript script;
    script.agentIsBlue = game.blue;
    AgentGame match(program, kTries, kSleepMicros, script);
    ScriptedServer& server = match.server();
    AgentProcess& agent = match.agent();

    Recording recording;
    recording.title = game.title;
    if (!match.waitUntilPlaying(passTimeout)) {
        const AgentResult result = agent.wait(std::chrono::milliseconds(0));
        recording.startOut = result.out;
        recording.exit = exitText(result);
        recording.err = result.err;
        return recording;
    }
    recording.startOut = agent.outputSoFar();
    std::size_t seen = recording.startOut.size();

    std::optional<AgentResult> result;
    for (const std::string& worldState : game.worldStates) {
        if (agent.hasEnded())
            break;
        server.sendToAgent(worldState);
        const auto deadline = std::chrono::steady_clock::now() + passTimeout;
        Pass pass;
        for (;;) {
            if (std::optional<std::string> datagram = server.nextDatagram(std::chrono::milliseconds(1))) {
                pass.end = PassEnd::Datagram;
                pass.datagram = *datagram;
                break;
            }
            if (agent.outputSince(seen).find(kFailedUpdateLine) != std::string::npos) {
                pass.end = PassEnd::UpdateFailed;
                break;
            }
            if (agent.hasEnded()) {
                if (std::optional<std::string> datagram = server.nextDatagram(kStragglerWait)) {
                    pass.end = PassEnd::Datagram;
                    pass.datagram = *datagram;
                } else {
                    pass.end = PassEnd::Ended;
                }
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                pass.end = PassEnd::Stalled;
                result = agent.wait(std::chrono::milliseconds(0));
                break;
            }
        }
        if (pass.end == PassEnd::Ended)
            result = agent.wait(passTimeout);
        pass.out = agent.outputSince(seen);
        seen += pass.out.size();
        recording.passes.push_back(std::move(pass));
        if (result)
            break;
    }
    // A program still running after the last world state has missed its end.
    if (!result)
        result = agent.wait(kEndWait);
    recording.exit = exitText(*result);
    recording.err = result->err;
    return recording;
}

}  // namespace golden
