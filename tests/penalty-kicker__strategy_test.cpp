// penalty-kicker: behave takes the penalty on every pass; its match strategy
// and goalkeepers (never run there) are those of penalty-goalie, and so are
// its straight-line goalkeepers (penalty-kicker__straight_goalkeeper_test).

#include <string>

#include <gtest/gtest.h>

#include "GoalkeeperCases.h"
#include "PenaltyMatchCases.h"

using namespace strategytest;

namespace {

class PenaltyKicker : public GoalkeeperFixture {};

class PenaltyKickerModes : public PenaltyKicker, public ::testing::WithParamInterface<const char*> {};

// Whatever the play mode, the kicker shoots with the ball in reach (34 mm,
// beside it) and drives to it otherwise (35 mm); the goalkeeper never runs.
TEST_P(PenaltyKickerModes, KicksInEveryPlayMode)
{
    load(scene(1, {0, 1000}, 90, {34, 1000}).playMode(GetParam()));
    mark();
    run.behave(world, player);
    EXPECT_TRUE(commandIs([](BasicPlayer& p) { p.shootTOgoal(); }));
    EXPECT_EQ(skillcheck::pending(player).kind, KICK);

    load(scene(1, {0, 1000}, 90, {35, 1000}).playMode(GetParam()));
    run.behave(world, player);
    EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.ax_go_to(world.ax_ball()); }));
    EXPECT_EQ(skillcheck::pending(player).kind, WHEEL_VELOCITY);
    EXPECT_EQ(run.ball2.x, 0.0);
    EXPECT_EQ(run.ball2.y, 0.0);
}

INSTANTIATE_TEST_SUITE_P(PlayModes, PenaltyKickerModes, ::testing::Values("play on", "kick off", "free kick"),
                         playModeName);

// The goalkeepers are those of penalty-goalie.
INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kPenaltyProgramsGoalie, kWidePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kPenaltyProgramsGoalie, kWidePenaltyGoalie})),
                         keeperKickName);

// Its match strategy is penalty-goalie's, which needs four teammates found.
INSTANTIATE_TEST_SUITE_P(Ids, PenaltyLonePlay, ::testing::Values(1, 3), idName);

}  // namespace
