// agent-b: its goalkeeper keeps a goal mouth 10 mm wider than the goal; the
// rest of its strategy (behave, playOnBehave, penalty_goalie) is the
// reference.

#include <gtest/gtest.h>

#include "GoalkeeperCases.h"

using namespace strategytest;

namespace {

class AgentB : public GoalkeeperFixture {};

// The goalkeeper's mouth is 10 mm wider than the goal, its kick points the
// region centres; the penalty goalkeeper's mouth is the reference one.
INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kAgentBGoalie, kReferencePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kAgentBGoalie, kReferencePenaltyGoalie})),
                         keeperKickName);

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
