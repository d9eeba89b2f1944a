// agent-b, linked with its own bodies. What it changes, in the order of its
// list of bodies:
// - ax_go_to drives the tuned table (its other go-to members are agent-a's);
// - it builds no ax_go_to_quick (programs_test reads the go-to members each
//   program links);
// - its goalkeeper (goalie) keeps a goal mouth 10 mm wider than the goal.
// Everything else is the reference: the penalty goalkeeper, which runs beside
// the match one, and behave, the match play and the world model's tactical
// queries, which the last section runs.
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

TEST(AgentBGoTo, TunedTable) { checkTunedGoTo(); }

TEST(AgentBGoTo, OtherMembersAreAgentAs) { checkReferenceGoalieAndSlowGoTos(); }

// ---------------------------------------------------------------------------
// goalie

// The goalkeeper's mouth is 10 mm wider than the goal, its kick points the
// region centres; the penalty goalkeeper's mouth is the reference one.
INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kAgentBGoalie, kReferencePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kAgentBGoalie, kReferencePenaltyGoalie})),
                         keeperKickName);

// ---------------------------------------------------------------------------
// The reference bodies

// behave, the backs' passes (with the nearest opponent 40 mm away role 2
// passes back to id - 1; agent-c's would pass forward to id + 2) and the
// forwards' support.
INSTANTIATE_TEST_SUITE_P(PlayModes, MatchDispatch, ::testing::ValuesIn(kModeCases), caseName<ModeCase>);
INSTANTIATE_TEST_SUITE_P(Targets, BackPass,
                         ::testing::Combine(::testing::Values(kReferenceMatch),
                                            ::testing::ValuesIn(kPassCases)),
                         passCaseName);
INSTANTIATE_TEST_SUITE_P(Holders, ForwardSupport, ::testing::ValuesIn(kSupportCases), caseName<SupportCase>);

TEST(TacticsBodies, LinksItsOwnBodies)
{
    for (const tacticsprobe::Case& c : tacticsprobe::check(tacticsprobe::kReference))
        EXPECT_TRUE(c.result) << c.name;
}

}  // namespace
