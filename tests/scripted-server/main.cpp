// A stand-alone game server for trying an agent by hand: it plays the
// handshake on 127.0.0.1, then a short scripted game of a few world states,
// printing every datagram that passes, and ends the game with "time over".
//
//     scripted-server [port]     (no port, or 0: one the system chooses)
//
// Its first line names the address the agent must use. It ends with status 0
// when the agent answered every world state and sent nothing after
// "time over", 1 otherwise.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SceneBuilder.h"
#include "ScriptedServer.h"

namespace {

using std::chrono::milliseconds;

// Datagrams shown on one line: the agent's trailing NUL byte as \0, line
// ends and tabs as the escapes they are.
std::string shown(const std::string& datagram)
{
    std::string text;
    for (char c : datagram) {
        if (c == '\0')
            text += "\\0";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\t')
            text += "\\t";
        else
            text += c;
    }
    return text;
}

void line(const std::string& text) { std::cout << text << std::endl; }

// The game, as robot 1 of the yellow team sees it on a field of 3000 by
// 4000 mm with a goal 600 mm wide.
std::vector<std::pair<std::string, std::string>> scriptedGame()
{
    const cartesian_t start{0, -500};
    SceneBuilder waiting(3000, 4000, 600, TEAM_YELLOW);
    waiting.me(1, start, 90).ball({0, 0}).playMode("before kick off").time(1);
    SceneBuilder lost(3000, 4000, 600, TEAM_YELLOW);
    lost.me(1, start, 90).lost().playMode("play on").time(2);
    SceneBuilder toBall(3000, 4000, 600, TEAM_YELLOW);
    toBall.me(1, start, 90).ball({0, 0}).playMode("play on").time(3);
    SceneBuilder atBall(3000, 4000, 600, TEAM_YELLOW);
    atBall.me(1, start, 90).ball({0, -480}).playMode("play on").time(4);
    SceneBuilder over(3000, 4000, 600, TEAM_YELLOW);
    over.me(1, start, 90).playMode("time over").time(5);
    return {
        {"before kick off: the robot waits, its pending command goes again", waiting.xml()},
        {"play on, the robot is not found: it searches", lost.xml()},
        {"play on, the ball 500 mm ahead: it runs to the ball", toBall.xml()},
        {"play on, the ball 20 mm ahead: it kicks", atBall.xml()},
        {"time over: the agent ends without an answer", over.xml()},
    };
}

}  // namespace

int main(int argc, char* argv[])
{
    const int port = argc > 1 ? std::atoi(argv[1]) : 0;
    ScriptedServer server(ServerScript(), port);
    line("Scripted game server on 127.0.0.1:" + std::to_string(server.port()));
    line("The agent's port " + std::to_string(server.port()) + " is the yellow team's; the blue team's is " +
         std::to_string(server.port() + 1) + ".");

    if (!server.waitForHandshake(milliseconds(30000))) {
        line("No agent completed the handshake within 30 s.");
        return 1;
    }
    const std::vector<std::string> handshake = server.received();
    const char* const names[] = {"connect request", "confirmation", "agent parameters"};
    line(
        "Handshake: the server answers the connect request with <connect>true</connect> and its connect "
        "description, and the confirmation with its parameters.");
    for (std::size_t i = 0; i < handshake.size() && i < 3; ++i)
        line(std::string("<- ") + names[i] + ": " + shown(handshake[i]));

    bool answeredAll = true;
    const auto game = scriptedGame();
    for (std::size_t i = 0; i < game.size(); ++i) {
        const bool last = i + 1 == game.size();
        // One world state every 200 ms, so that the two sides' lines read in order.
        std::this_thread::sleep_for(milliseconds(200));
        line("World state " + std::to_string(i + 1) + ", " + game[i].first);
        line("-> " + shown(game[i].second));
        server.sendToAgent(game[i].second);
        const std::optional<std::string> answer = server.nextDatagram(milliseconds(last ? 500 : 3000));
        if (answer) {
            line("<- " + shown(*answer));
            if (last) {
                line("The agent answered time over.");
                answeredAll = false;
            }
        } else if (last) {
            line("No answer within 500 ms: the game is over.");
        } else {
            line("No answer within 3 s.");
            answeredAll = false;
        }
    }
    return answeredAll ? 0 : 1;
}
