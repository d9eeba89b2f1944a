// penalty-kicker's dribblers: a closer opponent limit and, alone, the run to
// the given target. Its kicks are penalty-goalie's.

#include <gtest/gtest.h>

#include "DribbleCases.h"
#include "Kick2Cases.h"
#include "SkillCheck.h"
#include "TurningTapCases.h"

using namespace skillcheck;

namespace {

INSTANTIATE_TEST_SUITE_P(Bodies, DribbleBodies, ::testing::Values(kPenaltyKickerSkills), ballSkillsName);

INSTANTIATE_TEST_SUITE_P(Bodies, Kick2, ::testing::Values(kPenaltyKickerSkills), ballSkillsName);

TEST_F(TurningTap, SectorsOnTheFirstCallOfAPossession) { checkSectorsOnTheFirstCall(); }

}  // namespace
