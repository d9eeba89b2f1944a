// agent-b: its goalkeeper keeps a goal mouth 10 mm wider than the goal; the
// rest of its strategy (behave, playOnBehave, penalty_goalie) is the
// reference.

#include <gtest/gtest.h>

#include "GoalkeeperCases.h"
#include "MatchPlayCases.h"

using namespace strategytest;

namespace {

// The goalkeeper's mouth is 10 mm wider than the goal, its kick points the
// region centres; the penalty goalkeeper's mouth is the reference one.
INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kAgentBGoalie, kReferencePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kAgentBGoalie, kReferencePenaltyGoalie})),
                         keeperKickName);

// The reference match play: behave, the backs' passes (with the nearest
// opponent 40 mm away role 2 passes back to id - 1; agent-c's would pass
// forward to id + 2) and the forwards' support.
INSTANTIATE_TEST_SUITE_P(PlayModes, MatchDispatch, ::testing::ValuesIn(kModeCases), caseName<ModeCase>);
INSTANTIATE_TEST_SUITE_P(Targets, BackPass,
                         ::testing::Combine(::testing::Values(kReferenceMatch),
                                            ::testing::ValuesIn(kPassCases)),
                         passCaseName);
INSTANTIATE_TEST_SUITE_P(Holders, ForwardSupport, ::testing::ValuesIn(kSupportCases), caseName<SupportCase>);

}  // namespace
