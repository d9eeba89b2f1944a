// End-to-end tests of the five programs against the scripted game server, of
// the scripted game that scripts/run.sh shows, and of the go-to members linked
// into each program.

#include <cstdio>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AgentGame.h"
#include "AgentProcess.h"
#include "SceneBuilder.h"

namespace {

using std::chrono::milliseconds;

struct Program {
    const char* name;
    bool penalty;                       // plays its penalty role in every pass in which it is found
    std::set<std::string> goToLeftOut;  // the ax_go_to members it is built without
};

const Program kPrograms[] = {
    {"agent-a", false, {"ax_go_to_quick(vector_t)"}},
    {"agent-b", false, {"ax_go_to_quick(vector_t)"}},
    {"agent-c", false, {"ax_go_to_quick(vector_t)"}},
    {"penalty-goalie", true, {"ax_go_to_slow(vector_t)", "ax_go_to_goalie_slow(vector_t)"}},
    {"penalty-kicker", true, {"ax_go_to_slow(vector_t)", "ax_go_to_goalie_slow(vector_t)"}},
};

// Every ax_go_to member of BasicPlayer; each program has all of them but the
// ones it leaves out.
const std::set<std::string> kGoToMembers = {
    "ax_go_to(vector_t)",           "ax_go_to(cartesian_t)",       "ax_go_to_goalie(vector_t)",
    "ax_go_to_goalie(cartesian_t)", "ax_go_to_slow(vector_t)",     "ax_go_to_goalie_slow(vector_t)",
    "ax_go_to_quick(vector_t)",     "ax_go_to_original(vector_t)", "ax_go_to2(vector_t)",
    "ax_go_to_against(vector_t)",
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

std::string testName(const ::testing::TestParamInfo<Program>& info)
{
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

class Programs : public ::testing::TestWithParam<Program> {};

TEST_P(Programs, SearchWhenLostAndEndAtTimeOver)
{
    AgentGame game(GetParam().name, 500, 2000);
    ASSERT_TRUE(game.waitUntilPlaying()) << game.agent().outputSoFar();
    auto answer = game.exchange(bareWorldState(false, "play on"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, wheelsDatagram(-50, 50));
    AgentResult result = game.finish();
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(
        result.out.find("Basic player connection successfully initialized.\nWhere I'am?!\nEnding program.\n"),
        std::string::npos)
        << result.out;
    EXPECT_FALSE(game.server().nextDatagram(milliseconds(50)).has_value());
}

TEST_P(Programs, OnlyPenaltyProgramsActWhileTheGameIsNotOn)
{
    AgentGame game(GetParam().name, 500, 2000);
    ASSERT_TRUE(game.waitUntilPlaying()) << game.agent().outputSoFar();
    // A lost pass leaves (-50, 50) pending.
    ASSERT_EQ(game.exchange(bareWorldState(false, "play on")), wheelsDatagram(-50, 50));
    // Found, before kick off, the ball 500 mm straight ahead.
    SceneBuilder scene(3000, 4000, 600, TEAM_YELLOW);
    scene.me(1, {0, -500}, 90).ball({0, 0}).playMode("before kick off");
    auto answer = game.exchange(scene.xml());
    ASSERT_TRUE(answer.has_value());
    if (GetParam().penalty)
        EXPECT_NE(*answer, wheelsDatagram(-50, 50)) << "a penalty program sets a fresh command";
    else
        EXPECT_EQ(*answer, wheelsDatagram(-50, 50)) << "a match program sends its pending command again";
    AgentResult result = game.finish();
    EXPECT_EQ(result.status, 0) << result.out << result.err;
}

// The BasicPlayer::ax_go_to members defined in a built program, as nm lists
// its global code symbols, with the struct tags of the argument types
// (vector_t__, cartesian_t__) read as their typedef names.
::testing::AssertionResult definedGoToMembers(const std::string& program, std::set<std::string>& members)
{
    const std::string command =
        std::string(AGENT_NM) + " -C --defined-only '" + AGENT_BIN_DIR "/" + program + "'";
    FILE* listing = popen(command.c_str(), "r");
    if (listing == nullptr) {
        return ::testing::AssertionFailure() << "cannot run " << command;
    }
    const std::string prefix = "BasicPlayer::ax_go_to";
    char line[4096];
    while (std::fgets(line, sizeof line, listing) != nullptr) {
        std::istringstream fields(line);
        std::string address;
        std::string type;
        fields >> address >> type >> std::ws;
        std::string name;
        std::getline(fields, name);
        if (type != "T" || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        name.erase(0, std::string("BasicPlayer::").size());
        for (std::size_t tag = name.find("__"); tag != std::string::npos; tag = name.find("__")) {
            name.erase(tag, 2);
        }
        members.insert(name);
    }
    if (pclose(listing) != 0) {
        return ::testing::AssertionFailure() << command << " failed";
    }
    return ::testing::AssertionSuccess();
}

// Only the linker decides which bodies a program holds: a body linked into
// the wrong program, or left out of the right one, shows here.
TEST_P(Programs, HaveExactlyTheirGoToMembers)
{
    std::set<std::string> expected;
    for (const std::string& member : kGoToMembers) {
        if (GetParam().goToLeftOut.count(member) == 0) {
            expected.insert(member);
        }
    }
    std::set<std::string> defined;
    ASSERT_TRUE(definedGoToMembers(GetParam().name, defined));
    EXPECT_EQ(defined, expected);
}

INSTANTIATE_TEST_SUITE_P(AllFive, Programs, ::testing::ValuesIn(kPrograms), testName);

// The demo of scripts/run.sh: the scripted-server program and agent-a play
// the scripted game to its end.
TEST(ScriptedGame, AgentAPlaysItToTheEnd)
{
    AgentProcess server(AGENT_BIN_DIR "/tests/scripted-server", std::nullopt);
    ASSERT_TRUE(server.waitForOutput("\n")) << server.outputSoFar();
    const std::string first = server.outputSoFar().substr(0, server.outputSoFar().find('\n'));
    const std::string prefix = "Scripted game server on 127.0.0.1:";
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    const int port = std::stoi(first.substr(prefix.size()));

    AgentProcess agent("agent-a", agentConfigIni(port, 500, 2000));
    AgentResult agentResult = agent.wait(std::chrono::seconds(10));
    AgentResult serverResult = server.wait(std::chrono::seconds(5));
    EXPECT_EQ(agentResult.status, 0) << agentResult.out << agentResult.err;
    EXPECT_EQ(serverResult.status, 0) << serverResult.out << serverResult.err;
    EXPECT_NE(agentResult.out.find("Where I'am?!\n"), std::string::npos) << agentResult.out;
    EXPECT_NE(serverResult.out.find("No answer within 500 ms: the game is over.\n"), std::string::npos)
        << serverResult.out;
}

}  // namespace
