// The world model's update cycle and primitive queries, and the field-size
// extremes it carries for the whole run.
//
// The size estimates keep their extremes in function-level statics, one set
// per process: only the field-size tests at the end of this file measure the
// field, and as every case runs in a process of its own, each of them starts
// with no extremes and holds those of the fields it measures itself.

#include <sys/time.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Agent.h"
#include "AgentList.h"
#include "ClientException.h"
#include "Connection.h"
#include "OutputCapture.h"
#include "SceneBuilder.h"
#include "ScriptedServer.h"
#include "WorldData.h"

namespace {

const double kWidth = 3000;
const double kLength = 4000;
const double kGoalWidth = 1000;

// The message of the ClientException that body throws, or a note that it threw none.
template <typename Body>
std::string failureOf(Body body)
{
    try {
        body();
    } catch (const ClientException& e) {
        return e.what();
    }
    return "(no ClientException)";
}

SceneBuilder scene(hyTeam team = TEAM_YELLOW) { return SceneBuilder(kWidth, kLength, kGoalWidth, team); }

bool sameVector(vector_t a, vector_t b) { return a.length == b.length && a.angle == b.angle; }

}  // namespace

// ---------------------------------------------------------------------------
// Reading one datagram

TEST(ReadDatagram, WellFormedMessageReplacesTheHeldOne)
{
    WorldData world(0, 1, TEAM_YELLOW);
    std::string out = outputOf([&] {
        EXPECT_TRUE(loadScene(
            world, scene().me(3, {0, 0}, 90).time(12.5).playMode("warn ending").teammate(2, {0, 500})));
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(world.ax_time(), 12.5);
    EXPECT_EQ(world.hyPlayMode(), "warn ending");
    EXPECT_EQ(world.ax_my_id(), 3);
    EXPECT_EQ(world.hy_number_found_teammates(), 1);

    // Nothing of the previous message survives: no robots, no flags.
    ASSERT_TRUE(loadScene(
        world, "<worldData><time>13</time><agent_id>4</agent_id><status>found</status></worldData>"));
    EXPECT_EQ(world.ax_time(), 13);
    EXPECT_EQ(world.ax_my_id(), 4);
    EXPECT_EQ(world.hy_number_found_teammates(), 0);
    EXPECT_EQ(failureOf([&] { world.hyMiddleField(); }), "Logic error in flag request");
}

// A datagram that is not XML at all (nor UTF-8, which XML text must be) is a
// message that did not read: it is reported, and the pass ends as for any
// unreadable message, rather than leaving an empty world in which the robot
// would think itself lost.
TEST(ReadDatagram, TextThatIsNotXmlDoesNotRead)
{
    const std::vector<std::string> texts = {"",
                                            "not xml",
                                            "<worldData><time>1</time>",
                                            std::string("\0", 1),
                                            "<worldData></wrong>",
                                            "<worldData>\xED\xB3\xBF</worldData>"};
    for (const std::string& text : texts) {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(world, scene()));
        bool read = true;
        std::string out = outputOf([&] { read = world.readDatagram(text); });
        EXPECT_FALSE(read) << text;
        EXPECT_EQ(out, "Error processing XML data\n") << text;
    }
}

// A server that declares Latin-1 may send a name with an accent as one byte,
// which is no UTF-8: its world state reads all the same. Undeclared, the same
// byte makes the datagram no XML.
TEST(ReadDatagram, WorldStateDeclaredLatin1Reads)
{
    std::string text = scene().me(1, {0, 0}, 90).opponent(6, {0, 300}).xml();
    const std::string plainName = "<nickname>me</nickname>";
    ASSERT_NE(text.find(plainName), std::string::npos);
    text.replace(text.find(plainName), plainName.size(), "<nickname>Jos\xE9</nickname>");
    WorldData world(0, 1, TEAM_YELLOW);
    bool read = false;
    std::string out = outputOf(
        [&] { read = world.readDatagram("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + text); });
    EXPECT_TRUE(read);
    EXPECT_EQ(out, "");
    EXPECT_FALSE(world.ax_i_am_lost());
    EXPECT_TRUE(world.ax_is_game_on());
    EXPECT_EQ(world.hy_number_found_opponents(), 1);

    out = outputOf([&] { read = world.readDatagram(text); });
    EXPECT_FALSE(read);
    EXPECT_EQ(out, "Error processing XML data\n");
}

TEST(ReadDatagram, UnknownLeafEndsTheRead)
{
    WorldData world(0, 1, TEAM_YELLOW);
    bool read = true;
    std::string out = outputOf([&] {
        read = world.readDatagram(
            "<worldData><time>7</time><agent_id>2</agent_id><weather>rain</weather>"
            "<status>found</status></worldData>");
    });
    EXPECT_FALSE(read);
    EXPECT_EQ(out,
              "Some error occurred while trying to read message received by server.\n"
              "Error processing XML data\n");
    // Filled as far as the reader got, on a fresh message: the own entry was
    // never built.
    EXPECT_EQ(world.ax_time(), 7);
    EXPECT_TRUE(world.ax_i_am_lost());
}

// A datagram that does not read still replaces the held message: nothing that
// the previous message's queries found answers for it.
TEST(ReadDatagram, MessageThatDoesNotReadKeepsNothingOfThePreviousOne)
{
    const std::vector<std::string> texts = {
        "<worldData><time>7</time><agent_id>2</agent_id><weather>rain</weather></worldData>", "not xml"};
    for (const std::string& text : texts) {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(world, scene().me(1, {0, 0}, 90).teammate(2, {0, 700}).opponent(6, {0, 300})));
        EXPECT_EQ(world.hy_number_found_teammates(), 1);
        EXPECT_EQ(world.hy_number_found_opponents(), 1);
        EXPECT_EQ(world.ax_teammate(2).length, 700);
        EXPECT_GT(world.hyTopCenter().length, 0);

        bool read = true;
        outputOf([&] { read = world.readDatagram(text); });
        ASSERT_FALSE(read) << text;
        EXPECT_EQ(world.hy_number_found_teammates(), 0) << text;
        EXPECT_EQ(world.hy_number_found_opponents(), 0) << text;
        EXPECT_EQ(failureOf([&] { world.ax_teammate(2); }), "Requested uid 2 was not found") << text;
        EXPECT_EQ(failureOf([&] { world.hyTopCenter(); }), "Logic error in flag request") << text;
    }
}

// ---------------------------------------------------------------------------
// The update cycle

TEST(UpdateAll, ZeroTriesReportsAtOnceWithoutPolling)
{
    // No connection is set: a poll would crash, a sleep would take a second.
    WorldData world(1000000, 0, TEAM_BLUE);
    auto start = std::chrono::steady_clock::now();
    bool updated = true;
    std::string out = outputOf([&] { updated = world.updateAll(); });
    EXPECT_FALSE(updated);
    EXPECT_EQ(out, "updated false\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

// usleep takes an unsigned count, in which a sleep of -1 would be about 71
// minutes after each empty poll. An interval timer interrupts any sleep each
// second, so that such a fault fails the test instead of hanging it. Nothing
// sends to the link and no other thread runs to take the signal.
TEST(UpdateAll, NegativeSleepDoesNotSleep)
{
    Connection connection;
    ASSERT_TRUE(connection.Init("127.0.0.1", 9));
    WorldData world(-1, 2, TEAM_YELLOW);
    world.setConnection(&connection);

    struct sigaction wake {};
    wake.sa_handler = [](int) {};
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGALRM, &wake, &previous), 0);
    itimerval everySecond{{1, 0}, {1, 0}};
    ASSERT_EQ(setitimer(ITIMER_REAL, &everySecond, nullptr), 0);

    auto start = std::chrono::steady_clock::now();
    bool updated = true;
    std::string out = outputOf([&] { updated = world.updateAll(); });
    auto elapsed = std::chrono::steady_clock::now() - start;

    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &previous, nullptr);
    EXPECT_FALSE(updated);
    EXPECT_EQ(out, "updated false\n");
    EXPECT_LT(elapsed, std::chrono::milliseconds(500));
}

namespace {

// A server on 127.0.0.1 that sends world states to a Connection of our own.
class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ServerScript script;
        script.answer = false;
        server = std::make_unique<ScriptedServer>(script);
        ASSERT_TRUE(connection.Init("127.0.0.1", server->port()));
        // The server learns where the agent is from its first datagram.
        ASSERT_TRUE(connection.Send("hello"));
        ASSERT_TRUE(server->nextDatagram(std::chrono::milliseconds(2000)).has_value());
    }

    void sendAndSettle(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts)
            ASSERT_TRUE(server->sendToAgent(text));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    std::unique_ptr<ScriptedServer> server;
    Connection connection;
};

}  // namespace

