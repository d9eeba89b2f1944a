// The straight-line goalkeepers of agent-a: goalie_straight and
// goalieStraightMove, each path, the return band and the facing tolerance.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "StraightPathCases.h"

using namespace strategytest;

namespace {

// Each path sets its command, and agent-a's bodies write nothing.
INSTANTIATE_TEST_SUITE_P(Paths, StraightPaths,
                         ::testing::Combine(::testing::Values(StraightTexts::None),
                                            ::testing::ValuesIn(kStraightCases)),
                         straightPathName);

// The paths that set the same kind of command are told apart by their targets.
TEST_F(StraightGoalie, FollowAndSlideDiffer)
{
    for (const StraightKeeper& k : {kStraight, kStraightMove}) {
        const StraightCase& follow = straightCase("Follow");
        runCase(k, follow);
        BasicPlayer slide(TEAM_BLUE);
        slide.setWorldData(&world);
        slide.ax_go_to_against(world.ax_ball());
        EXPECT_FALSE(sameCommand(player, slide)) << k.name;
    }
}

// The two functions keep separate ball samples.
TEST_F(StraightGoalie, FunctionsDoNotShareSamples)
{
    const StraightCase& follow = straightCase("Follow");
    const StraightKeeper& k = kStraight;
    load(keeperScene(k, follow.me, 0, follow.ballA, follow.timeA));
    run.goalie_straight(world, player);
    run.goalie_straight(world, player);
    load(keeperScene(k, follow.me, 0, {500, -1000}, 5));
    for (int call = 0; call < 3; ++call) {
        run.goalieStraightMove(world, player);
    }
    load(keeperScene(k, follow.me, 0, follow.ballB, follow.timeB));
    run.goalie_straight(world, player);
    run.goalie_straight(world, player);
    expectPath(k, follow);
    EXPECT_TRUE(sameCommand(player, expected));
}

class StraightBand : public StraightGoalie, public ::testing::WithParamInterface<StraightKeeper> {
protected:
    // One call with the robot `aboveLine` mm above its line, facing along it,
    // the ball far away; true when the robot returned to its line.
    bool returns(double aboveLine, double time)
    {
        const StraightKeeper& k = GetParam();
        load(keeperScene(k, {100, aboveLine}, 0, {500, -1000}, time));
        (run.*k.keeper)(world, player);
        BasicPlayer back(TEAM_BLUE);
        back.setWorldData(&world);
        const cartesian_t target = {world.getGoalWidth(0) / 2, line(k)};
        if (k.move) {
            back.ax_go_to_goalie(target);
        } else {
            back.ax_go_to(target);
        }
        return sameCommand(player, back);
    }
};

// After drifting more than 30 mm above the line (10 below) the robot returns
// until it is within 15 mm above (5 below); facing along the line widens the
// band again. Steps half a mm either side of a bound hold the bound to the mm.
TEST_P(StraightBand, ReturnsWithHysteresis)
{
    const struct {
        double aboveLine;  // mm
        bool returns;
        // clang-format off
    } steps[] = {
        {0, false},  // on the line, facing: the band is 30
        {20, false},
        {40, true},  // the band narrows to 15
        {20, true},
        {10, false},  // facing along the line: 30 again
        {20, false},
        {29.5, false},
        {30.5, true},  // 15
        {15.5, true},
        {14.5, false},  // 30
        {-8, false},
        {-12, true},  // 15
        {-8, true},
        {-3, false},  // 30
        {-8, false},
        {-9.5, false},
        {-10.5, true},  // 15
        {-5.5, true},
        {-4.5, false},  // 30
    };
    // clang-format on
    double time = 10;
    for (const auto& step : steps) {
        EXPECT_EQ(returns(step.aboveLine, time += 1), step.returns) << step.aboveLine << " mm above the line";
    }
}

// A robot off its line stays there while the ball is within 100 mm; the ball
// distance comes in whole mm, so 100 itself is one side of the bound.
TEST_P(StraightBand, ReturnsOnlyWithTheBallBeyond100)
{
    const StraightKeeper& k = GetParam();
    const struct {
        cartesian_t ball;  // from the robot, 40 mm above its line
        double distance;   // mm
        bool returns;
    } cases[] = {
        {{54, 72}, 90, false},
        {{60, 80}, 100, false},
        {{60.6, 80.8}, 101, true},
    };
    for (const auto& c : cases) {
        load(keeperScene(k, {100, 40}, 0, {100 + c.ball.x, nominalLine(k) + 40 + c.ball.y}, 20));
        ASSERT_EQ(world.ax_ball().length, c.distance);
        (run.*k.keeper)(world, player);
        BasicPlayer back(TEAM_BLUE);
        back.setWorldData(&world);
        const cartesian_t target = {world.getGlobalPosOfBall().x, line(k)};
        if (k.move) {
            back.ax_go_to_goalie(target);
        } else {
            back.ax_go_to(target);
        }
        EXPECT_EQ(sameCommand(player, back), c.returns) << "ball " << c.distance << " mm away";
    }
}

// Facing within the tolerance T (strict) slides; at T or beyond the robot
// turns. What it faces is the turning point, 400 mm to the +x side of the goal
// centre on its line: from the line that is straight along it; from a robot
// 100 mm above the line and 100 mm short of the point it lies 45 degrees down,
// where a point 1 mm off moves the bearing by about 0.3 degrees. The robot
// locates itself only to a few tenths of a mm, so each heading is set from the
// bearing at which it sees the turning point.
TEST_P(StraightBand, TurnsAtTheFacingTolerance)
{
    const StraightKeeper& k = GetParam();
    const double T = k.facingTolerance;
    const cartesian_t onLine = {100, 0};
    const cartesian_t offLine = {300, 100};
    const struct {
        cartesian_t me;
        double seenAt;  // degrees to the right at which the robot sees the turning point
        int turn;       // -1 left, 0 none, 1 right
        // clang-format off
    } cases[] = {
        {onLine, T + 0.1, 1},
        {onLine, T - 0.1, 0},
        {onLine, -T + 0.1, 0},
        {onLine, -T - 0.1, -1},
        {offLine, T + 0.1, 1},
        {offLine, T - 0.1, 0},
        {offLine, -T + 0.1, 0},
        {offLine, -T - 0.1, -1},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The ball within 100 mm keeps the robot off its line from returning.
        const cartesian_t ball = {c.me.x, nominalLine(k) + c.me.y + 90};
        load(keeperScene(k, c.me, 0, ball, 30));
        const double seenFacingPlusX = toDegrees(local({400, line(k)}).angle);
        const double heading = std::fmod(c.seenAt - seenFacingPlusX + 360, 360);
        load(keeperScene(k, c.me, heading, ball, 30));
        (run.*k.keeper)(world, player);
        BasicPlayer left(TEAM_BLUE);
        BasicPlayer right(TEAM_BLUE);
        if (k.move) {
            left.ax_slow_turn_left();
            right.ax_slow_turn_right();
        } else {
            left.ax_set_velocity(0, 30);
            right.ax_set_velocity(30, 0);
        }
        EXPECT_EQ(sameCommand(player, left), c.turn == -1) << "seen at " << c.seenAt << " from x " << c.me.x;
        EXPECT_EQ(sameCommand(player, right), c.turn == 1) << "seen at " << c.seenAt << " from x " << c.me.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Keepers, StraightBand, ::testing::Values(kStraight, kStraightMove),
                         [](const ::testing::TestParamInfo<StraightKeeper>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
