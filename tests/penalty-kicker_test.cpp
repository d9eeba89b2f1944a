// penalty-kicker, linked with its own bodies. What it changes, in the order of
// its list of bodies:
// - its go-tos, ax_kick_2 and runWithBallTo are penalty-goalie's (it builds
//   neither slow go-to member; programs_test reads the go-to members each
//   program links);
// - its dribblers tap past an opponent only when it is nearer than 172.5 mm
//   (the reference: 207 mm), and with no opponent found they run to the
//   target they are given rather than to the shoot point;
// - shootTOgoal aims 25 mm inside a post (the reference: 13 mm) and, when it
//   cannot shoot, falls back on a slower dribble;
// - behave takes the penalty on every pass;
// - its match strategy, goalkeepers, straight-line goalkeepers and tactical
//   queries, which behave never runs, are penalty-goalie's.
//
// The shared tables lay their scenes on fields of different sizes, and the
// world model keeps its field-size estimates for the whole process, so each
// case runs in a process of its own: ctest starts one for each case, and the
// test main gives each case one whenever more than one runs, by hand,
// shuffled or repeated.

#include <gtest/gtest.h>

#include "DribbleCases.h"
#include "GoToTables.h"
#include "GoalkeeperCases.h"
#include "Kick2Cases.h"
#include "PenaltyMatchCases.h"
#include "ShotCases.h"
#include "StraightPathCases.h"
#include "TacticsProbe.h"
#include "TurningTapCases.h"

using namespace skillcheck;
using namespace strategytest;

namespace {

// ---------------------------------------------------------------------------
// ax_go_to, ax_go_to_goalie and ax_go_to_quick

TEST(PenaltyKickerGoTo, IsPenaltyGoalies)
{
    checkPenaltyGoTo();
    checkPenaltyGoToGoalie();
    checkPenaltyGoToQuick();
}

// ---------------------------------------------------------------------------
// ax_kick_2

INSTANTIATE_TEST_SUITE_P(Bodies, Kick2, ::testing::Values(kPenaltyKickerSkills), ballSkillsName);

// ---------------------------------------------------------------------------
// runWithBallTo

TEST_F(TurningTap, SectorsOnTheFirstCallOfAPossession) { checkSectorsOnTheFirstCall(); }

// ---------------------------------------------------------------------------
// Drible_runWithBallTo and reverse_Drible_runWithBallTo

INSTANTIATE_TEST_SUITE_P(Bodies, DribbleBodies, ::testing::Values(kPenaltyKickerSkills), ballSkillsName);

// ---------------------------------------------------------------------------
// shootTOgoal

// With no opponent found, the fallback dribble runs with the ball to the goal
// centre.
INSTANTIATE_TEST_SUITE_P(Bodies, Shot, ::testing::Values(kPenaltyKickerSkills), ballSkillsName);

// ---------------------------------------------------------------------------
// behave

class PenaltyKickerModes : public GoalkeeperFixture, public ::testing::WithParamInterface<const char*> {};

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

// ---------------------------------------------------------------------------
// playOnBehave

// penalty-goalie's, which needs four teammates found.
INSTANTIATE_TEST_SUITE_P(Ids, PenaltyLonePlay, ::testing::Values(1, 3), idName);

// ---------------------------------------------------------------------------
// goalie and penalty_goalie

// penalty-goalie's: a mouth 10 mm wider than the goal, kicks toward the
// midway points.
INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kPenaltyProgramsGoalie, kWidePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kPenaltyProgramsGoalie, kWidePenaltyGoalie})),
                         keeperKickName);

// ---------------------------------------------------------------------------
// goalie_straight and goalieStraightMove

// penalty-goalie's: the same paths as the reference ones, each with its text.
INSTANTIATE_TEST_SUITE_P(Paths, StraightPaths,
                         ::testing::Combine(::testing::Values(StraightTexts::Paths),
                                            ::testing::ValuesIn(kStraightCases)),
                         straightPathName);

// ---------------------------------------------------------------------------
// getMyHomePos, getMyStrPos, getPassPoint, isOppThreatBall and getShootPoint

// penalty-goalie's.
TEST(TacticsBodies, LinksItsOwnBodies)
{
    for (const tacticsprobe::Case& c : tacticsprobe::check(tacticsprobe::kPenalty))
        EXPECT_TRUE(c.result) << c.name;
}

}  // namespace
