// agent-c links agent-b's go-to; its other go-to members are agent-a's.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "GoToTables.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

const GoToMember kSlow = &BasicPlayer::ax_go_to_slow;
const GoToMember kGoalieSlow = &BasicPlayer::ax_go_to_goalie_slow;

TEST(AgentCGoTo, IsAgentB)
{
    checkGoToRows("ax_go_to", kGoTo, kTunedGoTo);
    checkGoToRows("ax_go_to_goalie", kGoalie, kGoalieGoTo);
    checkGoToRows("ax_go_to_slow", kSlow, kGentleGoTo);
    checkGoToRows("ax_go_to_goalie_slow", kGoalieSlow, kGentleGoalieGoTo);
}

}  // namespace