TEST_F(LinkFixture, OnlyTheNewestOfSeveralWaitingDatagramsIsRead)
{
    WorldData world(1000, 5, TEAM_YELLOW);
    world.setConnection(&connection);
    sendAndSettle({scene().time(1).xml(), scene().time(2).xml(), scene().time(3).xml()});
    bool updated = false;
    std::string out = outputOf([&] { updated = world.updateAll(); });
    EXPECT_TRUE(updated);
    EXPECT_EQ(out, "");
    EXPECT_EQ(world.ax_time(), 3);
    // None was left behind: the next update finds nothing.
    out = outputOf([&] { updated = world.updateAll(); });
    EXPECT_FALSE(updated);
    EXPECT_EQ(out, "updated false\n");
    EXPECT_EQ(world.ax_time(), 3);  // an empty update leaves the message alone
}

TEST_F(LinkFixture, EmptyPollsSleepAfterEachTryThenReport)
{
    WorldData world(20000, 3, TEAM_YELLOW);  // 3 polls, 20 ms after each
    world.setConnection(&connection);
    auto start = std::chrono::steady_clock::now();
    bool updated = true;
    std::string out = outputOf([&] { updated = world.updateAll(); });
    EXPECT_FALSE(updated);
    EXPECT_EQ(out, "updated false\n");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
}

TEST_F(LinkFixture, NegativeTriesPollUntilADatagramComes)
{
    WorldData world(1000, -1, TEAM_YELLOW);
    world.setConnection(&connection);
    std::thread late([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server->sendToAgent(scene().time(9).xml());
    });
    bool updated = world.updateAll();
    late.join();
    EXPECT_TRUE(updated);
    EXPECT_EQ(world.ax_time(), 9);
}

TEST_F(LinkFixture, DatagramThatIsNotXmlFailsTheUpdate)
{
    WorldData world(1000, 5, TEAM_YELLOW);
    world.setConnection(&connection);
    sendAndSettle({"<worldData><time>4"});
    bool updated = true;
    std::string out = outputOf([&] { updated = world.updateAll(); });
    EXPECT_FALSE(updated);
    EXPECT_EQ(out, "Error processing XML data\n");
}

// ---------------------------------------------------------------------------
// Message queries

