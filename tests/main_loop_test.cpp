// End-to-end tests of start-up and the main loop: agent-a runs in a temporary
// folder against the scripted game server on 127.0.0.1.

#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AgentGame.h"
#include "AgentProcess.h"
#include "Connection.h"
#include "SceneBuilder.h"
#include "ScriptedServer.h"
#include "UsageText.h"

namespace {

using std::chrono::milliseconds;

// Short pauses: the agent polls every 2 ms and gives up an update after 1 s.
const int kTries = 500;
const int kSleep = 2000;

const std::string kProgram = "agent-a";

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::string handshakeLines(int tries, int sleep)
{
    return "Trying " + std::to_string(tries) + " times \nSleeping " + std::to_string(sleep) +
           " usecs\nReceived response for connection request\n"
           "Sent connection responde to server, waiting for parameters\n"
           "Received parameters from server\n";
}

// The config.ini text without the line of the key.
std::string configWithout(const std::string& key, std::string config = agentConfigIni(3000))
{
    const std::size_t at = config.find(key + "=");
    return config.erase(at, config.find('\n', at) + 1 - at);
}

const std::string kReadyLines =
    "World connection successfully initialized.\nBasic player connection successfully initialized.\n";

// The wheel pair the search pattern sends on the n-th consecutive lost pass
// (n from 1); the 61st sets nothing and so repeats the 60th.
std::string searchPair(int n)
{
    const int lost = (n - 1) % 61 + 1;
    if (lost <= 8)
        return wheelsDatagram(-50, 50);
    if (lost <= 15)
        return wheelsDatagram(50, -50);
    if (lost <= 25)
        return wheelsDatagram(-50, -50);
    if (lost <= 35)
        return wheelsDatagram(50, 50);
    if (lost <= 45)
        return wheelsDatagram(31, 80);
    return wheelsDatagram(80, 31);
}

const std::string kLost = bareWorldState(false, "play on");
const std::string kFoundNotPlaying = bareWorldState(true, "before kick off");

// A field of 3000 by 4000 mm, goal 600 mm wide; robot 1 of the given colour
// at (0, -500) in its own frame facing the opponent goal, the ball 500 mm
// ahead of it.
SceneBuilder playScene(hyTeam team)
{
    SceneBuilder scene(3000, 4000, 600, team);
    scene.me(1, {0, -500}, 90).ball({0, 0}).playMode("play on");
    return scene;
}

class MainLoop : public ::testing::Test {
protected:
    void start(int tries = kTries, int sleep = kSleep, ServerScript script = ServerScript(), int port = 0)
    {
        game = std::make_unique<AgentGame>(kProgram, tries, sleep, std::move(script), port);
        ASSERT_TRUE(game->waitUntilPlaying()) << game->agent().outputSoFar();
    }

    // Sends the world state and expects exactly this datagram in answer.
    void expectAnswer(const std::string& worldState, const std::string& expected, const std::string& label)
    {
        auto answer = game->exchange(worldState);
        ASSERT_TRUE(answer.has_value()) << label << ": no answer";
        EXPECT_EQ(*answer, expected) << label;
    }

    void expectSilence(milliseconds wait, const std::string& label)
    {
        auto datagram = game->server().nextDatagram(wait);
        EXPECT_FALSE(datagram.has_value()) << label << ": sent " << datagram.value_or("");
    }

    AgentResult finishNormally()
    {
        AgentResult result = game->finish();
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.status, 0) << result.out << result.err;
        return result;
    }

    std::unique_ptr<AgentGame> game;
};

TEST_F(MainLoop, FirstWorldStateTimeOverEndsAtOnceAndSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    AgentResult result = finishNormally();
    EXPECT_EQ(result.out, handshakeLines(kTries, kSleep) + kReadyLines + "Ending program.\n");
    EXPECT_EQ(result.err, "");
    // Request, confirmation and the agent's parameters: nothing after them.
    EXPECT_EQ(game->server().receivedCount(), 3u);
    expectSilence(milliseconds(50), "after time over");
}

