// agent-c: its backs always pass forward to id + 2; its penalty goalkeeper
// keeps a goal mouth 10 mm wider than the goal; behave, the forwards' rules
// and the match goalkeeper are the reference.

#include <string>

#include <gtest/gtest.h>

#include "GoalkeeperCases.h"

using namespace strategytest;

namespace {

class AgentC : public GoalkeeperFixture {};

const cartesian_t kSpots[5] = {{0, -1700}, {-500, -700}, {500, -700}, {-700, 300}, {700, 300}};

struct PassCase {
    const char* name;
    int id;
    int opponentDistance;  // mm to the robot's left; 0: no opponent
    int unseen;            // uid listed but not found (another found teammate replaces it); -1: none
    int fewerMates;        // uid left out of the scene, so that three teammates are found; -1: none
    int target;            // uid passed to; -1: the pass point
};

class AgentCPass : public AgentC, public ::testing::WithParamInterface<PassCase> {};

TEST_P(AgentCPass, BacksPassToIdPlusTwo)
{
    const PassCase& c = GetParam();
    const cartesian_t me = {0, -600};
    SceneBuilder s = scene(c.id, me, 90, {me.x + 25, me.y});
    for (int uid = 0; uid < 5; ++uid) {
        if (uid != c.id && uid != c.fewerMates) {
            s.teammate(uid, kSpots[uid], uid != c.unseen);
        }
    }
    if (c.unseen >= 0) {
        s.teammate(8, {0, 800});
    }
    if (c.opponentDistance > 0) {
        s.opponent(6, {me.x - c.opponentDistance, me.y});
    }
    load(s);
    ASSERT_EQ(world.hy_number_found_teammates(), c.fewerMates >= 0 ? 3 : 4);
    run.playOnBehave(world, player);
    const cartesian_t T = c.target < 0 ? world.getPassPoint() : world.getGlobalPosOfTeammate(c.target);
    EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.runWithBallTo(T, 1.0); }));
    EXPECT_EQ(skillcheck::pending(player).kind, KICK);
}

INSTANTIATE_TEST_SUITE_P(Targets, AgentCPass,
                         ::testing::Values(PassCase{"Role2OpponentAt40", 2, 40, -1, -1, 4},
                                           PassCase{"Role1NoOpponent", 1, 0, -1, -1, 3},
                                           PassCase{"Role1OpponentAt40", 1, 40, -1, -1, 3},
                                           PassCase{"Role2NoOpponent", 2, 0, -1, -1, 4},
                                           PassCase{"PlusTwoNotFound", 1, 41, 3, -1, -1},
                                           PassCase{"ThreeTeammatesFound", 1, 41, -1, 4, -1}),
                         [](const ::testing::TestParamInfo<PassCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AgentC, BackWithTheBallInTheOpponentHalfTakesItsPosition)
{
    SceneBuilder s = scene(2, {0, 0}, 90, {25, 6});
    load(addTeam(s, 2, kSpots));
    run.playOnBehave(world, player);
    EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.ax_go_to(local(world.getMyStrPos(2))); }));
}

TEST_F(AgentC, ForwardsSupportAsTheReference)
{
    const cartesian_t spots[5] = {{0, -1700}, {800, -1600}, {900, -1500}, {-800, -800}, {-600, -1150}};
    SceneBuilder s = scene(3, {-750, -950}, 90, {-600, -1120});
    load(addTeam(s, 3, spots));
    run.playOnBehave(world, player);
    const cartesian_t h = world.getGlobalPosOfTeammate(4);
    EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.ax_go_to(local({h.x - 60, h.y})); }));
}

// The goalkeeper is the reference one; the penalty goalkeeper's mouth is 10 mm
// wider than the goal.
INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kReferenceGoalie, kWidePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kReferenceGoalie, kWidePenaltyGoalie})),
                         keeperKickName);

TEST_F(AgentC, BehaveIsMatchPlay)
{
    load(scene(1, {0, -600}, 90, {300, -300}).playMode("kick off"));
    mark();
    run.behave(world, player);
    EXPECT_TRUE(unchanged());
}

// An id whose partner uid would pass the int limit keeps the pass point.
TEST_F(AgentC, PartnerBeyondTheIdLimitKeepsThePassPoint)
{
    load(backAtTheIdLimit({0, -550}));
    ASSERT_EQ(world.getClosestTeammateTo(world.getGlobalPosOfBall(), 1), 6);
    run.playOnBehave(world, player);
    expected.runWithBallTo(world.getPassPoint(), 1.0);
    EXPECT_TRUE(sameCommand(player, expected));
}

}  // namespace