TEST(MessageQueries, GameIsOnOnlyForTheExactPlayModes)
{
    const struct {
        const char* mode;
        bool on;
    } cases[] = {{"play on", true},   {"warn ending", true}, {"Play on", false},  {"play on ", false},
                 {" play on", false}, {"time over", false},  {"kick off", false}, {"", false}};
    WorldData world(0, 1, TEAM_YELLOW);
    for (const auto& c : cases) {
        ASSERT_TRUE(loadScene(world, scene().playMode(c.mode)));
        EXPECT_EQ(world.hyPlayMode(), c.mode);
        EXPECT_EQ(world.ax_is_game_on(), c.on) << "'" << c.mode << "'";
    }
}

TEST(MessageQueries, BallIsTheMessageBallWidened)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world,
                          "<worldData><agent_id>1</agent_id><status>found</status>"
                          "<ball><dist>812</dist><angle>-45.5</angle></ball></worldData>"));
    vector_t ball = world.ax_ball();
    EXPECT_EQ(ball.length, 812.0);
    EXPECT_EQ(ball.angle, static_cast<double>(static_cast<float>(toRadians(-45.5))));
}

TEST(MessageQueries, LostRobotQueriesFail)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene().lost().ball({0, 300}).teammate(2, {0, 500}).opponent(7, {0, 600})));
    EXPECT_TRUE(world.ax_i_am_lost());
    EXPECT_EQ(failureOf([&] { world.ax_ball(); }), "World::ax_ball() request on lost agent");
    EXPECT_EQ(failureOf([&] { world.ax_closest_teammate_to_ball(); }),
              "World::ax_ball() request on lost agent");
    EXPECT_EQ(failureOf([&] { world.ax_closest_opponent_to_ball(); }),
              "World::ax_ball() request on lost agent");
    EXPECT_EQ(failureOf([&] { world.ax_closest_player(); }),
              "World::ax_closest_player() request when agent is lost");
    EXPECT_EQ(failureOf([&] { world.ax_me(); }), "Position request on not found client");
    EXPECT_FALSE(world.ax_teammate_is_found(1));
}

// ---------------------------------------------------------------------------
// Flags

TEST(Flags, EachWrapperAsksForItsOwnFlag)
{
    const struct {
        vector_t (WorldData::*query)();
        const char* id;
    } cases[] = {
        {&WorldData::hyTopLeftPole, "top_left_pole"},
        {&WorldData::hyBottomLeftPole, "bottom_left_pole"},
        {&WorldData::hyTopRightPole, "top_right_pole"},
        {&WorldData::hyBottomRightPole, "bottom_right_pole"},
        {&WorldData::hyTopLeftCorner, "top_left_corner"},
        {&WorldData::hyBottomLeftCorner, "bottom_left_corner"},
        {&WorldData::hyTopRightCorner, "top_right_corner"},
        {&WorldData::hyBottomRightCorner, "bottom_right_corner"},
        {&WorldData::hyTopLeftGoalArea, "top_left_goal"},
        {&WorldData::hyBottomLeftGoalArea, "bottom_left_goal"},
        {&WorldData::hyTopRightGoalArea, "top_right_goal"},
        {&WorldData::hyBottomRightGoalArea, "bottom_right_goal"},
        {&WorldData::hyTopLeftSmallArea, "top_left_small_area"},
        {&WorldData::hyBottomLeftSmallArea, "bottom_left_small_area"},
        {&WorldData::hyTopRightSmallArea, "top_right_small_area"},
        {&WorldData::hyBottomRightSmallArea, "bottom_right_small_area"},
        {&WorldData::hyTopCenter, "top_center"},
        {&WorldData::hyMiddleField, "middle_center"},
        {&WorldData::hyBottomCenter, "bottom_center"},
    };
    // Each flag gets a measurement of its own, so that a wrapper asking for
    // another flag cannot pass.
    SceneBuilder s = scene();
    for (std::size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k)
        s.flag(cases[k].id, 1000 + 10 * k, 5.0 * k - 40);
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, s));
    double length = 1000;
    double degrees = -40;
    for (const auto& c : cases) {
        vector_t v = (world.*c.query)();
        EXPECT_EQ(v.length, length) << c.id;
        EXPECT_NEAR(v.angle, toRadians(degrees), 1e-6) << c.id;
        EXPECT_TRUE(sameVector(v, world.hyFlag(c.id))) << c.id;
        length += 10;
        degrees += 5;
    }
}

TEST(Flags, MissingFlagFails)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene().withoutFlag("top_center")));
    EXPECT_EQ(failureOf([&] { world.hyTopCenter(); }), "Logic error in flag request");
    EXPECT_EQ(failureOf([&] { world.hyFlag("no_such_flag"); }), "Logic error in flag request");
}

// Each message has its own flags: one that a message lacks fails at every
// call, whatever an earlier message held, and reads again when the next
// message brings it back.
TEST(Flags, EachMessageHasItsOwnFlags)
{
    const struct {
        bool present;
        double distance;  // mm
        double degrees;
        // clang-format off
    } messages[] = {
        {true, 1000, 10}, {true, 2000, -20}, {false, 0, 0}, {true, 1500, 30}, {false, 0, 0}, {false, 0, 0},
        {true, 1000, 10},
    };
    // clang-format on
    WorldData world(0, 1, TEAM_YELLOW);
    for (const auto& m : messages) {
        SceneBuilder s = scene();
        if (m.present)
            s.flag("top_center", m.distance, m.degrees);
        else
            s.withoutFlag("top_center");
        ASSERT_TRUE(loadScene(world, s));
        for (int call = 0; call < 2; ++call) {
            if (!m.present) {
                EXPECT_EQ(failureOf([&] { world.hyTopCenter(); }), "Logic error in flag request");
                EXPECT_EQ(failureOf([&] { world.hyFlag("top_center"); }), "Logic error in flag request");
                continue;
            }
            vector_t v = world.hyTopCenter();
            EXPECT_EQ(v.length, m.distance);
            EXPECT_NEAR(v.angle, toRadians(m.degrees), 1e-6);
            EXPECT_TRUE(sameVector(v, world.hyFlag("top_center")));
        }
    }
}

