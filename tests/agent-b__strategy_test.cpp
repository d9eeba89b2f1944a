// agent-b: its goalkeeper keeps a goal mouth 10 mm wider than the goal; the
// rest of its strategy (behave, playOnBehave, penalty_goalie) is the
// reference.

#include <gtest/gtest.h>

#include "GoalkeeperFixture.h"

using namespace strategytest;

namespace {

class AgentB : public GoalkeeperFixture {};

TEST_F(AgentB, GoalieMouthIsTenMillimetresWider)
{
    const double near = targetForCrossingAt303(&::Run::goalie);
    EXPECT_NEAR(near, 303, 1.5);
    EXPECT_LT(near, halfMouth(10));
    const double far = targetForCrossingFarOut(&::Run::goalie);
    EXPECT_EQ(far, halfMouth(10));
    EXPECT_TRUE(clearsBehind(&::Run::goalie, 304));
    EXPECT_FALSE(clearsBehind(&::Run::goalie, 307));
}

TEST_F(AgentB, GoalieKicksTowardTheRegionCentres)
{
    EXPECT_TRUE(kicksToward(&::Run::goalie, 20, 300, 4, false));
    EXPECT_TRUE(kicksToward(&::Run::goalie, -20, 0, 0, false));
}

TEST_F(AgentB, PenaltyGoalieKeepsTheReferenceMouth)
{
    const double near = targetForCrossingAt303(&::Run::penalty_goalie);
    EXPECT_EQ(near, halfMouth(3));
    EXPECT_FALSE(clearsBehind(&::Run::penalty_goalie, 304));
}

// The reference backs: with the nearest opponent 40 mm away, role 2 passes
// back to id - 1 (agent-c's would pass forward to id + 2).
TEST_F(AgentB, BacksPassAsTheReference)
{
    const cartesian_t spots[5] = {{0, -1700}, {-500, -700}, {500, -700}, {-700, 300}, {700, 300}};
    SceneBuilder s = scene(2, {0, -600}, 90, {25, -600}).opponent(6, {-40, -600});
    load(addTeam(s, 2, spots));
    run.playOnBehave(world, player);
    EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.runWithBallTo(world.getGlobalPosOfTeammate(1), 1.0); }));
}

TEST_F(AgentB, BehaveIsMatchPlay)
{
    load(scene(1, {0, -600}, 90, {300, -300}).playMode("kick off"));
    mark();
    run.behave(world, player);
    EXPECT_TRUE(unchanged());

    load(scene(1, {0, -600}, 90, {300, -300}));
    run.behave(world, player);
    const double L = world.getFieldLength(0);
    EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.runWithBallTo({0, L / 2}, 1.0); }));
}

}  // namespace
