// The penalty programs' go-tos: the gentle tables (agent-a's slow members')
// and ax_go_to_quick.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "GoToTables.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

TEST(PenaltyGoTo, GentleTable) { checkGoToRows("ax_go_to", kGoTo, kGentleGoTo); }

TEST(PenaltyGoToGoalie, GentleTable) { checkGoToRows("ax_go_to_goalie", kGoalie, kGentleGoalieGoTo); }

TEST(PenaltyGoToQuick, Table) { checkGoToRows("ax_go_to_quick", &BasicPlayer::ax_go_to_quick, kQuickGoTo); }

}  // namespace