TEST(Flags, TeamRoleFlagsFollowTheColour)
{
    const struct {
        vector_t (WorldData::*query)();
        const char* blue;
        const char* other;
    } cases[] = {
        {&WorldData::ax_mygoal_pole1, "bottom_right_pole", "top_left_pole"},
        {&WorldData::ax_mygoal_pole2, "top_right_pole", "bottom_left_pole"},
        {&WorldData::ax_opgoal_pole1, "bottom_left_pole", "top_right_pole"},
        {&WorldData::ax_opgoal_pole2, "top_left_pole", "bottom_right_pole"},
        {&WorldData::ax_mycorner_flag1, "bottom_right_corner", "top_left_corner"},
        {&WorldData::ax_mycorner_flag2, "top_right_corner", "bottom_left_corner"},
        {&WorldData::ax_opcorner_flag1, "bottom_left_corner", "top_right_corner"},
        {&WorldData::ax_opcorner_flag2, "top_left_corner", "bottom_right_corner"},
    };
    // A colour value that is neither blue nor yellow takes the yellow mapping.
    const hyTeam colours[] = {TEAM_BLUE, TEAM_YELLOW, static_cast<hyTeam>(3)};
    for (hyTeam colour : colours) {
        SceneBuilder s = scene(colour);
        int k = 0;
        for (const std::string& id : SceneBuilder::flagIds())
            s.flag(id, 2000 + 10 * k++, 1);  // a distinct length per flag
        WorldData world(0, 1, colour);
        ASSERT_TRUE(loadScene(world, s));
        for (const auto& c : cases) {
            const char* id = colour == TEAM_BLUE ? c.blue : c.other;
            EXPECT_TRUE(sameVector((world.*c.query)(), world.hyFlag(id)))
                << "colour " << colour << ", " << id;
        }
    }
}

// ---------------------------------------------------------------------------
// Robots

TEST(Robots, OwnEntryAndLists)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene()
                                     .me(1, {0, 0}, 90)
                                     .teammate(0, {0, -1500})
                                     .teammate(3, {400, 0}, false)
                                     .teammate(2, {0, 700})
                                     .opponent(6, {0, 300})
                                     .opponent(8, {-200, 0}, false)
                                     .opponent(5, {0, 1200})));
    EXPECT_EQ(world.ax_my_id(), 1);
    EXPECT_FALSE(world.ax_i_am_lost());
    EXPECT_TRUE(sameVector(world.ax_me(), vector_t{0, 0}));

    // The robot itself is never among the teammates.
    EXPECT_EQ(world.hy_number_found_teammates(), 2);
    EXPECT_EQ(world.hy_number_found_opponents(), 2);
    EXPECT_EQ(world.hy_found_teammates(), (std::vector<int>{0, 2}));
    EXPECT_EQ(world.hy_found_opponents(), (std::vector<int>{6, 5}));
    EXPECT_EQ(world.hy_found_players(), (std::vector<int>{0, 2, 6, 5}));

    EXPECT_TRUE(world.ax_teammate_is_found(1));  // the own entry
    EXPECT_TRUE(world.ax_teammate_is_found(2));
    EXPECT_FALSE(world.ax_teammate_is_found(3));
    EXPECT_TRUE(world.ax_opponent_is_found(6));
    EXPECT_FALSE(world.ax_opponent_is_found(8));

    vector_t mate = world.ax_teammate(2);  // straight ahead
    EXPECT_EQ(mate.length, 700.0);
    EXPECT_EQ(mate.angle, 0.0);
    agentVector opponent = world.hy_agent(6);
    EXPECT_EQ(opponent.position.length, 300.0);
    EXPECT_EQ(world.hy_teammate_by_nickname("robot2"), 2);
}