TEST_F(MainLoop, OnlyTheExactTimeOverTextEnds)
{
    ASSERT_NO_FATAL_FAILURE(start());
    for (const std::string mode : {"Time over", "time over ", "TIME OVER", " time over"})
        expectAnswer(bareWorldState(true, mode), emptyCommandDatagram(), "play mode '" + mode + "'");
    AgentResult result = finishNormally();
    EXPECT_EQ(countOf(result.out, "Ending program.\n"), 1u);
}

TEST_F(MainLoop, LostSearchRepeatsEvery61Passes)
{
    ASSERT_NO_FATAL_FAILURE(start());
    for (int pass = 1; pass <= 62; ++pass)
        expectAnswer(kLost, searchPair(pass), "lost pass " + std::to_string(pass));
    AgentResult result = finishNormally();
    EXPECT_EQ(countOf(result.out, "Where I'am?!\n"), 62u);
}

TEST_F(MainLoop, LostSearchRowBoundaries)
{
    // The first pass of each row, and pass 61 which repeats (80, 31).
    ASSERT_NO_FATAL_FAILURE(start());
    const std::vector<std::pair<int, std::string>> checks = {
        {1, wheelsDatagram(-50, 50)},  {8, wheelsDatagram(-50, 50)},   {9, wheelsDatagram(50, -50)},
        {15, wheelsDatagram(50, -50)}, {16, wheelsDatagram(-50, -50)}, {25, wheelsDatagram(-50, -50)},
        {26, wheelsDatagram(50, 50)},  {35, wheelsDatagram(50, 50)},   {36, wheelsDatagram(31, 80)},
        {45, wheelsDatagram(31, 80)},  {46, wheelsDatagram(80, 31)},   {60, wheelsDatagram(80, 31)},
        {61, wheelsDatagram(80, 31)},  {62, wheelsDatagram(-50, 50)},
    };
    int pass = 0;
    for (const auto& check : checks) {
        while (pass < check.first) {
            ++pass;
            auto answer = game->exchange(kLost);
            ASSERT_TRUE(answer.has_value()) << "lost pass " << pass;
            if (pass == check.first) {
                EXPECT_EQ(*answer, check.second) << "lost pass " << pass;
            }
        }
    }
    finishNormally();
}

TEST_F(MainLoop, WhereIAmIsOnStandardOutputWhileTheAgentRuns)
{
    // An empty update gives up only after 10 s: until then nothing else is
    // printed, so the line can only be there if it was flushed.
    const int patientTries = 5000;
    ASSERT_NO_FATAL_FAILURE(start(patientTries));
    expectAnswer(kLost, wheelsDatagram(-50, 50), "lost pass");
    EXPECT_TRUE(game->agent().waitForOutput(kReadyLines + "Where I'am?!\n", milliseconds(2000)))
        << game->agent().outputSoFar();
    finishNormally();
}

TEST_F(MainLoop, FoundPassRestartsTheSearch)
{
    ASSERT_NO_FATAL_FAILURE(start());
    for (int pass = 1; pass <= 8; ++pass)
        expectAnswer(kLost, wheelsDatagram(-50, 50), "lost pass " + std::to_string(pass));
    // Found while the game is not on: nothing is set, the last pair goes again.
    expectAnswer(kFoundNotPlaying, wheelsDatagram(-50, 50), "found pass");
    // A ninth lost pass in a row would turn right; after the found pass the
    // pattern starts at its first row again.
    expectAnswer(kLost, wheelsDatagram(-50, 50), "first lost pass after found");
    finishNormally();
}

TEST_F(MainLoop, FailedUpdatesBetweenLostPassesContinueTheSearch)
{
    ASSERT_NO_FATAL_FAILURE(start(5, 100000));  // an empty update gives up after 5 polls, 500 ms
    for (int pass = 1; pass <= 8; ++pass)
        expectAnswer(kLost, wheelsDatagram(-50, 50), "lost pass " + std::to_string(pass));
    // A datagram that is not XML, then an empty update: two failed passes.
    ASSERT_TRUE(game->server().sendToAgent("<worldData><time>"));
    EXPECT_TRUE(game->agent().waitForOutput(
        "Error processing XML data\nDidn't receive any update message from server.\n"
        "updated false\nDidn't receive any update message from server.\n"))
        << game->agent().outputSoFar();
    expectSilence(milliseconds(0), "after the failed updates");
    expectAnswer(kLost, wheelsDatagram(50, -50), "ninth lost pass");
    finishNormally();
}

