// penalty-kicker's shot: aims 25 mm inside a post and falls back on a
// slower dribble, which alone runs with the ball to the goal centre.

#include <gtest/gtest.h>

#include "ShotCases.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

INSTANTIATE_TEST_SUITE_P(Bodies, Shot, ::testing::Values(kPenaltyKickerSkills), ballSkillsName);

}  // namespace