// Each message has its own robots: what a query found in one message says
// nothing of the next.
TEST(Robots, EachMessageHasItsOwnRobots)
{
    const struct {
        const char* what;
        SceneBuilder scene;
        int foundTeammates;
        int foundOpponents;
        int closestTeammate;
        int closestOpponent;
        bool teammate2Listed;
        bool teammate2Found;
        double teammate2Length;  // mm
    } messages[] = {
        {"two teammates, one opponent",
         scene().me(1, {0, 0}, 90).teammate(2, {0, 700}).teammate(3, {0, 400}).opponent(6, {0, 300}), 2, 1, 3,
         6, true, true, 700},
        {"teammate 2 nearer, opponent 7",
         scene().me(1, {0, 0}, 90).teammate(2, {0, 200}).opponent(7, {0, 900}), 1, 1, 2, 7, true, true, 200},
        {"teammate 2 listed, not found",
         scene()
             .me(1, {0, 0}, 90)
             .teammate(2, {0, 200}, false)
             .teammate(4, {0, 800})
             .opponent(6, {0, 300}, false),
         1, 0, 4, -1, true, false, 0},
        {"teammate 2 not listed", scene().me(1, {0, 0}, 90).teammate(3, {0, 500}), 1, 0, 3, -1, false, false,
         0},
        {"nobody", scene().me(1, {0, 0}, 90), 0, 0, -1, -1, false, false, 0},
        {"teammate 2 back", scene().me(1, {0, 0}, 90).teammate(2, {0, 600}).opponent(6, {0, 300}), 1, 1, 2, 6,
         true, true, 600},
    };
    WorldData world(0, 1, TEAM_YELLOW);
    for (const auto& m : messages) {
        ASSERT_TRUE(loadScene(world, m.scene));
        for (int call = 0; call < 2; ++call) {
            EXPECT_EQ(world.hy_number_found_teammates(), m.foundTeammates) << m.what;
            EXPECT_EQ(world.hy_number_found_opponents(), m.foundOpponents) << m.what;
            EXPECT_EQ(world.ax_closest_teammate_to(world.ax_me()), m.closestTeammate) << m.what;
            EXPECT_EQ(world.ax_closest_opponent_to(world.ax_me()), m.closestOpponent) << m.what;
            if (!m.teammate2Listed) {
                EXPECT_EQ(failureOf([&] { world.ax_teammate_is_found(2); }), "Requested uid 2 was not found")
                    << m.what;
                EXPECT_EQ(failureOf([&] { world.ax_teammate(2); }), "Requested uid 2 was not found")
                    << m.what;
            } else if (!m.teammate2Found) {
                EXPECT_FALSE(world.ax_teammate_is_found(2)) << m.what;
                EXPECT_EQ(failureOf([&] { world.ax_teammate(2); }), "Position request on not found client")
                    << m.what;
            } else {
                EXPECT_TRUE(world.ax_teammate_is_found(2)) << m.what;
                EXPECT_EQ(world.ax_teammate(2).length, m.teammate2Length) << m.what;
            }
        }
    }
}

TEST(Robots, LookUpFailures)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(
        world, scene().me(1, {0, 0}, 90).teammate(3, {400, 0}, false).opponent(8, {0, 500}, false)));
    const struct {
        const char* what;
        std::string (*call)(WorldData&);
        const char* message;
    } cases[] = {
        {"own uid as teammate", [](WorldData& w) { return failureOf([&] { w.ax_teammate(1); }); },
         "Requested uid 1 was not found"},
        {"unknown teammate", [](WorldData& w) { return failureOf([&] { w.ax_teammate(4); }); },
         "Requested uid 4 was not found"},
        {"teammate not found", [](WorldData& w) { return failureOf([&] { w.ax_teammate(3); }); },
         "Position request on not found client"},
        {"opponent not found", [](WorldData& w) { return failureOf([&] { w.ax_opponent(8); }); },
         "Position request on not found client"},
        {"own uid as opponent", [](WorldData& w) { return failureOf([&] { w.ax_opponent_is_found(1); }); },
         "Requested uid 1 was not found"},
        {"agent not found", [](WorldData& w) { return failureOf([&] { w.hy_agent(3); }); },
         "Requested uid 3 was not found"},
        {"nickname", [](WorldData& w) { return failureOf([&] { w.hy_teammate_by_nickname("nobody"); }); },
         "Requested nickname nobody don't exist"},
        {"closest to a lost teammate",
         [](WorldData& w) { return failureOf([&] { w.ax_closest_opponent_to_teammate(3); }); },
         "Position request on not found client"},
        {"closest to the own uid",
         [](WorldData& w) { return failureOf([&] { w.ax_closest_teammate_to_teammate(1); }); },
         "Requested uid 1 was not found"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.call(world), c.message) << c.what;
}

// ---------------------------------------------------------------------------
// Closest robot

namespace {

AgentList teammatesAt(const std::vector<double>& distances)
{
    AgentList list;
    int uid = 1;
    for (double distance : distances) {
        agentVector position;
        position.position = vector_t{distance, 0};
        list.push_back(Agent(side_TEAMMATE, uid++, "", position));
    }
    return list;
}

}  // namespace

TEST(ClosestInList, RunningMinimumIsAWholeNumber)
{
    const struct {
        std::vector<double> distances;
        int closest;  // uid, from 1 in list order
    } cases[] = {
        {{10.7, 10.2}, 1},  // 10.2 is not below the whole 10
        {{10.7, 9.9}, 2},
        {{10.2, 10.7}, 1},
        {{10, 10}, 1},  // the same whole mm: the first stays
        {{25, 12.5, 12.9, 12.1}, 2},
        {{25, 12.5, 11.99, 11.5}, 3},
        {{3e9, 5e9}, 1},   // beyond an int: the first still holds
        {{3e9, 2500}, 2},  // and any measurable distance displaces it
        {{7}, 1},
    };
    WorldData world(0, 1, TEAM_YELLOW);
    for (const auto& c : cases) {
        AgentList list = teammatesAt(c.distances);
        vector_t origin{0, 0};
        EXPECT_EQ(world.ClosestInList(origin, list), c.closest)
            << c.distances.front() << ", " << c.distances[1 % c.distances.size()];
    }
    AgentList empty;
    vector_t origin{0, 0};
    EXPECT_EQ(world.ClosestInList(origin, empty), -1);
}

