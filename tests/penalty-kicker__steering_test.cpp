// penalty-kicker links penalty-goalie's go-tos.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

const GoToMember kQuick = &BasicPlayer::ax_go_to_quick;

TEST(PenaltyKickerGoTo, IsPenaltyGoalies)
{
    const GoToCase cases[] = {
        {"67 drives at 31 (agent-a: 80)", kGoTo, 67, rad(45), 31, 31, 0},
        {"30, 40 pivots 31", kGoTo, 30, rad(40), 31, 0, 0},
        {"goalie 100, 40 curves", kGoalie, 100, rad(40), 60, 31, 0},
        {"quick 100 turns", kQuick, 200, rad(100), 60, -60, kBackUntouched},
        {"quick 150 rear first", kQuick, 200, rad(150), -60, -31, kBackUntouched},
    };
    checkGoToCases(cases);
}

}  // namespace