TEST_F(MainLoop, OneCommandPerWorldStateRead)
{
    ASSERT_NO_FATAL_FAILURE(start());
    for (int pass = 1; pass <= 3; ++pass) {
        ASSERT_TRUE(game->server().sendToAgent(kFoundNotPlaying));
        ASSERT_TRUE(game->server().nextDatagram(milliseconds(2000)).has_value()) << "pass " << pass;
        expectSilence(milliseconds(30), "after the answer of pass " + std::to_string(pass));
    }
    finishNormally();
}

TEST_F(MainLoop, WorldStatesThatDoNotReadGetNoAnswer)
{
    struct Case {
        const char* label;
        std::string datagram;
        std::string lines;
    };
    const std::vector<Case> cases = {
        {"not well-formed XML", "<worldData><status>found</status>", "Error processing XML data\n"},
        {"plain text", "hello", "Error processing XML data\n"},
        {"a leaf the message does not have",
         "<worldData><status>found</status><weather>rain</weather></worldData>",
         "Some error occurred while trying to read message received by server.\nError processing XML data\n"},
        // An encoded surrogate: not UTF-8, so not XML; read, it would be an
        // empty world in which the robot searches for itself.
        {"bytes that are not UTF-8", "<worldData>\xED\xB3\xBF</worldData>", "Error processing XML data\n"},
    };
    ASSERT_NO_FATAL_FAILURE(start());
    for (const Case& c : cases) {
        ASSERT_TRUE(game->server().sendToAgent(c.datagram));
        expectSilence(milliseconds(100), c.label);
        EXPECT_TRUE(game->agent().waitForOutput(c.lines + "Didn't receive any update message from server.\n"))
            << c.label << "\n"
            << game->agent().outputSoFar();
    }
    // The agent still answers the next world state that reads.
    expectAnswer(kFoundNotPlaying, emptyCommandDatagram(), "a good world state after them");
    AgentResult result = finishNormally();
    EXPECT_EQ(countOf(result.out, "Error processing XML data\n"), cases.size()) << result.out;
    EXPECT_EQ(countOf(result.out, "Where I'am?!\n"), 0u) << result.out;
}

TEST_F(MainLoop, UpdateGivesUpAfterTriesEmptyPolls)
{
    // 5 polls, 100 ms after each: one empty update takes 500 ms, so at most
    // three of them end within 1.25 s of the start of the loop.
    ASSERT_NO_FATAL_FAILURE(start(5, 100000));
    const auto playing = std::chrono::steady_clock::now();
    const std::string failure = "updated false\nDidn't receive any update message from server.\n";
    EXPECT_TRUE(game->agent().waitForOutput(failure)) << game->agent().outputSoFar();
    std::this_thread::sleep_until(playing + milliseconds(1250));
    const std::string out = game->agent().outputSoFar();
    EXPECT_LE(countOf(out, failure), 3u) << out;
    expectSilence(milliseconds(0), "while no world state came");
    finishNormally();
}

TEST_F(MainLoop, OnlyTheNewestOfWaitingWorldStatesIsRead)
{
    // The agent sleeps 300 ms after its first empty poll; the three world
    // states wait in its socket together.
    ASSERT_NO_FATAL_FAILURE(start(10, 300000));
    std::this_thread::sleep_for(milliseconds(100));
    ASSERT_TRUE(game->server().sendToAgent(kFoundNotPlaying));
    ASSERT_TRUE(game->server().sendToAgent(bareWorldState(true, "time over")));
    ASSERT_TRUE(game->server().sendToAgent(kLost));
    auto answer = game->server().nextDatagram(milliseconds(3000));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, wheelsDatagram(-50, 50));
    expectSilence(milliseconds(100), "after the one answer");
    AgentResult result = finishNormally();
    EXPECT_EQ(countOf(result.out, "Where I'am?!\n"), 1u);
}