TEST(ClosestInList, DistanceIsBetweenTheTwoPolarPoints)
{
    // The point lies 100 mm to the right; a robot 90 mm to the right is nearer
    // than one 30 mm ahead.
    WorldData world(0, 1, TEAM_YELLOW);
    AgentList list;
    agentVector ahead;
    ahead.position = vector_t{30, 0};
    agentVector right;
    right.position = vector_t{90, kPi / 2};
    list.push_back(Agent(side_OPPONENT, 6, "", ahead));
    list.push_back(Agent(side_OPPONENT, 7, "", right));
    vector_t point{100, kPi / 2};
    EXPECT_EQ(world.ClosestInList(point, list), 7);
}

TEST(Closest, QueriesPickAmongTheFoundRobots)
{
    WorldData world(0, 1, TEAM_YELLOW);
    // The robot at the centre facing +y: ahead is +y, its right is +x.
    ASSERT_TRUE(loadScene(world, scene()
                                     .me(1, {0, 0}, 90)
                                     .ball({0, 400})
                                     .teammate(2, {0, 300}, false)  // nearest to the ball, but not found
                                     .teammate(3, {0, 800})
                                     .teammate(4, {600, 0})
                                     .opponent(6, {0, 500})
                                     .opponent(7, {-300, 0})));
    EXPECT_EQ(world.ax_closest_teammate_to_ball(), 3);
    EXPECT_EQ(world.ax_closest_opponent_to_ball(), 6);
    EXPECT_EQ(world.ax_closest_teammate_to(vector_t{500, kPi / 2}), 4);
    EXPECT_EQ(world.ax_closest_opponent_to(vector_t{500, -kPi / 2}), 7);
    EXPECT_EQ(world.ax_closest_teammate_to_opponent(7), 3);  // 854 mm against 900
    EXPECT_EQ(world.ax_closest_opponent_to_teammate(3), 6);
    EXPECT_EQ(world.ax_closest_teammate_to_teammate(4), 4);  // itself, at distance 0
    EXPECT_EQ(world.ax_closest_opponent_to_opponent(7), 7);

    vector_t nearest = world.ax_closest_player();  // opponent 7, 300 mm to the left
    EXPECT_EQ(nearest.length, 300.0);
    EXPECT_NEAR(nearest.angle, -kPi / 2, 1e-12);
}

// The closest robot is sought for each point of its own, by length and angle
// alike, and anew in every message, even one with the very text of an
// earlier one.
TEST(Closest, EachPointAndEachMessageHaveTheirOwnClosest)
{
    // The robot at the centre facing +y: ahead is +y, its right is +x.
    const std::string first = scene()
                                  .me(1, {0, 0}, 90)
                                  .teammate(3, {500, 0})
                                  .teammate(4, {-500, 0})
                                  .opponent(6, {0, 400})
                                  .opponent(7, {0, -400})
                                  .xml();
    const std::string swapped = scene()
                                    .me(1, {0, 0}, 90)
                                    .teammate(3, {-500, 0})
                                    .teammate(4, {500, 0})
                                    .opponent(6, {0, -400})
                                    .opponent(7, {0, 400})
                                    .xml();
    const vector_t right{400, kPi / 2};
    const vector_t left{400, -kPi / 2};
    const vector_t ahead{300, 0};
    const vector_t behind{300, kPi};
    const struct {
        const std::string* message;
        int teammateRight, teammateLeft, opponentAhead, opponentBehind;
    } messages[] = {{&first, 3, 4, 6, 7}, {&swapped, 4, 3, 7, 6}, {&first, 3, 4, 6, 7}};
    WorldData world(0, 1, TEAM_YELLOW);
    int number = 0;
    for (const auto& m : messages) {
        ++number;
        ASSERT_TRUE(loadScene(world, *m.message));
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(world.ax_closest_teammate_to(right), m.teammateRight) << "message " << number;
            EXPECT_EQ(world.ax_closest_teammate_to(left), m.teammateLeft) << "message " << number;
            EXPECT_EQ(world.ax_closest_opponent_to(ahead), m.opponentAhead) << "message " << number;
            EXPECT_EQ(world.ax_closest_opponent_to(behind), m.opponentBehind) << "message " << number;
        }
    }
}

TEST(Closest, NobodyFound)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene().teammate(2, {0, 300}, false).opponent(6, {0, 500}, false)));
    EXPECT_EQ(world.ax_closest_opponent_to(vector_t{100, 0}), -1);
    EXPECT_EQ(world.ax_closest_teammate_to_ball(), -1);
    EXPECT_TRUE(sameVector(world.ax_closest_player(), vector_t{0, 0}));
}

// ---------------------------------------------------------------------------
// Field size

namespace {

// A scene whose length, width and yellow goal width measure exactly the given
// values: one flag of each pair at the robot, the other straight ahead.
std::string measuredField(double length, double width, double goalWidth)
{
    return scene(TEAM_YELLOW)
        .flag("top_left_corner", 0, 0)
        .flag("top_right_corner", length, 0)
        .flag("bottom_left_corner", width, 0)
        .flag("top_left_pole", 0, 0)
        .flag("bottom_left_pole", goalWidth, 0)
        .xml();
}

// The uids that getClosestTeammateTo ranks first to fourth at every point of
// a 100 mm grid over a field of 6000 x 9000 mm, one character each.
std::string rankingsOf(WorldData& model)
{
    std::string ranks;
    for (int x = -3000; x <= 3000; x += 100) {
        for (int y = -4500; y <= 4500; y += 100) {
            for (int n = 1; n <= 4; ++n)
                ranks +=
                    static_cast<char>('0' + model.getClosestTeammateTo(cartesian_t{x * 1.0, y * 1.0}, n));
        }
    }
    return ranks;
}

}  // namespace

