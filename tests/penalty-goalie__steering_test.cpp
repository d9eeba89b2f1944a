// The penalty programs' go-tos: the gentle tables and ax_go_to_quick.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

const GoToMember kQuick = &BasicPlayer::ax_go_to_quick;
const double kInf = std::numeric_limits<double>::infinity();

// The largest double below x: an angle just short of a limit.
double below(double x) { return std::nextafter(x, -kInf); }

TEST(PenaltyGoTo, GentleTable)
{
    const GoToCase cases[] = {
        {"67 drives at 31 whatever the angle", kGoTo, 67, rad(45), 31, 31, 0},
        {"70 belongs to 65-70", kGoTo, 70, 0, 31, 31, 0},
        {"just over 70", kGoTo, above(70), 0, 100, 100, 0},
        {"just over 65", kGoTo, above(65), 0, 31, 31, 0},
        {"30, 40 pivots", kGoTo, 30, rad(40), 31, 0, 0},
        {"30, -40 pivots left", kGoTo, 30, -rad(40), 0, 31, 0},
        {"30, just past 30 pivots", kGoTo, 30, above(rad(30)), 31, 0, 0},
        {"30, just past 10 curves3", kGoTo, 30, above(rad(10)), 40, 31, 0},
        {"30, exactly 10", kGoTo, 30, rad(10), 60, 60, 0},
        {"just over 20", kGoTo, above(20), rad(6), 60, 60, 0},
        {"20 belongs to 10-20", kGoTo, 20, rad(6), 31, 0, 0},
        {"65, exactly 30 curves3", kGoTo, 65, rad(30), 40, 31, 0},
        {"65 straight", kGoTo, 65, 0, 60, 60, 0},
        {"200, 20 curves (agent-a: 100, 55)", kGoTo, 200, rad(20), 60, 31, 0},
        {"200, 45 curves", kGoTo, 200, rad(45), 60, 31, 0},
        {"200, just past 15 curves", kGoTo, 200, above(rad(15)), 60, 31, 0},
        {"200, exactly 15", kGoTo, 200, rad(15), 130, 130, 0},
        {"just over 150", kGoTo, above(150), 0, 130, 130, 0},
        {"150 belongs to 70-150", kGoTo, 150, 0, 100, 100, 0},
        {"100, just past 15 curves", kGoTo, 100, above(rad(15)), 60, 31, 0},
        {"100, exactly 15", kGoTo, 100, rad(15), 100, 100, 0},
        {"15, 6 pivots", kGoTo, 15, rad(6), 31, 0, 0},
        {"15, just past 5 pivots", kGoTo, 15, above(rad(5)), 31, 0, 0},
        {"15, exactly 5", kGoTo, 15, rad(5), 60, 60, 0},
        {"15", kGoTo, 15, 0, 60, 60, 0},
        {"10 stops", kGoTo, 10, 0, 0, 0, 0},
        {"just over 10", kGoTo, above(10), 0, 60, 60, 0},
        {"30, 140 pivots rear first", kGoTo, 30, rad(140), -31, 0, 1},
        {"infinite angle stops", kGoTo, 200, kInf, 0, 0, 0},
    };
    checkGoToCases(cases);
}

TEST(PenaltyGoToGoalie, GentleTable)
{
    const GoToCase cases[] = {
        {"100, 40 curves (agent-a: pivot 50)", kGoalie, 100, rad(40), 60, 31, 0},
        {"100", kGoalie, 100, 0, 130, 130, 0},
        {"200, just past 15 curves", kGoalie, 200, above(rad(15)), 60, 31, 0},
        {"200, exactly 15", kGoalie, 200, rad(15), 130, 130, 0},
        {"100, just past 15 curves", kGoalie, 100, above(rad(15)), 60, 31, 0},
        {"100, exactly 15", kGoalie, 100, rad(15), 130, 130, 0},
        {"just over 70", kGoalie, above(70), 0, 130, 130, 0},
        {"70 belongs to 65-70", kGoalie, 70, rad(45), 60, 60, 0},
        {"69 (agent-a: 60 too)", kGoalie, 69, rad(45), 60, 60, 0},
        {"67 (agent-a: 20-68 band)", kGoalie, 67, 0, 60, 60, 0},
        {"just over 65", kGoalie, above(65), 0, 60, 60, 0},
        {"65, 31 pivots 60", kGoalie, 65, rad(31), 60, 0, 0},
        {"65, exactly 30 curves3", kGoalie, 65, rad(30), 40, 31, 0},
        {"65", kGoalie, 65, 0, 100, 100, 0},
        {"40, just past 30 pivots 60", kGoalie, 40, above(rad(30)), 60, 0, 0},
        {"40, just past 10 curves3", kGoalie, 40, above(rad(10)), 40, 31, 0},
        {"40, exactly 10", kGoalie, 40, rad(10), 100, 100, 0},
        {"just over 20", kGoalie, above(20), rad(6), 100, 100, 0},
        {"20 belongs to 10-20", kGoalie, 20, rad(6), 60, 0, 0},
        {"15, -6 pivots 60", kGoalie, 15, -rad(6), 0, 60, 0},
        {"15, just past 5 pivots 60", kGoalie, 15, above(rad(5)), 60, 0, 0},
        {"15, exactly 5", kGoalie, 15, rad(5), 100, 100, 0},
        {"15 (agent-a: 80)", kGoalie, 15, 0, 100, 100, 0},
        {"10 stops", kGoalie, 10, 0, 0, 0, 0},
        {"just over 10", kGoalie, above(10), 0, 100, 100, 0},
        {"100, 140 curves left rear first", kGoalie, 100, rad(140), -60, -31, 1},
    };
    checkGoToCases(cases);
}

