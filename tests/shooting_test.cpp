// The penalty shot and the side-conflict escape as agent-a builds them; the
// shot's cases are the ones penalty-kicker runs too (ShotCases.h).

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "ShotCases.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

INSTANTIATE_TEST_SUITE_P(Bodies, Shot, ::testing::Values(kReferenceSkills), ballSkillsName);

// ---------------------------------------------------------------------------
// Side-conflict escape. Its counters are statics of the process: every test
// starts with a call in bounds, which clears them.

class Escape : public SkillScene {
protected:
    static SceneBuilder standingAt(cartesian_t at) { return field().me(1, at, 90).ball({0, 0}); }
    void standAt(cartesian_t at) { load(standingAt(at)); }
    std::string capture(int (BasicPlayer::*escape)(), int& result)
    {
        ::testing::internal::CaptureStdout();
        result = (player.*escape)();
        std::fflush(stdout);
        return ::testing::internal::GetCapturedStdout();
    }
    void expectEscapeTo(cartesian_t target)
    {
        BasicPlayer expected = twin();
        expected.ax_go_to(target);
        EXPECT_TRUE(sameCommand(player, expected));
    }
};

TEST_F(Escape, SideEscapesOnThe41stCallBeyondTheSideLine)
{
    int result = -1;
    standAt({1492, 300});  // W/2 - 5 = 1495: within
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "");
    EXPECT_EQ(result, 0);

    standAt({1498, 300});
    player.ax_stop();
    for (int call = 1; call <= 40; ++call) {
        EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "");
        EXPECT_EQ(result, 0) << call;
    }
    EXPECT_TRUE(isWheels(player, 0, 0));  // nothing set while counting
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "\n[Conflict][tmp: 41]\n[Escaped]");
    EXPECT_EQ(result, 1);
    const cartesian_t me = world.getMyGlobalPos(1);
    expectEscapeTo({-me.x, me.y});
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "\n[Conflict][tmp: 42]\n[Escaped]");
    EXPECT_EQ(result, 1);

    standAt({-1492, 300});  // back within: cleared
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "");
    standAt({-1498, 300});  // the other side line counts as well, from 1
    for (int call = 1; call <= 40; ++call)
        capture(&BasicPlayer::conflict_fieldsides_x, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "\n[Conflict][tmp: 41]\n[Escaped]");
    EXPECT_EQ(result, 1);
    standAt({0, 0});
    capture(&BasicPlayer::conflict_fieldsides_x, result);
}

TEST_F(Escape, EndEscapesOnThe41stCallBeyondTheEndLine)
{
    int result = -1;
    standAt({100, 2016});  // L/2 + 20 = 2020: not beyond
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result), "");
    EXPECT_EQ(result, 0);

    standAt({100, 2024});
    for (int call = 1; call <= 40; ++call) {
        EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result), "");
        EXPECT_EQ(result, 0) << call;
    }
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result),
              "\n\t\t\t\tconflict with sides!\n[Escaped]");
    EXPECT_EQ(result, 1);
    const cartesian_t me = world.getMyGlobalPos(1);
    expectEscapeTo({me.x, -me.y});

    standAt({100, -2016});  // cleared
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result), "");
    standAt({100, -2024});
    for (int call = 1; call <= 40; ++call)
        capture(&BasicPlayer::conflict_fieldsides_y, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result),
              "\n\t\t\t\tconflict with sides!\n[Escaped]");
    EXPECT_EQ(result, 1);
    standAt({0, 0});
    capture(&BasicPlayer::conflict_fieldsides_y, result);
}

