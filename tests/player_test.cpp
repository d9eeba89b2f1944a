// The player's pending command: the setters, the fixed wheel pairs, the
// ball-in-reach test and the one datagram a pass sends.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "BasicPlayer.h"
#include "Connection.h"
#include "SkillCheck.h"
#include "XMLSerializer.h"

using namespace skillcheck;

namespace {

TEST(Player, FixedWheelPairs)
{
    // There are two member-pointer shapes: the fixed turns and curves take no argument, and the
    // numbered curves take a back flag. Each case fills exactly one of the two and leaves the
    // other null.
    typedef void (BasicPlayer::*Primitive)();
    typedef void (BasicPlayer::*Flagged)(int);
    struct Case {
        const char* what;
        Primitive plain;
        Flagged flagged;
        // This is the flag passed to a flagged primitive. The cases show that 0 drives forward and
        // any other value, 2 and -1 included, drives backward with left and right swapped and
        // negated: curve left2 gives (31, 60) forward and (-60, -31) back.
        int back;
        // These are the wheel velocities expected after the call, left then right.
        double left;
        double right;
    };
    const Case cases[] = {
        {"stop", &BasicPlayer::ax_stop, nullptr, 0, 0, 0},
        {"quick turn left", &BasicPlayer::ax_quick_turn_left, nullptr, 0, -130, 130},
        {"quick turn right", &BasicPlayer::ax_quick_turn_right, nullptr, 0, 130, -130},
        {"turn left", &BasicPlayer::ax_turn_left, nullptr, 0, -60, 60},
        {"turn right", &BasicPlayer::ax_turn_right, nullptr, 0, 60, -60},
        {"slow turn left", &BasicPlayer::ax_slow_turn_left, nullptr, 0, -31, 31},
        {"slow turn right", &BasicPlayer::ax_slow_turn_right, nullptr, 0, 31, -31},
        {"curve left", &BasicPlayer::ax_curve_left, nullptr, 0, 31, 130},
        {"curve right", &BasicPlayer::ax_curve_right, nullptr, 0, 130, 31},
        {"curve left2", nullptr, &BasicPlayer::ax_curve_left2, 0, 31, 60},
        {"curve left2 back", nullptr, &BasicPlayer::ax_curve_left2, 1, -60, -31},
        {"curve right2", nullptr, &BasicPlayer::ax_curve_right2, 0, 60, 31},
        {"curve right2 back", nullptr, &BasicPlayer::ax_curve_right2, 1, -31, -60},
        {"curve right2, any flag not 0", nullptr, &BasicPlayer::ax_curve_right2, 2, -31, -60},
        {"curve right2, negative flag", nullptr, &BasicPlayer::ax_curve_right2, -1, -31, -60},
        {"curve left3", nullptr, &BasicPlayer::ax_curve_left3, 0, 31, 40},
        {"curve left3 back", nullptr, &BasicPlayer::ax_curve_left3, 1, -40, -31},
        {"curve right3", nullptr, &BasicPlayer::ax_curve_right3, 0, 40, 31},
        {"curve right3 back", nullptr, &BasicPlayer::ax_curve_right3, 1, -31, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh player, so a command left pending by an earlier case cannot make
        // a pair pass.
        BasicPlayer player(TEAM_BLUE);
        // The plain pointer wins when it is set; otherwise the flagged one is called with the
        // case's back value.
        if (c.plain != nullptr)
            (player.*c.plain)();
        else
            (player.*c.flagged)(c.back);
        EXPECT_TRUE(isWheels(player, c.left, c.right));
        EXPECT_EQ(player.getBack(), 0);  // the wheel primitives never write it
    }
    // ax_go_straight puts the same speed on both wheels, fractional or negative: -77.5 gives
    // (-77.5, -77.5).
    BasicPlayer player(TEAM_BLUE);
    player.ax_go_straight(-77.5);
    EXPECT_TRUE(isWheels(player, -77.5, -77.5));
}

TEST(Player, StartsWithTheEmptyCommandForwardAndItsTeam)
{
    BasicPlayer player(TEAM_YELLOW);
    // Before any setter, the command kind is 0 and its type name is empty; the first test of Flush
    // sends this empty command.
    EXPECT_EQ(pending(player).kind, 0);
    EXPECT_EQ(player.pendingCommand().mCommandType.getName(), "");
    EXPECT_EQ(player.getBack(), 0);
    EXPECT_EQ(player.getAgentTeam(), TEAM_YELLOW);
}

TEST(Player, SettersNarrowToFloatAndTheLastOneStays)
{
    BasicPlayer player(TEAM_BLUE);
    // 0.1 has no exact float, and the pending values equal 0.1f and -0.1f, so the setter stores
    // them narrowed to float.
    player.ax_set_velocity(0.1, -0.1);
    EXPECT_EQ(pending(player).left, 0.1f);
    EXPECT_EQ(pending(player).right, -0.1f);

    player.ax_kick(-0.5, 0.8);
    EXPECT_EQ(pending(player).kind, KICK);
    // The kick angle is given in radians and held in degrees as a float: -0.5 rad becomes about
    // -28.65 degrees. The expected value goes through the same narrowing.
    EXPECT_EQ(pending(player).angle, static_cast<float>(-0.5 * 180 / 3.141592653589793));
    EXPECT_EQ(pending(player).strength, 0.8f);

    // A velocity set after the kick replaces it, so the last setter's command is the one pending.
    player.ax_set_velocity(100, -50);
    EXPECT_TRUE(isWheels(player, 100, -50));
}

TEST_F(SkillScene, CanKickBelow34AndAHalf)
{
    // The message carries the ball's distance in whole mm.
    load(field().ball(seenFrom({0, 0}, 90, 34, -20)));
    // At 34 mm the player can kick and at 35 mm it cannot, so the limit lies between them; with
    // whole mm these are the nearest distances on either side.
    EXPECT_TRUE(player.ax_can_kick());
    load(field().ball(seenFrom({0, 0}, 90, 35, -20)));
    EXPECT_FALSE(player.ax_can_kick());
}

// A local UDP socket standing in for the server.
class Flush : public ::testing::Test {
protected:
    // SetUp binds a UDP socket on loopback with port 0 so the system picks a free port, reads that
    // port back and points the player's connection at it. A failed ASSERT ends SetUp early.
    void SetUp() override
    {
        server = socket(AF_INET, SOCK_DGRAM, 0);
        ASSERT_GE(server, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        socklen_t length = sizeof address;
        // The address still holds port 0 after bind; getsockname fills in the port that was
        // chosen.
        ASSERT_EQ(getsockname(server, reinterpret_cast<sockaddr*>(&address), &length), 0);
        ASSERT_TRUE(link.Init("127.0.0.1", ntohs(address.sin_port)));
        player.setConnection(&link);
    }
    void TearDown() override
    {
        // server stays -1 when socket fails, so only an opened descriptor is closed.
        if (server >= 0)
            close(server);
    }
    // The next datagram, or "(none)" after half a second.
    std::string receive()
    {
        pollfd waiting = {server, POLLIN, 0};
        // This waits at most 500 ms for a datagram; a timeout or a poll error both give "(none)".
        if (poll(&waiting, 1, 500) != 1)
            return "(none)";
        char data[8192];
        const ssize_t size = recv(server, data, sizeof data, 0);
        return size < 0 ? "(error)" : std::string(data, static_cast<std::size_t>(size));
    }
    // This gives the exact bytes expected for a command: its XML written at depth 0 plus a
    // trailing NUL, which the equality checks show the sent datagram carries.
    static std::string written(Command command)
    {
        std::stringstream doc;
        XMLSerializer::writeNestedNode(&doc, &command, 0);
        return doc.str() + '\0';
    }

    int server = -1;
    Connection link;
    // Members are built in declaration order, so the connection exists before the player and
    // outlives it.
    BasicPlayer player{TEAM_BLUE};
};

TEST_F(Flush, SendsThePendingCommandOncePerCall)
{
    player.ax_flush();
    EXPECT_EQ(receive(), written(Command()));  // the empty command before any setter

    // The kick is overwritten by the velocity before the flush, so the datagram holds only the
    // velocity and no trace of the kick.
    player.ax_kick(0.5, 1.0);
    player.ax_set_velocity(100, -50);
    player.ax_flush();
    Command velocity;
    velocity.setVelocity(100, -50);
    const std::string sent = receive();
    EXPECT_EQ(sent, written(velocity));
    // The serialized velocity puts the right wheel before the left.
    EXPECT_LT(sent.find("<right>"), sent.find("<left>"));
    EXPECT_EQ(sent.find("kick"), std::string::npos);

    player.ax_flush();  // a pass that set nothing sends it again
    EXPECT_EQ(receive(), written(velocity));
    // Each flush sends exactly one datagram: after the repeat, nothing more arrives.
    EXPECT_EQ(receive(), "(none)");
    EXPECT_TRUE(isWheels(player, 100, -50));  // still pending
}

// Once its room has grown to the longest command, writing and sending the
// pending command allocates nothing, whichever kind it is, and the whole
// command still goes out.
TEST_F(Flush, AllocatesNothingOnceTheRoomHasGrown)
{
    const struct {
        const char* kind;
        void (*set)(BasicPlayer&);
    } kinds[] = {
        {"kick", [](BasicPlayer& p) { p.ax_kick(-0.5, 80); }},
        {"wheel velocities", [](BasicPlayer& p) { p.ax_set_velocity(100, -50); }},
    };
    // The warm-up flushes each kind once and drains its datagram, so the counted rounds start with
    // the room already grown.
    for (const auto& k : kinds) {
        k.set(player);
        player.ax_flush();
        receive();
    }
    // Two rounds alternate the kinds, so switching from one command to the other and back is
    // counted as well.
    for (int round = 0; round < 2; ++round) {
        for (const auto& k : kinds) {
            k.set(player);
            // The count is read just around the flush, so setting the command and building the
            // expected text are not counted.
            const std::size_t before = gAllocations;
            player.ax_flush();
            EXPECT_EQ(gAllocations - before, 0u) << k.kind;
            EXPECT_EQ(receive(), written(player.pendingCommand())) << k.kind;
        }
    }
}

}  // namespace