// A local flag in place of `back`, which it never touches.
TEST(PenaltyGoToQuick, Table)
{
    const GoToCase cases[] = {
        {"100 is ax_go_to_original's turn", kQuick, 200, rad(100), 60, -60, kBackUntouched},
        {"100 close", kQuick, 5, rad(100), 60, -60, kBackUntouched},
        {"-100 turns left", kQuick, 200, -rad(100), -60, 60, kBackUntouched},
        {"70 is original's curve", kQuick, 200, rad(70), 130, 31, kBackUntouched},
        {"just past 60 is handed over", kQuick, 200, above(rad(60)), 130, 31, kBackUntouched},
        {"just past -60 is handed over", kQuick, 200, -above(rad(60)), 31, 130, kBackUntouched},
        {"just short of 120 is handed over", kQuick, 200, below(rad(120)), 60, -60, kBackUntouched},
        {"just short of -120 is handed over", kQuick, 200, -below(rad(120)), -60, 60, kBackUntouched},
        {"exactly 60 is not handed over", kQuick, 200, rad(60), 60, 31, kBackUntouched},
        {"exactly -60", kQuick, 200, -rad(60), 31, 60, kBackUntouched},
        {"exactly 120 drives rear first", kQuick, 200, rad(120), -60, -31, kBackUntouched},
        {"exactly -120 drives rear first", kQuick, 200, -rad(120), -31, -60, kBackUntouched},
        {"150 is -30 from the rear", kQuick, 200, rad(150), -60, -31, kBackUntouched},
        {"170 rear first straight", kQuick, 200, rad(170), -130, -130, kBackUntouched},
        {"200, exactly 20", kQuick, 200, rad(20), 130, 130, kBackUntouched},
        {"200, just past 20 curves", kQuick, 200, above(rad(20)), 60, 31, kBackUntouched},
        {"150 belongs to 50-150", kQuick, 150, 0, 60, 60, kBackUntouched},
        {"just over 150", kQuick, above(150), 0, 130, 130, kBackUntouched},
        {"100, 11 curves", kQuick, 100, rad(11), 60, 31, kBackUntouched},
        {"100, exactly 10", kQuick, 100, rad(10), 60, 60, kBackUntouched},
        {"100, just past 10 curves", kQuick, 100, above(rad(10)), 60, 31, kBackUntouched},
        {"just over 50", kQuick, above(50), 0, 60, 60, kBackUntouched},
        {"50 belongs to 10-50", kQuick, 50, 0, 100, 100, kBackUntouched},
        {"30, 6 pivots 60", kQuick, 30, rad(6), 60, 0, kBackUntouched},
        {"30, exactly 5", kQuick, 30, rad(5), 100, 100, kBackUntouched},
        {"30, just past 5 pivots 60", kQuick, 30, above(rad(5)), 60, 0, kBackUntouched},
        {"30, -174 pivots rear first", kQuick, 30, -rad(174), 0, -60, kBackUntouched},
        {"10 stops", kQuick, 10, 0, 0, 0, kBackUntouched},
        {"just over 10", kQuick, above(10), 0, 100, 100, kBackUntouched},
        {"one turn and 150", kQuick, 200, 2 * kPi + rad(150), -60, -31, kBackUntouched},
        {"infinite angle stops", kQuick, 200, kInf, 0, 0, kBackUntouched},
    };
    checkGoToCases(cases);
}

}  // namespace