TEST_F(MainLoop, ErrorDuringPlayCostsOnlyThatPass)
{
    ASSERT_NO_FATAL_FAILURE(start());
    SceneBuilder noCorners = playScene(TEAM_YELLOW);
    for (const char* corner :
         {"top_left_corner", "bottom_left_corner", "top_right_corner", "bottom_right_corner"})
        noCorners.withoutFlag(corner);
    // Nothing was set before: the pending command is the empty one.
    expectAnswer(noCorners.xml(), emptyCommandDatagram(), "world state without corner flags");
    EXPECT_TRUE(
        game->agent().waitForOutput("Basic player connection successfully initialized.\n"
                                    "Logic error in flag request\n"))
        << game->agent().outputSoFar();

    auto answer = game->exchange(playScene(TEAM_YELLOW).xml());
    ASSERT_TRUE(answer.has_value()) << "no answer to the good world state";
    EXPECT_NE(*answer, emptyCommandDatagram());
    AgentResult result = finishNormally();
    EXPECT_EQ(countOf(result.out, "Logic error in flag request\n"), 1u) << result.out;
}

// The colour decides which goal is the opponent's. In this scene the poles of
// the goal that a yellow robot attacks are missing, so a robot that plays
// yellow fails its shooting query (the error line, and the empty command
// still pending), while one that plays blue attacks the other goal and drives.
struct ColourCase {
    const char* label;
    bool agentIsBlue;
    bool bothPortsEqual;
    bool playsYellow;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.label; }

class Colour : public MainLoop, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(Colour, PortChoosesTheColour)
{
    const ColourCase& c = GetParam();
    ServerScript script;
    script.agentIsBlue = c.agentIsBlue;
    int port = 0;
    if (c.bothPortsEqual) {
        port = freeUdpPort();
        script.properties = {
            {{"port_team_yellow", std::to_string(port)}, {"port_team_blue", std::to_string(port)}}};
    }
    ASSERT_NO_FATAL_FAILURE(start(kTries, kSleep, script, port));
    SceneBuilder scene = playScene(TEAM_YELLOW);
    scene.withoutFlag("top_right_pole").withoutFlag("bottom_right_pole");
    auto answer = game->exchange(scene.xml());
    ASSERT_TRUE(answer.has_value());
    AgentResult result = finishNormally();
    const bool failed = result.out.find("Logic error in flag request\n") != std::string::npos;
    EXPECT_EQ(failed, c.playsYellow) << result.out;
    EXPECT_EQ(*answer == emptyCommandDatagram(), c.playsYellow);
}

INSTANTIATE_TEST_SUITE_P(MainLoop, Colour,
                         ::testing::Values(ColourCase{"YellowPort", false, false, true},
                                           ColourCase{"BluePort", true, false, false},
                                           ColourCase{"PortOfBothColours", false, true, true}),
                         [](const ::testing::TestParamInfo<ColourCase>& info) { return info.param.label; });

// Start-up errors after the handshake: the agent's parameters are its last
// datagram, the error's text its last line, and the status 255.
struct ServerTableCase {
    const char* label;
    PropertyList table;  // "<port>" stands for the server's port
    std::string line;
};

void PrintTo(const ServerTableCase& c, std::ostream* out) { *out << c.label; }

class ServerTable : public ::testing::TestWithParam<ServerTableCase> {};