TEST(FieldSize, ExtremesLastTheWholeRun)
{
    WorldData world(0, 1, TEAM_YELLOW);

    // A missing pole fails the first goal-width call; the next call starts the extremes.
    ASSERT_TRUE(loadScene(world, scene().withoutFlag("top_left_pole")));
    EXPECT_EQ(failureOf([&] { world.getGoalWidth(0); }), "Logic error in flag request");

    ASSERT_TRUE(loadScene(world, measuredField(9000, 6000, 1000)));
    EXPECT_EQ(world.getFieldLength(0), 9000);  // the first measurement
    EXPECT_EQ(world.getFieldWidth(1), 6000);
    EXPECT_EQ(world.getGoalWidth(-1), 1000);

    ASSERT_TRUE(loadScene(world, measuredField(9010, 6020, 1010)));
    EXPECT_EQ(world.getFieldLength(0), 9005);
    EXPECT_EQ(world.getFieldWidth(0), 6010);
    EXPECT_EQ(world.getGoalWidth(0), 1005);

    ASSERT_TRUE(loadScene(world, measuredField(8990, 5990, 990)));
    EXPECT_EQ(world.getFieldLength(0), 9000);
    EXPECT_EQ(world.getFieldLength(1), 9010);
    EXPECT_EQ(world.getFieldLength(2), 8990);
    EXPECT_EQ(world.getFieldLength(-1), 8990);
    EXPECT_EQ(world.getFieldWidth(0), 6005);
    EXPECT_EQ(world.getFieldWidth(1), 6020);
    EXPECT_EQ(world.getFieldWidth(2), 5990);
    EXPECT_EQ(world.getGoalWidth(1), 1010);
    EXPECT_EQ(world.getGoalWidth(7), 990);

    // A measurement within the extremes changes nothing, and neither does a
    // new world model: the extremes belong to the run.
    WorldData other(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(other, measuredField(9004, 6000, 1000)));
    EXPECT_EQ(other.getFieldLength(0), 9000);
    EXPECT_EQ(other.getFieldLength(1), 9010);

    // Every call answers from the extremes as they stand then, even within one
    // message: world still holds 8990 when the other model's 9030 moves them.
    EXPECT_EQ(world.getFieldLength(0), 9000);
    ASSERT_TRUE(loadScene(other, measuredField(9030, 6000, 1000)));
    EXPECT_EQ(other.getFieldLength(0), 9010);
    EXPECT_EQ(world.getFieldLength(0), 9010);
    EXPECT_EQ(world.getFieldLength(1), 9030);

    // So does the corner placement behind the robot's position: placed again
    // in the same message after the extremes moved, the corners move with
    // them, to where a model that reads the message only now places them.
    const cartesian_t placedBefore = world.getMyGlobalPos(1);
    ASSERT_TRUE(loadScene(other, measuredField(9070, 6100, 1000)));
    EXPECT_EQ(other.getFieldLength(0), 9030);
    EXPECT_EQ(other.getFieldWidth(0), 6045);
    WorldData fresh(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(fresh, measuredField(8990, 5990, 990)));
    const cartesian_t placedAfter = world.getMyGlobalPos(1);
    const cartesian_t placedFresh = fresh.getMyGlobalPos(1);
    EXPECT_NE(placedAfter.x, placedBefore.x);
    EXPECT_EQ(placedAfter.x, placedFresh.x);
    EXPECT_EQ(placedAfter.y, placedFresh.y);

    // And the field players that getClosestTeammateTo ranks: the robot and
    // its teammates are placed from the moved corners, so a model that has
    // ranked in this message ranks every point as one that reads it only now.
    const std::string team = SceneBuilder(6000, 9000, 1000, TEAM_YELLOW)
                                 .me(2, {-700, -1500}, 60)
                                 .teammate(0, {0, -4300})
                                 .teammate(1, {-1500, -2500})
                                 .teammate(3, {400, 800})
                                 .teammate(4, {1600, 300})
                                 .xml();
    ASSERT_TRUE(loadScene(world, team));
    const std::string ranksBefore = rankingsOf(world);
    ASSERT_TRUE(loadScene(other, measuredField(9800, 6600, 1000)));
    EXPECT_EQ(other.getFieldLength(0), 9395);
    EXPECT_EQ(other.getFieldWidth(0), 6295);
    WorldData late(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(late, team));
    const std::string ranksAfter = rankingsOf(world);
    EXPECT_NE(ranksAfter, ranksBefore);
    EXPECT_EQ(ranksAfter, rankingsOf(late));
}

