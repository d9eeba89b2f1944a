// The penalty programs' ball skills: ax_kick_2 with the narrow own danger
// zone and runWithBallTo with its one turning tap per possession.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "Kick2Cases.h"
#include "SkillCheck.h"
#include "TurningTapCases.h"

using namespace skillcheck;

namespace {

// The zone ends 25 mm in front of the own goal line (a ball on that line is
// inside) and reaches 10 mm beyond each post; outside it, the reference table.
INSTANTIATE_TEST_SUITE_P(Bodies, Kick2, ::testing::Values(kPenaltyGoalieSkills), ballSkillsName);

TEST_F(TurningTap, SectorsOnTheFirstCallOfAPossession) { checkSectorsOnTheFirstCall(); }

TEST_F(TurningTap, OneTapPerPossession)
{
    outOfReach();
    ballAt(20, 90);
    player.runWithBallTo(target, 0.6);
    expectAimed();  // no tap between 40 and 140 ...
    ballAt(20, 10);
    player.runWithBallTo(target, 0.6);
    EXPECT_TRUE(isKick(player, kPi, 0.1));  // ... so it is still there
    player.runWithBallTo(target, 0.6);
    expectAimed();  // one per possession
    ballAt(20, 160);
    player.runWithBallTo(target, 0.6);
    expectAimed();
    outOfReach();  // the ball got away
    ballAt(20, 160);
    player.runWithBallTo(target, 0.6);
    EXPECT_TRUE(isKick(player, 0, 0.1));
    outOfReach();
}

}  // namespace