// The side test reaches 5 mm inside the side lines, the end test starts 20 mm
// beyond the end lines. After 40 calls well out of bounds, one call from a
// spot that the robot sees within a millimetre of the bound escapes if the
// spot is out of bounds and clears the count if it is not. The robots stand
// far from the line they are mirrored through, so that the escape point shows
// which coordinate was mirrored.
TEST_F(Escape, MarginsAreFiveInsideTheSidesAndTwentyBeyondTheEnds)
{
    enum Bound { RIGHT_SIDE, LEFT_SIDE, OPPONENT_END, OWN_END };
    struct Case {
        const char* what;
        Bound bound;
        double along;  // the other coordinate, mm
        double past;   // how far beyond the bound the robot sees itself, mm
    };
    const Case cases[] = {
        {"half a mm inside x = W/2 - 5", RIGHT_SIDE, 1200, -0.5},
        {"half a mm beyond x = W/2 - 5", RIGHT_SIDE, 1200, 0.5},
        {"half a mm inside x = -W/2 + 5", LEFT_SIDE, -1200, -0.5},
        {"half a mm beyond x = -W/2 + 5", LEFT_SIDE, -1200, 0.5},
        {"half a mm short of y = L/2 + 20", OPPONENT_END, 1200, -0.5},
        {"half a mm beyond y = L/2 + 20", OPPONENT_END, 1200, 0.5},
        {"half a mm short of y = -L/2 - 20", OWN_END, -1200, -0.5},
        {"half a mm beyond y = -L/2 - 20", OWN_END, -1200, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool side = c.bound == RIGHT_SIDE || c.bound == LEFT_SIDE;
        int (BasicPlayer::*const escape)() =
            side ? &BasicPlayer::conflict_fieldsides_x : &BasicPlayer::conflict_fieldsides_y;
        // Outward from the field, and the bound as nominally placed.
        const cartesian_t out = c.bound == RIGHT_SIDE     ? cartesian_t{1, 0}
                                : c.bound == LEFT_SIDE    ? cartesian_t{-1, 0}
                                : c.bound == OPPONENT_END ? cartesian_t{0, 1}
                                                          : cartesian_t{0, -1};
        const double nominal = side ? kWidth / 2 - 5 : kLength / 2 + 20;
        const auto spot = [&](double past) {
            const double across = nominal + past;
            return side ? cartesian_t{out.x * across, c.along} : cartesian_t{c.along, out.y * across};
        };
        const auto seenPast = [&]() {
            const cartesian_t me = world.getMyGlobalPos(1);
            return side ? out.x * me.x - (world.getFieldWidth(0) / 2 - 5)
                        : out.y * me.y - (world.getFieldLength(0) / 2 + 20);
        };

        int result = -1;
        standAt({0, 0});
        capture(escape, result);
        standAt(spot(5));
        for (int call = 1; call <= 40; ++call)
            capture(escape, result);
        ASSERT_EQ(result, 0);
        ASSERT_TRUE(loadSeenPast(world, spot(c.past), out, c.past, standingAt, seenPast));
        const std::string printed = capture(escape, result);
        if (c.past > 0) {
            EXPECT_EQ(printed, side ? "\n[Conflict][tmp: 41]\n[Escaped]"
                                    : "\n\t\t\t\tconflict with sides!\n[Escaped]");
            EXPECT_EQ(result, 1);
            const cartesian_t me = world.getMyGlobalPos(1);
            expectEscapeTo(side ? cartesian_t{-me.x, me.y} : cartesian_t{me.x, -me.y});
        } else {
            EXPECT_EQ(printed, "");
            EXPECT_EQ(result, 0);
        }
        standAt({0, 0});
        capture(escape, result);
    }
}

// Each escape keeps its own counter.
TEST_F(Escape, CountersAreSeparate)
{
    int result = -1;
    standAt({0, 0});
    capture(&BasicPlayer::conflict_fieldsides_x, result);
    capture(&BasicPlayer::conflict_fieldsides_y, result);
    standAt({1498, 0});
    for (int call = 1; call <= 40; ++call)
        capture(&BasicPlayer::conflict_fieldsides_x, result);
    // A robot at a side line but on the field lengthwise clears the end counter only.
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result), "");
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "\n[Conflict][tmp: 41]\n[Escaped]");
    standAt({0, 0});
    capture(&BasicPlayer::conflict_fieldsides_x, result);
}

}  // namespace
