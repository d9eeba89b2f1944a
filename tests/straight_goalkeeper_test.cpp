// The straight-line goalkeepers of agent-a: goalie_straight and
// goalieStraightMove, each path, the return band and the facing tolerance.

#include <string>

#include <gtest/gtest.h>

#include "StraightGoalieCases.h"

using namespace strategytest;

namespace {

class StraightPaths : public StraightGoalie, public ::testing::WithParamInterface<StraightCase> {};

// Each path sets its command, and agent-a's bodies write nothing.
TEST_P(StraightPaths, SetsThePathsCommand)
{
    for (const StraightKeeper& k : {kStraight, kStraightMove}) {
        std::string before;
        const StraightCase& c = GetParam();
        const std::string out =
            sampledCall(k.keeper, keeperScene(k, c.me, c.heading, c.ballA, c.timeA),
                        keeperScene(k, c.me, c.heading, c.ballB, c.timeB), &before);
        expectPath(k, c);
        EXPECT_TRUE(sameCommand(player, expected)) << k.name;
        EXPECT_EQ(out, "") << k.name;
        EXPECT_EQ(before, "") << k.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, StraightPaths, ::testing::ValuesIn(kStraightCases), straightCaseName);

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
// band again.
TEST_P(StraightBand, ReturnsWithHysteresis)
{
    double time = 10;
    EXPECT_FALSE(returns(0, time += 1));  // on the line, facing: the band is 30
    EXPECT_FALSE(returns(20, time += 1));
    EXPECT_TRUE(returns(40, time += 1));  // the band narrows to 15
    EXPECT_TRUE(returns(20, time += 1));
    EXPECT_FALSE(returns(10, time += 1));  // facing along the line: 30 again
    EXPECT_FALSE(returns(20, time += 1));
    EXPECT_FALSE(returns(-8, time += 1));
    EXPECT_TRUE(returns(-12, time += 1));
    EXPECT_TRUE(returns(-8, time += 1));
    EXPECT_FALSE(returns(-3, time += 1));
    EXPECT_FALSE(returns(-8, time += 1));
}

// A robot off its line stays there while the ball is within 100 mm.
TEST_P(StraightBand, NoReturnWithTheBallClose)
{
    const StraightKeeper& k = GetParam();
    load(keeperScene(k, {100, 40}, 0, {154, nominalLine(k) + 112}, 20));
    ASSERT_LT(world.ax_ball().length, 100);
    (run.*k.keeper)(world, player);
    BasicPlayer back(TEAM_BLUE);
    back.setWorldData(&world);
    const cartesian_t target = {154, line(k)};
    if (k.move) {
        back.ax_go_to_goalie(target);
    } else {
        back.ax_go_to(target);
    }
    EXPECT_FALSE(sameCommand(player, back));
}

// Facing within the tolerance T (strict) slides; at T or beyond the robot turns.
TEST_P(StraightBand, TurnsAtTheFacingTolerance)
{
    const StraightKeeper& k = GetParam();
    const double T = k.facingTolerance;
    struct {
        double heading;
        int turn;  // -1 left, 0 none, 1 right
    } cases[] = {{T + 0.1, 1}, {T - 0.1, 0}, {360 - T + 0.1, 0}, {360 - T - 0.1, -1}};
    for (const auto& c : cases) {
        load(keeperScene(k, {100, 0}, c.heading, {500, -1000}, 30));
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
        EXPECT_EQ(sameCommand(player, left), c.turn == -1) << "heading " << c.heading;
        EXPECT_EQ(sameCommand(player, right), c.turn == 1) << "heading " << c.heading;
    }
}

INSTANTIATE_TEST_SUITE_P(Keepers, StraightBand, ::testing::Values(kStraight, kStraightMove),
                         [](const ::testing::TestParamInfo<StraightKeeper>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
