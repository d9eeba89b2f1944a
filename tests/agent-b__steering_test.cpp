// agent-b's go-to: the tuned table. Its other go-to members are agent-a's.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

const GoToMember kSlow = &BasicPlayer::ax_go_to_slow;

TEST(AgentBGoTo, TunedTable)
{
    const GoToCase cases[] = {
        {"200, 45 (agent-a: 110, 65)", kGoTo, 200, rad(45), 100, 60, 0},
        {"200, 61", kGoTo, 200, rad(61), 130, 90, 0},
        {"200, just past 60", kGoTo, 200, above(rad(60)), 130, 90, 0},
        {"200, exactly 60", kGoTo, 200, rad(60), 100, 60, 0},
        {"200, exactly 30", kGoTo, 200, rad(30), 90, 50, 0},
        {"200, just past 30", kGoTo, 200, above(rad(30)), 100, 60, 0},
        {"200, just past 15", kGoTo, 200, above(rad(15)), 90, 50, 0},
        {"200, -16", kGoTo, 200, -rad(16), 50, 90, 0},
        {"200, exactly 15", kGoTo, 200, rad(15), 130, 130, 0},
        {"just over 150", kGoTo, above(150), 0, 130, 130, 0},
        {"150, 61", kGoTo, 150, rad(61), 95, 45, 0},
        {"100, just past 60", kGoTo, 100, above(rad(60)), 95, 45, 0},
        {"100, exactly 60", kGoTo, 100, rad(60), 90, 31, 0},
        {"100, just past 35", kGoTo, 100, above(rad(35)), 90, 31, 0},
        {"100, 40", kGoTo, 100, rad(40), 90, 31, 0},
        {"100, exactly 35 curves", kGoTo, 100, rad(35), 60, 31, 0},
        {"100, just past 15 curves", kGoTo, 100, above(rad(15)), 60, 31, 0},
        {"100, exactly 15", kGoTo, 100, rad(15), 100, 100, 0},
        {"just over 70", kGoTo, above(70), 0, 100, 100, 0},
        {"70 belongs to 20-70", kGoTo, 70, 0, 80, 80, 0},
        {"70, 30 curves2 (agent-a: 70, 35)", kGoTo, 70, rad(30), 60, 31, 0},
        {"50, 30 curves2", kGoTo, 50, rad(30), 60, 31, 0},
        {"50, just past 25 curves2", kGoTo, 50, above(rad(25)), 60, 31, 0},
        {"50, exactly 25 curves3", kGoTo, 50, rad(25), 40, 31, 0},
        {"50, 20 curves3", kGoTo, 50, rad(20), 40, 31, 0},
        {"50, -20 curves3 left", kGoTo, 50, -rad(20), 31, 40, 0},
        {"50, just past 10 curves3", kGoTo, 50, above(rad(10)), 40, 31, 0},
        {"50, exactly 10", kGoTo, 50, rad(10), 80, 80, 0},
        {"50, 150 curves2 left rear first", kGoTo, 50, rad(150), -60, -31, 1},
        {"just over 20", kGoTo, above(20), 0, 80, 80, 0},
        {"20 belongs to 10-20", kGoTo, 20, 0, 60, 60, 0},
        {"15, 6", kGoTo, 15, rad(6), 41, 31, 0},
        {"15, just past 5", kGoTo, 15, above(rad(5)), 41, 31, 0},
        {"15, exactly 5", kGoTo, 15, rad(5), 60, 60, 0},
        {"just over 10", kGoTo, above(10), 0, 60, 60, 0},
        {"10 stops", kGoTo, 10, rad(45), 0, 0, 0},
        {"200, 170 rear first", kGoTo, 200, rad(170), -130, -130, 1},
        {"goalie is agent-a's", kGoalie, 100, rad(40), 50, 0, 0},
        {"slow is agent-a's", kSlow, 67, 0, 31, 31, 0},
    };
    checkGoToCases(cases);
}

}  // namespace
