// penalty-kicker links penalty-goalie's go-tos.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "GoToTables.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

TEST(PenaltyKickerGoTo, IsPenaltyGoalies)
{
    checkGoToRows("ax_go_to", kGoTo, kGentleGoTo);
    checkGoToRows("ax_go_to_goalie", kGoalie, kGentleGoalieGoTo);
    checkGoToRows("ax_go_to_quick", &BasicPlayer::ax_go_to_quick, kQuickGoTo);
}

}  // namespace
