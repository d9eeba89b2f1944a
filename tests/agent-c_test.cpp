// agent-c, linked with its own bodies. What it changes, in the order of its
// list of bodies:
// - ax_go_to is agent-b's tuned one (its other go-to members are agent-a's);
// - it builds no ax_go_to_quick (programs_test reads the go-to members each
//   program links);
// - in playOnBehave its backs always pass forward to id + 2;
// - its penalty goalkeeper is penalty-goalie's, which keeps a goal mouth
//   10 mm wider than the goal;
// - its own home positions (role 2 two mm nearer the own goal) and strategic
//   positions (roles 1 and 2 follow the ball less along the field).
// Everything else is the reference: behave, the match goalkeeper, the pass
// point, the opponent threat and the shoot point.
//
// The shared tables lay their scenes on fields of different sizes, and the
// world model keeps its field-size estimates for the whole process, so each
// case runs in a process of its own: ctest starts one for each case, and the
// test main gives each case one whenever more than one runs, by hand,
// shuffled or repeated.

#include <gtest/gtest.h>

#include "GoToTables.h"
#include "GoalkeeperCases.h"
#include "MatchPlayCases.h"
#include "TacticsProbe.h"

using namespace skillcheck;
using namespace strategytest;

namespace {

// ---------------------------------------------------------------------------
// ax_go_to

TEST(AgentCGoTo, IsAgentB)
{
    checkTunedGoTo();
    checkReferenceGoalieAndSlowGoTos();
}

// ---------------------------------------------------------------------------
// playOnBehave

class AgentC : public GoalkeeperFixture {};

// Roles 1 and 2 with the ball pass to id + 2 whatever the opponents, when
// four teammates are found and id + 2 among them.
INSTANTIATE_TEST_SUITE_P(Targets, BackPass,
                         ::testing::Combine(::testing::Values(kAgentCMatch), ::testing::ValuesIn(kPassCases)),
                         passCaseName);

TEST_F(AgentC, BackWithTheBallInTheOpponentHalfTakesItsPosition)
{
    SceneBuilder s = scene(2, {0, 0}, 90, {25, 6});
    load(addTeam(s, 2, kTeamSpots));
    run.playOnBehave(world, player);
    EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.ax_go_to(local(world.getMyStrPos(2))); }));
}

// An id whose partner uid would pass the int limit keeps the pass point.
TEST_F(AgentC, PartnerBeyondTheIdLimitKeepsThePassPoint) { expectPassPointAtTheIdLimit(); }

// The forwards' rules are the reference ones.
INSTANTIATE_TEST_SUITE_P(Holders, ForwardSupport, ::testing::ValuesIn(kSupportCases), caseName<SupportCase>);

// ---------------------------------------------------------------------------
// penalty_goalie

// The penalty goalkeeper's mouth is 10 mm wider than the goal; the match
// goalkeeper, the reference one, beside it.
INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kReferenceGoalie, kWidePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kReferenceGoalie, kWidePenaltyGoalie})),
                         keeperKickName);

// ---------------------------------------------------------------------------
// getMyHomePos and getMyStrPos

// Its own home and strategic positions; the pass point, the opponent threat
// and the shoot point are the reference ones.
TEST(TacticsBodies, LinksItsOwnBodies)
{
    for (const tacticsprobe::Case& c : tacticsprobe::check(tacticsprobe::kAgentC))
        EXPECT_TRUE(c.result) << c.name;
}

// ---------------------------------------------------------------------------
// The reference bodies

// behave: a match program acts only while the game is on.
INSTANTIATE_TEST_SUITE_P(PlayModes, MatchDispatch, ::testing::ValuesIn(kModeCases), caseName<ModeCase>);

}  // namespace