TEST_P(ServerTable, EndsStartUpWithItsLine)
{
    const ServerTableCase& c = GetParam();
    const int port = freeUdpPort();
    auto withPort = [port](std::string text) {
        const std::size_t at = text.find("<port>");
        return at == std::string::npos ? text : text.replace(at, 6, std::to_string(port));
    };
    ServerScript script;
    PropertyList table;
    for (const auto& entry : c.table)
        table.emplace_back(entry.first, withPort(entry.second));
    script.properties = {table};
    AgentGame game(kProgram, kTries, kSleep, script, port);
    AgentResult result = game.agent().wait(std::chrono::seconds(5));
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.out, handshakeLines(kTries, kSleep) + withPort(c.line) + "\n");
    // The agent's parameters were its last datagram.
    EXPECT_TRUE(game.server().waitForHandshake(milliseconds(1000)));
    EXPECT_FALSE(game.server().nextDatagram(milliseconds(20)).has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    MainLoop, ServerTable,
    ::testing::Values(
        ServerTableCase{"PortOfNeitherColour",
                        {{"port_team_yellow", "1"}, {"port_team_blue", "2"}},
                        "The connected port is invalid (<port>)"},
        ServerTableCase{"NoYellowPortEvenWhenBlueMatches",
                        {{"port_team_blue", "<port>"}},
                        "Request for non-existent flag port_team_yellow"},
        ServerTableCase{"NoBluePortWhenYellowDoesNotMatch",
                        {{"port_team_yellow", "1"}},
                        "Request for non-existent flag port_team_blue"},
        ServerTableCase{"YellowPortNotAnInteger",
                        {{"port_team_yellow", "yellow"}, {"port_team_blue", "<port>"}},
                        "Error converting yellow to i"},
        ServerTableCase{"NoTableAtAll", {}, "Request for non-existent flag port_team_yellow"}),
    [](const ::testing::TestParamInfo<ServerTableCase>& info) { return info.param.label; });
// clang-format on

TEST(MainLoopStartUp, HandshakeWithoutAnswerEndsWithItsLine)
{
    ServerScript script;
    script.answer = false;
    AgentGame game(kProgram, 3, 1000, script);
    AgentResult result = game.agent().wait(std::chrono::seconds(5));
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.out, "Trying 3 times \nSleeping 1000 usecs\nCould not connect to 127.0.0.1:" +
                              std::to_string(game.server().port()) + " after 3 tries\n");
}

TEST(MainLoopStartUp, HandshakeAnnouncesTheConfiguredIdentity)
{
    // VT_ID and RC_ID differ, so that a swap of the two shows.
    ScriptedServer server;
    AgentProcess agent(kProgram, agentConfigIni(server.port(), kTries, kSleep, 7, 9, "keeper", "reds"));
    ASSERT_TRUE(server.waitForHandshake(milliseconds(5000))) << agent.outputSoFar();
    EXPECT_EQ(server.agentParameters(),
              std::string("<parameters>\n\t<rc_id>9</rc_id>\n\t<vt_id>7</vt_id>\n"
                          "\t<nickname>keeper</nickname>\n\t<teamname>reds</teamname>\n"
                          "\t<movement_mode>wheel_velocities</movement_mode>\n"
                          "</parameters>") +
                  '\0');
    server.sendToAgent(bareWorldState(true, "time over"));
    EXPECT_EQ(agent.wait(std::chrono::seconds(5)).status, 0);
}

TEST(MainLoopStartUp, PortOptionReplacesAMissingPortTeam)
{
    ScriptedServer server;
    AgentProcess agent(kProgram, configWithout("PORT_TEAM", agentConfigIni(server.port(), kTries, kSleep)),
                       {"-p", std::to_string(server.port())});
    ASSERT_TRUE(server.waitForHandshake(milliseconds(5000))) << agent.outputSoFar();
    ASSERT_TRUE(agent.waitForOutput("Basic player connection successfully initialized.\n"));
    server.sendToAgent(bareWorldState(true, "time over"));
    AgentResult result = agent.wait(std::chrono::seconds(5));
    EXPECT_EQ(result.status, 0) << result.out;
}

// A name that no XML message can carry, from config.ini or from the command
// line, ends start-up with one line that names the key, before the connect
// request: the server running beside the agent receives nothing at all.
struct UncarriedNameCase {
    const char* label;
    std::string nickName;
    std::string teamName;
    std::vector<std::string> args;
    std::string out;
};

