// agent-c: its backs always pass forward to id + 2; its penalty goalkeeper
// keeps a goal mouth 10 mm wider than the goal; behave, the forwards' rules
// and the match goalkeeper are the reference.

#include <gtest/gtest.h>

#include "GoalkeeperCases.h"
#include "MatchPlayCases.h"

using namespace strategytest;

namespace {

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

// The forwards' rules and behave are the reference ones.
INSTANTIATE_TEST_SUITE_P(Holders, ForwardSupport, ::testing::ValuesIn(kSupportCases), caseName<SupportCase>);
INSTANTIATE_TEST_SUITE_P(PlayModes, MatchDispatch, ::testing::ValuesIn(kModeCases), caseName<ModeCase>);

// The goalkeeper is the reference one; the penalty goalkeeper's mouth is 10 mm
// wider than the goal.
INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kReferenceGoalie, kWidePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kReferenceGoalie, kWidePenaltyGoalie})),
                         keeperKickName);

// An id whose partner uid would pass the int limit keeps the pass point.
TEST_F(AgentC, PartnerBeyondTheIdLimitKeepsThePassPoint) { expectPassPointAtTheIdLimit(); }

}  // namespace
