// agent-b's go-to: the tuned table. Its other go-to members are agent-a's.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "GoToTables.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

const GoToMember kSlow = &BasicPlayer::ax_go_to_slow;
const GoToMember kGoalieSlow = &BasicPlayer::ax_go_to_goalie_slow;

TEST(AgentBGoTo, TunedTable) { checkGoToRows("ax_go_to", kGoTo, kTunedGoTo); }

TEST(AgentBGoTo, OtherMembersAreAgentAs)
{
    checkGoToRows("ax_go_to_goalie", kGoalie, kGoalieGoTo);
    checkGoToRows("ax_go_to_slow", kSlow, kGentleGoTo);
    checkGoToRows("ax_go_to_goalie_slow", kGoalieSlow, kGentleGoalieGoTo);
}

}  // namespace