void PrintTo(const UncarriedNameCase& c, std::ostream* out) { *out << c.label; }

class UncarriedName : public ::testing::TestWithParam<UncarriedNameCase> {};

TEST_P(UncarriedName, EndsStartUpBeforeAnyDatagram)
{
    const UncarriedNameCase& c = GetParam();
    ScriptedServer server;
    AgentProcess agent(kProgram, agentConfigIni(server.port(), kTries, kSleep, 1, 1, c.nickName, c.teamName),
                       c.args);
    AgentResult result = agent.wait(std::chrono::seconds(5));
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    EXPECT_FALSE(server.nextDatagram(milliseconds(200)).has_value());
    EXPECT_EQ(server.receivedCount(), 0u);
}

const std::string kCannotCarry = ", so no message can carry it\n";
const std::string kTooLong = ": the parameters message would not fit one datagram\n";

INSTANTIATE_TEST_SUITE_P(
    MainLoopStartUp, UncarriedName,
    ::testing::Values(
        // "Muller" with u-umlaut, saved in Latin-1.
        UncarriedNameCase{"Latin1NickName",
                          "M\xFCller",
                          "testers",
                          {},
                          "The value of NICK_NAME is not UTF-8" + kCannotCarry},
        UncarriedNameCase{"ControlCharacterInTeamName",
                          "tester",
                          "red\x07team",
                          {},
                          "The value of TEAMNAME holds a control character other than tab, line feed and "
                          "carriage return" +
                              kCannotCarry},
        UncarriedNameCase{"NulInNickName",
                          std::string("a\0b", 3),
                          "testers",
                          {},
                          "The value of NICK_NAME holds a NUL byte" + kCannotCarry},
        UncarriedNameCase{"NonCharacterInTeamName",
                          "tester",
                          "\xEF\xBF\xBF",
                          {},
                          "The value of TEAMNAME holds U+FFFE or U+FFFF" + kCannotCarry},
        // The options replace the keys, and the key is what the line names.
        UncarriedNameCase{"NickNameOption",
                          "tester",
                          "testers",
                          {"-n", "esc\x1B[0m"},
                          "The value of NICK_NAME holds a control character other than tab, line feed and "
                          "carriage return" +
                              kCannotCarry},
        UncarriedNameCase{"TeamNameOption",
                          "tester",
                          "testers",
                          {"-t", "\xC0\xAF"},
                          "The value of TEAMNAME is not UTF-8" + kCannotCarry},
        // The nickname is read first.
        UncarriedNameCase{"NickNameBeforeTeamName",
                          "\x01",
                          "\xFF",
                          {},
                          "The value of NICK_NAME holds a control character other than tab, line feed and "
                          "carriage return" +
                              kCannotCarry},
        // Each '&' is written as "&amp;": 800 of them take 4000 bytes of the
        // 4096 that one datagram carries, 800 letters would fit.
        UncarriedNameCase{"EscapedNickNameTooLong",
                          std::string(800, '&'),
                          "testers",
                          {},
                          "The value of NICK_NAME is too long" + kTooLong},
        UncarriedNameCase{"TeamNameTooLong",
                          "tester",
                          std::string(3950, 't'),
                          {},
                          "The value of TEAMNAME is too long" + kTooLong},
        UncarriedNameCase{"NickNameOptionTooLong",
                          "tester",
                          "testers",
                          {"-n", std::string(4000, 'n')},
                          "The value of NICK_NAME is too long" + kTooLong},
        UncarriedNameCase{"TooLongOnlyTogether",
                          std::string(2000, 'n'),
                          std::string(2000, 't'),
                          {},
                          "The values of NICK_NAME and TEAMNAME are too long together" + kTooLong},
        UncarriedNameCase{"NickNameNamedWhenBothAreTooLong",
                          std::string(4000, 'n'),
                          std::string(4000, 't'),
                          {},
                          "The value of NICK_NAME is too long" + kTooLong}),
    [](const ::testing::TestParamInfo<UncarriedNameCase>& info) { return info.param.label; });