// What the world model works out from the field-size extremes follows them
// when another model moves them, in the message it has (the robot's pose in
// both colours' frames, the ball and the robots in the frame, a vector turned
// into it) and in a new message with the very text of the last one: a model
// that has answered before answers as one that reads the message only now.
TEST(FieldSize, FrameValuesFollowTheExtremesThatAnotherModelMoves)
{
    const std::string message = SceneBuilder(6000, 9000, 1000, TEAM_BLUE)
                                    .me(2, {-700, -1500}, 60)
                                    .ball({300, -900})
                                    .teammate(3, {400, 800})
                                    .opponent(8, {-1200, 200})
                                    .xml();
    struct Answers {
        cartesian_t own, other, ball, mate, opponent, ahead;
        double heading;
    };
    auto answersOf = [](WorldData& model) {
        Answers a;
        a.own = model.getMyGlobalPos(1);
        a.heading = model.getMyGlobalDir();
        a.other = model.getMyGlobalPos(0);
        a.ball = model.getGlobalPosOfBall();
        a.mate = model.getGlobalPosOfTeammate(3);
        a.opponent = model.getGlobalPosOfOpp(8);
        a.ahead = model.localPToGlobalC(vector_t{1000, 0});
        return a;
    };
    auto expectSame = [](const Answers& got, const Answers& expected, const char* when) {
        const std::pair<const char*, std::pair<cartesian_t, cartesian_t>> points[] = {
            {"own", {got.own, expected.own}},
            {"other", {got.other, expected.other}},
            {"ball", {got.ball, expected.ball}},
            {"mate", {got.mate, expected.mate}},
            {"opponent", {got.opponent, expected.opponent}},
            {"ahead", {got.ahead, expected.ahead}}};
        for (const auto& [what, pair] : points) {
            EXPECT_EQ(pair.first.x, pair.second.x) << what << ", " << when;
            EXPECT_EQ(pair.first.y, pair.second.y) << what << ", " << when;
        }
        EXPECT_EQ(got.heading, expected.heading) << when;
    };
    auto expectMoved = [](const Answers& now, const Answers& before, const char* when) {
        EXPECT_NE(now.own.x, before.own.x) << when;
        EXPECT_NE(now.other.x, before.other.x) << when;
        EXPECT_NE(now.ball.x, before.ball.x) << when;
        EXPECT_NE(now.mate.x, before.mate.x) << when;
        EXPECT_NE(now.opponent.x, before.opponent.x) << when;
        EXPECT_NE(now.ahead.x, before.ahead.x) << when;
        EXPECT_NE(now.heading, before.heading) << when;
    };

    WorldData world(0, 1, TEAM_BLUE);
    WorldData other(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, message));
    const Answers before = answersOf(world);

    // Larger than any field this case measured before: both largest
    // measurements move, and by little enough that the corners still give
    // the robot a heading (a model that never had one would keep 0).
    ASSERT_TRUE(loadScene(other, measuredField(10400, 7000, 1000)));
    other.getFieldLength(0);
    other.getFieldWidth(0);
    WorldData late(0, 1, TEAM_BLUE);
    ASSERT_TRUE(loadScene(late, message));
    const Answers moved = answersOf(world);
    expectMoved(moved, before, "in the same message");
    expectSame(moved, answersOf(late), "in the same message");

    ASSERT_TRUE(loadScene(other, measuredField(10800, 7400, 1000)));
    other.getFieldLength(0);
    other.getFieldWidth(0);
    ASSERT_TRUE(loadScene(world, message));
    WorldData later(0, 1, TEAM_BLUE);
    ASSERT_TRUE(loadScene(later, message));
    const Answers again = answersOf(world);
    expectMoved(again, moved, "in a message of the same text");
    expectSame(again, answersOf(later), "in a message of the same text");
}

// Each frame fact, asked for again in the same message after another model
// has moved an extreme, is worked out anew from the moved extremes: it is what
// a model that reads the message only then works out, and no longer the first
// answer. Each fact is the first thing asked after the move, so that no other
// query has begun the frame facts anew before it.
TEST(FieldSize, AFrameFactAskedAgainAfterAnExtremeMovedFollowsIt)
{
    const std::string message = SceneBuilder(6000, 9000, 1000, TEAM_BLUE)
                                    .me(2, {-700, -1500}, 60)
                                    .ball({300, -900})
                                    .teammate(0, {0, -4300})
                                    .teammate(1, {-1500, -2500})
                                    .teammate(3, {400, 800})
                                    .teammate(4, {1600, 300})
                                    .opponent(8, {-1200, 200})
                                    .xml();
    using Values = std::vector<double>;
    const struct {
        const char* fact;
        Values (*ask)(WorldData&);
    } facts[] = {
        {"position",
         [](WorldData& w) {
             return Values{w.getMyGlobalPos(1).x, w.getMyGlobalPos(1).y};
         }},
        {"position in the other colour's frame",
         [](WorldData& w) {
             return Values{w.getMyGlobalPos(0).x, w.getMyGlobalPos(0).y};
         }},
        {"heading", [](WorldData& w) { return Values{w.getMyGlobalDir()}; }},
        {"ball point",
         [](WorldData& w) {
             return Values{w.getGlobalPosOfBall().x, w.getGlobalPosOfBall().y};
         }},
        {"teammate point",
         [](WorldData& w) {
             return Values{w.getGlobalPosOfTeammate(3).x, w.getGlobalPosOfTeammate(3).y};
         }},
        {"opponent point",
         [](WorldData& w) {
             return Values{w.getGlobalPosOfOpp(8).x, w.getGlobalPosOfOpp(8).y};
         }},
        {"field players ranking",
         [](WorldData& w) {
             const std::string ranks = rankingsOf(w);
             return Values(ranks.begin(), ranks.end());
         }},
    };
    // Longer than any field this case measured before, and longer at each
    // fact, so that the largest length moves every time.
    double longer = 11000;
    for (const auto& f : facts) {
        WorldData world(0, 1, TEAM_BLUE);
        ASSERT_TRUE(loadScene(world, message));
        const Values first = f.ask(world);

        WorldData other(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(other, measuredField(longer, 6000, 1000)));
        other.getFieldLength(0);
        ASSERT_EQ(other.getFieldLength(1), longer);
        longer += 500;

        const Values again = f.ask(world);
        WorldData fresh(0, 1, TEAM_BLUE);
        ASSERT_TRUE(loadScene(fresh, message));
        EXPECT_EQ(again, f.ask(fresh)) << f.fact;
        EXPECT_NE(again, first) << f.fact;
    }
}
