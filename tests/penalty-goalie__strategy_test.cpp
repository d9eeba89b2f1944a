// penalty-goalie: behave plays the penalty goalkeeper on every pass; its
// goalkeepers keep a goal mouth 10 mm wider than the goal; its match
// strategy (never run there) needs all four teammates in sight.

#include <string>

#include <gtest/gtest.h>

#include "GoalkeeperCases.h"
#include "PenaltyMatchCases.h"

using namespace strategytest;

namespace {

class PenaltyGoalie : public GoalkeeperFixture {};

class PenaltyGoalieModes : public PenaltyGoalie, public ::testing::WithParamInterface<const char*> {};

// Whatever the play mode, the penalty goalkeeper acts and tracks the ball.
TEST_P(PenaltyGoalieModes, KeepsGoalInEveryPlayMode)
{
    load(scene(0, {0, -1770}, 0, {200, -1000}).playMode(GetParam()));
    mark();
    run.behave(world, player);
    ::Run fresh;
    EXPECT_TRUE(commandIs([&](BasicPlayer& p) { fresh.penalty_goalie(world, p); }));
    EXPECT_FALSE(unchanged());
    EXPECT_NEAR(run.ball2.x, 200, 1);
    EXPECT_NEAR(run.ball2.y, -1000, 1);
}

INSTANTIATE_TEST_SUITE_P(PlayModes, PenaltyGoalieModes,
                         ::testing::Values("play on", "kick off", "before kick off", "free kick",
                                           "goal kick"),
                         playModeName);

// Both goalkeepers keep a mouth 10 mm wider than the goal and kick toward the
// midway points; only penalty_goalie picks the side by the opponent nearest
// the ball.
INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kPenaltyProgramsGoalie, kWidePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kPenaltyProgramsGoalie, kWidePenaltyGoalie})),
                         keeperKickName);

// ---------------------------------------------------------------------------
// Match strategy of the penalty programs

INSTANTIATE_TEST_SUITE_P(Ids, PenaltyLonePlay, ::testing::Values(1, 3), idName);

struct RoleOneCase {
    const char* name;
    cartesian_t me;
    double ballY;  // relative to the robot
    int target;    // uid passed to; -1: the pass point; -2: strategic position
};

class PenaltyRoleOne : public PenaltyMatch, public ::testing::WithParamInterface<RoleOneCase> {};

// Role 1 passes to id + 3 only from above y = -L/6 (-600 here).
TEST_P(PenaltyRoleOne, PassesForwardFromAboveASixth)
{
    const RoleOneCase& c = GetParam();
    SceneBuilder s = scene(1, c.me, 90, {c.me.x + 25, c.me.y + c.ballY});
    load(addTeam(s, 1, kTeamSpots));
    run.playOnBehave(world, player);
    if (c.target == -2) {
        EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.ax_go_to(local(world.getMyStrPos(1))); }));
    } else {
        const cartesian_t T = c.target < 0 ? world.getPassPoint() : world.getGlobalPosOfTeammate(c.target);
        EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.runWithBallTo(T, 1.0); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, PenaltyRoleOne,
                         ::testing::Values(RoleOneCase{"AboveASixth", {0, -580}, 0, 4},
                                           RoleOneCase{"BelowASixth", {0, -620}, 0, -1},
                                           RoleOneCase{"BallInTheOpponentHalf", {0, -10}, 16, -2}),
                         [](const ::testing::TestParamInfo<RoleOneCase>& info) {
                             return std::string(info.param.name);
                         });

// Roles 2, 3 and 4 with the ball dribble to the pass point (outside the
// shooting area), wherever the ball is.
TEST_F(PenaltyMatch, HoldersOfRolesTwoToFourDribble)
{
    for (int id : {2, 3, 4}) {
        SceneBuilder s = scene(id, {200, 100}, 90, {225, 100}).opponent(5, {-1000, -1700});
        load(addTeam(s, id, kTeamSpots));
        run.playOnBehave(world, player);
        EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.Drible_runWithBallTo(world.getPassPoint(), 1.0); }))
            << "id " << id;
        EXPECT_EQ(skillcheck::pending(player).kind, KICK);
    }
}

struct TrailCase {
    const char* name;
    int id;
    double offsetX;  // beside the holder, 30 mm behind it; 0: strategic position
    cartesian_t me;
    double heading;  // degrees
};

class PenaltyTrail : public PenaltyMatch, public ::testing::WithParamInterface<TrailCase> {};

// The holder, role 1, stands at (-200, 200).
TEST_P(PenaltyTrail, TrailTheHolder)
{
    const TrailCase& c = GetParam();
    const cartesian_t spots[5] = {{0, -1700}, {-200, 200}, {600, -600}, {-600, -600}, {600, 600}};
    SceneBuilder s = scene(c.id, c.me, c.heading, {-200, 230});
    load(addTeam(s, c.id, spots));
    ASSERT_EQ(world.getClosestTeammateTo(world.getGlobalPosOfBall(), 1), 1);
    run.playOnBehave(world, player);
    if (c.offsetX != 0) {
        const cartesian_t h = world.getGlobalPosOfTeammate(1);
        EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.ax_go_to(local({h.x + c.offsetX, h.y - 30})); }));
    } else {
        EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.ax_go_to(local(world.getMyStrPos(c.id))); }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roles, PenaltyTrail,
    ::testing::Values(TrailCase{"Role2OnPlusX", 2, 70, {0, -300}, 90},
                      TrailCase{"Role3OnMinusX", 3, -70, {0, -300}, 90},
                      TrailCase{"Role4TakesItsPosition", 4, 0, {0, -300}, 90},
                      // Behind the trailing spot, facing it along x, 155 mm short of it: 10 mm nearer the
                      // holder would fall within the go-to's 150 mm band.
                      TrailCase{"Role2SeventyOnPlusX", 2, 70, {-285, 170}, 0},
                      TrailCase{"Role3SeventyOnMinusX", 3, -70, {-115, 170}, 180}),
    caseName<TrailCase>);

// A role 2 or 3 robot whose ball owner is not found sets no command.
TEST_F(PenaltyMatch, UnseenOwnerLeavesTheCommand)
{
    for (int id : {2, 3}) {
        const int unseen = id == 2 ? 3 : 2;
        SceneBuilder s = scene(id, {0, 0}, 90, {8000, 8000}).teammate(7, {0, 900});
        load(addTeam(s, id, kTeamSpots, unseen));
        ASSERT_EQ(world.hy_number_found_teammates(), 4);
        ASSERT_EQ(world.getClosestTeammateTo(world.getGlobalPosOfBall(), 1), unseen);
        mark();
        run.playOnBehave(world, player);
        EXPECT_TRUE(unchanged()) << "id " << id;
    }
}

// An id whose partner uid would pass the int limit keeps the pass point.
TEST_F(PenaltyMatch, PartnerBeyondTheIdLimitKeepsThePassPoint) { expectPassPointAtTheIdLimit(); }

}  // namespace