// The parameters datagram of rc id 1, vt id 1 and an empty team name with the
// nickname given as it is written, with its NUL.
std::string parametersDatagram(const std::string& writtenNickname)
{
    return "<parameters>\n\t<rc_id>1</rc_id>\n\t<vt_id>1</vt_id>\n\t<nickname>" + writtenNickname +
           "</nickname>\n\t<teamname/>\n\t<movement_mode>wheel_velocities</movement_mode>\n"
           "</parameters>" +
           '\0';
}

// The longest nickname that fits: its parameters fill the 4096 bytes of one
// datagram exactly, and the handshake completes. One character more, and
// start-up ends before any datagram. The nickname ends with an '&', so that
// its escape is counted in full.
TEST(MainLoopStartUp, LongestNameThatFitsOneDatagramCompletesTheHandshake)
{
    const std::size_t room = Connection::kPacketSize - parametersDatagram("").size();
    const std::string fits = std::string(room - 5, 'n') + "&";
    ScriptedServer server;
    AgentProcess agent(kProgram, agentConfigIni(server.port(), kTries, kSleep, 1, 1, fits, ""));
    ASSERT_TRUE(server.waitForHandshake(milliseconds(5000))) << agent.outputSoFar();
    EXPECT_EQ(server.agentParameters(), parametersDatagram(std::string(room - 5, 'n') + "&amp;"));
    EXPECT_EQ(server.agentParameters().size(), 4096u);
    server.sendToAgent(bareWorldState(true, "time over"));
    EXPECT_EQ(agent.wait(std::chrono::seconds(5)).status, 0);

    ScriptedServer silent;
    AgentProcess tooLong(kProgram, agentConfigIni(silent.port(), kTries, kSleep, 1, 1, "n" + fits, ""));
    const AgentResult result = tooLong.wait(std::chrono::seconds(5));
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.out, "The value of NICK_NAME is too long" + kTooLong);
    EXPECT_EQ(silent.receivedCount(), 0u);
}

// Every character that XML carries goes out as it was configured, markup
// characters escaped: several bytes of UTF-8, blanks, a tab, and what looks
// like markup or a reference.
TEST(MainLoopStartUp, NamesThatXmlCarriesGoOutAsConfigured)
{
    ScriptedServer server;
    AgentProcess agent(kProgram, agentConfigIni(server.port(), kTries, kSleep, 7, 9,
                                                " Jos\xC3\xA9 \xF0\x9F\xA4\x96\t\x7F", "<b>&amp;</b> ]]>"));
    ASSERT_TRUE(server.waitForHandshake(milliseconds(5000))) << agent.outputSoFar();
    EXPECT_EQ(server.agentParameters(),
              std::string("<parameters>\n\t<rc_id>9</rc_id>\n\t<vt_id>7</vt_id>\n"
                          "\t<nickname> Jos\xC3\xA9 \xF0\x9F\xA4\x96\t\x7F</nickname>\n"
                          "\t<teamname>&lt;b&gt;&amp;amp;&lt;/b&gt; ]]&gt;</teamname>\n"
                          "\t<movement_mode>wheel_velocities</movement_mode>\n"
                          "</parameters>") +
                  '\0');
    server.sendToAgent(bareWorldState(true, "time over"));
    EXPECT_EQ(agent.wait(std::chrono::seconds(5)).status, 0);
}

// Start-up errors before any datagram: no server is needed.
struct ConfigCase {
    const char* label;
    std::optional<std::string> config;
    std::vector<std::string> args;
    std::string out;
    std::string err;
};

// The config.ini for port 3000 with the given keys set to other values.
std::string configWith(const std::vector<std::pair<std::string, std::string>>& values)
{
    std::string config = agentConfigIni(3000);
    for (const auto& [key, value] : values) {
        const std::size_t at = config.find(key + "=");
        config.replace(at, config.find('\n', at) - at, key + "=" + value);
    }
    return config;
}

void PrintTo(const ConfigCase& c, std::ostream* out) { *out << c.label; }

class StartUpError : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(StartUpError, PrintsItsLinesAndEndsWith255)
{
    const ConfigCase& c = GetParam();
    AgentProcess agent(kProgram, c.config, c.args);
    AgentResult result = agent.wait(std::chrono::seconds(5));
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    MainLoop, StartUpError,
    ::testing::Values(
        ConfigCase{"NoConfigFile",
                   std::nullopt,
                   {},
                   "Error reading property file\nCould not read properties file\n",
                   ""},
        ConfigCase{"LineWithoutEquals",
                   agentConfigIni(3000) + "LOG_LEVEL\n",
                   {},
                   "Error in property format: std::exception\nCould not read properties file\n",
                   ""},
        ConfigCase{"LineWithEmptyKey",
                   "=1\n" + agentConfigIni(3000),
                   {},
                   "Error in property format: std::exception\nCould not read properties file\n",
                   ""},
        ConfigCase{"Help", agentConfigIni(3000), {"-help"}, kUsage, ""},
        ConfigCase{"HelpWithoutConfigFile",
                   std::nullopt,
                   {"-help"},
                   "Error reading property file\nCould not read properties file\n",
                   ""},
        ConfigCase{"OneArgument", agentConfigIni(3000), {"-p"}, "Invalid argument list\n", ""},
        ConfigCase{"MissingValue",
                   agentConfigIni(3000),
                   {"-p", "4000", "-n"},
                   "Missing argument for value -n\n",
                   ""},
        ConfigCase{"PortNotAnInteger",
                   agentConfigIni(3000),
                   {"-p", "abc"},
                   "Invalid argument exception: Error converting abc to i\n",
                   ""},
        ConfigCase{"UnknownOption", agentConfigIni(3000), {"-x", "1"}, "", "Error bad argument \"-x\"\n"},
        ConfigCase{"MissingPortTeam", configWithout("PORT_TEAM"), {}, "Error converting  to i\n", ""},
        ConfigCase{"PortTeamNotAnInteger",
                   configWith({{"PORT_TEAM", "team"}}),
                   {},
                   "Error converting team to i\n",
                   ""},
        ConfigCase{"MissingVtId", configWithout("VT_ID"), {}, "Error converting  to i\n", ""},
        ConfigCase{"RcIdNotAnInteger", configWith({{"RC_ID", "x1"}}), {}, "Error converting x1 to i\n", ""},
        ConfigCase{"MissingTries", configWithout("TRIES"), {}, "Error converting  to i\n", ""},
        ConfigCase{"SleepTooLarge",
                   configWith({{"SLEEP", "2147483648"}}),
                   {},
                   "Error converting 2147483648 to i\n",
                   ""},
        // With several bad keys the first one read names the error: the
        // command line, then PORT_TEAM, VT_ID, RC_ID, TRIES and SLEEP.
        ConfigCase{"CommandLineBeforeAnyKey",
                   configWith({{"PORT_TEAM", "p"}}),
                   {"-x", "1"},
                   "",
                   "Error bad argument \"-x\"\n"},
        ConfigCase{"HelpBeforeAnyKey", configWith({{"PORT_TEAM", "p"}}), {"-help"}, kUsage, ""},
        ConfigCase{"PortTeamBeforeVtId",
                   configWith({{"VT_ID", "v"}, {"PORT_TEAM", "p"}}),
                   {},
                   "Error converting p to i\n",
                   ""},
        ConfigCase{"VtIdBeforeRcId",
                   configWith({{"RC_ID", "r"}, {"VT_ID", "v"}}),
                   {},
                   "Error converting v to i\n",
                   ""},
        ConfigCase{"RcIdBeforeTries",
                   configWith({{"TRIES", "t"}, {"RC_ID", "r"}}),
                   {},
                   "Error converting r to i\n",
                   ""},
        ConfigCase{"TriesBeforeSleep",
                   configWith({{"SLEEP", "s"}, {"TRIES", "t"}}),
                   {},
                   "Error converting t to i\n",
                   ""}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return info.param.label; });

}  // namespace
