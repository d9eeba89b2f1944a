/*
 * Holds the expected results of several go-to members as tables of rows that are shared between
 * the test programs of the agents linking those members. As the tables read, each row gives a
 * name, a distance, an angle in radians, two expected speeds and an expected back value.
 * Neighbouring rows put the same case exactly on a limit and a hair past it with above or below.
 * The check functions at the end pair each table with the member it tests, so one table serves
 * every program that builds that member.
 */
#ifndef TESTS_SUPPORT_GOTOTABLES_H
#define TESTS_SUPPORT_GOTOTABLES_H

// The go-to tables that more than one program builds, each as one table of
// rows that every such program runs through the member it builds it as
// (checkGoToRows). Every band and threshold is tried at its exact limit. At
// the end, the checks of the go-to members that one program's tests share
// with another that links the same members.

#include <limits>

#include "SkillCheck.h"

namespace skillcheck {

// Infinity serves twice. below steps from x toward minus infinity with nextafter, so
// below(rad(120)) is the largest double under 120 degrees in radians. It is also the angle in the
// rows named infinite angle stops, which expect both speeds 0 even at 200 mm.
const double kInfinite = std::numeric_limits<double>::infinity();

// The largest double below x: an angle just short of a limit.
inline double below(double x) { return std::nextafter(x, -kInfinite); }

// The gentle table: agent-a's ax_go_to_slow, and the penalty programs'
// ax_go_to.
inline const GoToRow kGentleGoTo[] = {
    {"outer", 200, 0, 130, 130, 0},
    {"outer, 16 curves", 200, rad(16), 60, 31, 0},
    {"outer, 20 curves (agent-a's ax_go_to: 100, 55)", 200, rad(20), 60, 31, 0},
    {"outer, 45 curves", 200, rad(45), 60, 31, 0},
    {"outer, just past 15 curves", 200, above(rad(15)), 60, 31, 0},
    {"outer, exactly 15", 200, rad(15), 130, 130, 0},
    {"just over 150", above(150), 0, 130, 130, 0},
    {"150 belongs to 70-150", 150, 0, 100, 100, 0},
    {"100, -16 curves left", 100, -rad(16), 31, 60, 0},
    {"100, just past 15 curves", 100, above(rad(15)), 60, 31, 0},
    {"100, exactly 15", 100, rad(15), 100, 100, 0},
    {"just over 70", above(70), 0, 100, 100, 0},
    {"70 belongs to 65-70", 70, rad(45), 31, 31, 0},
    {"70 ahead", 70, 0, 31, 31, 0},
    {"67 drives at 31 whatever the angle (agent-a's ax_go_to: 80)", 67, rad(45), 31, 31, 0},
    {"67 ahead", 67, 0, 31, 31, 0},
    {"just over 65", above(65), 0, 31, 31, 0},
    {"65 belongs to 20-65", 65, 0, 60, 60, 0},
    {"65, exactly 30 curves3", 65, rad(30), 40, 31, 0},
    {"30, 40 pivots", 30, rad(40), 31, 0, 0},
    {"30, -40 pivots left", 30, -rad(40), 0, 31, 0},
    {"30, just past 30 pivots", 30, above(rad(30)), 31, 0, 0},
    {"30, exactly 30 curves3", 30, rad(30), 40, 31, 0},
    {"30, -20 curves3 left", 30, -rad(20), 31, 40, 0},
    {"30, just past 10 curves3", 30, above(rad(10)), 40, 31, 0},
    {"30, exactly 10", 30, rad(10), 60, 60, 0},
    {"just over 20", above(20), rad(6), 60, 60, 0},
    {"20 belongs to 10-20", 20, rad(6), 31, 0, 0},
    {"15, 6 pivots", 15, rad(6), 31, 0, 0},
    {"15, just past 5 pivots", 15, above(rad(5)), 31, 0, 0},
    {"15, exactly 5", 15, rad(5), 60, 60, 0},
    {"15", 15, 0, 60, 60, 0},
    {"just over 10", above(10), 0, 60, 60, 0},
    {"10 stops", 10, 0, 0, 0, 0},
    {"200, 170 rear first", 200, rad(170), -130, -130, 1},
    {"30, 140 pivots rear first", 30, rad(140), -31, 0, 1},
    {"infinite angle stops", 200, kInfinite, 0, 0, 0},
};

// The gentle goalkeeper table: agent-a's ax_go_to_goalie_slow, and the
// penalty programs' ax_go_to_goalie.
inline const GoToRow kGentleGoalieGoTo[] = {
    {"outer, just past 15 curves", 200, above(rad(15)), 60, 31, 0},
    {"outer, exactly 15", 200, rad(15), 130, 130, 0},
    {"100", 100, 0, 130, 130, 0},
    {"100, 40 curves (agent-a's ax_go_to_goalie: pivot 50)", 100, rad(40), 60, 31, 0},
    {"100, just past 15 curves", 100, above(rad(15)), 60, 31, 0},
    {"100, exactly 15", 100, rad(15), 130, 130, 0},
    {"just over 70", above(70), 0, 130, 130, 0},
    {"70 belongs to 65-70", 70, rad(45), 60, 60, 0},
    {"69 (agent-a's ax_go_to_goalie: 60 too)", 69, rad(45), 60, 60, 0},
    {"67", 67, rad(45), 60, 60, 0},
    {"67 ahead (agent-a's ax_go_to_goalie: 20-68 band)", 67, 0, 60, 60, 0},
    {"just over 65", above(65), 0, 60, 60, 0},
    {"65, 31 pivots 60", 65, rad(31), 60, 0, 0},
    {"65, exactly 30 curves3", 65, rad(30), 40, 31, 0},
    {"65", 65, 0, 100, 100, 0},
    {"40, just past 30 pivots 60", 40, above(rad(30)), 60, 0, 0},
    {"40, exactly 30 curves3", 40, rad(30), 40, 31, 0},
    {"40, just past 10 curves3", 40, above(rad(10)), 40, 31, 0},
    {"40, exactly 10", 40, rad(10), 100, 100, 0},
    {"just over 20", above(20), rad(6), 100, 100, 0},
    {"20 belongs to 10-20", 20, rad(6), 60, 0, 0},
    {"15, -6 pivots 60", 15, -rad(6), 0, 60, 0},
    {"15, just past 5 pivots 60", 15, above(rad(5)), 60, 0, 0},
    {"15, exactly 5", 15, rad(5), 100, 100, 0},
    {"15 (agent-a's ax_go_to_goalie: 80)", 15, 0, 100, 100, 0},
    {"just over 10", above(10), 0, 100, 100, 0},
    {"10 stops", 10, 0, 0, 0, 0},
    {"40, -140 pivots rear first", 40, -rad(140), 0, -60, 1},
    {"100, 140 curves left rear first", 100, rad(140), -60, -31, 1},
    {"infinite angle stops", 200, kInfinite, 0, 0, 0},
};

// ax_go_to_goalie of agent-a, agent-b and agent-c.
inline const GoToRow kGoalieGoTo[] = {
    {"outer, 31 pivots", 200, rad(31), 50, 0, 0},
    {"outer, exactly 30 curves", 200, rad(30), 60, 31, 0},
    {"outer, just past 30 pivots", 200, above(rad(30)), 50, 0, 0},
    {"outer, just past 15 curves", 200, above(rad(15)), 60, 31, 0},
    {"outer, exactly 15", 200, rad(15), 130, 130, 0},
    {"100, 40 pivots right", 100, rad(40), 50, 0, 0},
    {"100, -40 pivots left", 100, -rad(40), 0, 50, 0},
    {"100, 140 is -40 from the rear", 100, rad(140), -50, 0, 1},
    {"100, -140 is 40 from the rear", 100, -rad(140), 0, -50, 1},
    {"100, just past 30 pivots", 100, above(rad(30)), 50, 0, 0},
    {"100, exactly 30 curves", 100, rad(30), 60, 31, 0},
    {"100, just past 15 curves", 100, above(rad(15)), 60, 31, 0},
    {"100, exactly 15", 100, rad(15), 130, 130, 0},
    {"100, 20 curves", 100, rad(20), 60, 31, 0},
    {"100 straight", 100, 0, 130, 130, 0},
    {"just over 70", above(70), 0, 130, 130, 0},
    {"70 belongs to 68-70", 70, rad(45), 60, 60, 0},
    {"69 whatever the angle", 69, rad(80), 60, 60, 0},
    {"just over 68", above(68), 0, 60, 60, 0},
    {"68 belongs to 20-68", 68, 0, 100, 100, 0},
    {"50, 31 pivots 60", 50, rad(31), 60, 0, 0},
    {"50, exactly 30 curves3", 50, rad(30), 40, 31, 0},
    {"50, just past 30 pivots 60", 50, above(rad(30)), 60, 0, 0},
    {"50, just past 10 curves3", 50, above(rad(10)), 40, 31, 0},
    {"50, -11 curves3 left", 50, -rad(11), 31, 40, 0},
    {"50, 168 curves3 left rear first", 50, rad(168), -40, -31, 1},
    {"50, exactly 10", 50, rad(10), 100, 100, 0},
    {"just over 20", above(20), 0, 100, 100, 0},
    {"20, 6 pivots 45", 20, rad(6), 45, 0, 0},
    {"20, exactly 5", 20, rad(5), 80, 80, 0},
    {"20, just past 5 pivots 45", 20, above(rad(5)), 45, 0, 0},
    {"just over 10", above(10), 0, 80, 80, 0},
    {"10 stops", 10, rad(40), 0, 0, 0},
};

// agent-b's tuned ax_go_to, which agent-c links too.
inline const GoToRow kTunedGoTo[] = {
    {"200, 45 (agent-a: 110, 65)", 200, rad(45), 100, 60, 0},
    {"200, 61", 200, rad(61), 130, 90, 0},
    {"200, just past 60", 200, above(rad(60)), 130, 90, 0},
    {"200, exactly 60", 200, rad(60), 100, 60, 0},
    {"200, exactly 30", 200, rad(30), 90, 50, 0},
    {"200, just past 30", 200, above(rad(30)), 100, 60, 0},
    {"200, just past 15", 200, above(rad(15)), 90, 50, 0},
    {"200, -16", 200, -rad(16), 50, 90, 0},
    {"200, exactly 15", 200, rad(15), 130, 130, 0},
    {"just over 150", above(150), 0, 130, 130, 0},
    {"150, 61", 150, rad(61), 95, 45, 0},
    {"100, just past 60", 100, above(rad(60)), 95, 45, 0},
    {"100, exactly 60", 100, rad(60), 90, 31, 0},
    {"100, just past 35", 100, above(rad(35)), 90, 31, 0},
    {"100, 40", 100, rad(40), 90, 31, 0},
    {"100, exactly 35 curves", 100, rad(35), 60, 31, 0},
    {"100, just past 15 curves", 100, above(rad(15)), 60, 31, 0},
    {"100, exactly 15", 100, rad(15), 100, 100, 0},
    {"just over 70", above(70), 0, 100, 100, 0},
    {"70 belongs to 20-70", 70, 0, 80, 80, 0},
    {"70, 30 curves2 (agent-a: 70, 35)", 70, rad(30), 60, 31, 0},
    {"50, 30 curves2", 50, rad(30), 60, 31, 0},
    {"50, just past 25 curves2", 50, above(rad(25)), 60, 31, 0},
    {"50, exactly 25 curves3", 50, rad(25), 40, 31, 0},
    {"50, 20 curves3 (agent-a: curve2)", 50, rad(20), 40, 31, 0},
    {"50, -20 curves3 left", 50, -rad(20), 31, 40, 0},
    {"50, just past 10 curves3", 50, above(rad(10)), 40, 31, 0},
    {"50, exactly 10", 50, rad(10), 80, 80, 0},
    {"50, 150 curves2 left rear first", 50, rad(150), -60, -31, 1},
    {"just over 20", above(20), 0, 80, 80, 0},
    {"20 belongs to 10-20", 20, 0, 60, 60, 0},
    {"15, 6", 15, rad(6), 41, 31, 0},
    {"15, just past 5", 15, above(rad(5)), 41, 31, 0},
    {"15, exactly 5", 15, rad(5), 60, 60, 0},
    {"just over 10", above(10), 0, 60, 60, 0},
    {"10 stops", 10, rad(45), 0, 0, 0},
    {"200, 170 rear first", 200, rad(170), -130, -130, 1},
};

// The penalty programs' ax_go_to_quick: a local flag in place of `back`,
// which it never touches.
inline const GoToRow kQuickGoTo[] = {
    {"100 is ax_go_to_original's turn", 200, rad(100), 60, -60, kBackUntouched},
    {"100 close", 5, rad(100), 60, -60, kBackUntouched},
    {"-100 turns left", 200, -rad(100), -60, 60, kBackUntouched},
    {"70 is original's curve", 200, rad(70), 130, 31, kBackUntouched},
    {"just past 60 is handed over", 200, above(rad(60)), 130, 31, kBackUntouched},
    {"just past -60 is handed over", 200, -above(rad(60)), 31, 130, kBackUntouched},
    {"just short of 120 is handed over", 200, below(rad(120)), 60, -60, kBackUntouched},
    {"just short of -120 is handed over", 200, -below(rad(120)), -60, 60, kBackUntouched},
    {"exactly 60 is not handed over", 200, rad(60), 60, 31, kBackUntouched},
    {"exactly -60", 200, -rad(60), 31, 60, kBackUntouched},
    {"exactly 120 drives rear first", 200, rad(120), -60, -31, kBackUntouched},
    {"exactly -120 drives rear first", 200, -rad(120), -31, -60, kBackUntouched},
    {"150 is -30 from the rear", 200, rad(150), -60, -31, kBackUntouched},
    {"170 rear first straight", 200, rad(170), -130, -130, kBackUntouched},
    {"200, exactly 20", 200, rad(20), 130, 130, kBackUntouched},
    {"200, just past 20 curves", 200, above(rad(20)), 60, 31, kBackUntouched},
    {"150 belongs to 50-150", 150, 0, 60, 60, kBackUntouched},
    {"just over 150", above(150), 0, 130, 130, kBackUntouched},
    {"100, 11 curves", 100, rad(11), 60, 31, kBackUntouched},
    {"100, exactly 10", 100, rad(10), 60, 60, kBackUntouched},
    {"100, just past 10 curves", 100, above(rad(10)), 60, 31, kBackUntouched},
    {"just over 50", above(50), 0, 60, 60, kBackUntouched},
    {"50 belongs to 10-50", 50, 0, 100, 100, kBackUntouched},
    {"30, 6 pivots 60", 30, rad(6), 60, 0, kBackUntouched},
    {"30, exactly 5", 30, rad(5), 100, 100, kBackUntouched},
    {"30, just past 5 pivots 60", 30, above(rad(5)), 60, 0, kBackUntouched},
    {"30, -174 pivots rear first", 30, -rad(174), 0, -60, kBackUntouched},
    {"10 stops", 10, 0, 0, 0, kBackUntouched},
    {"just over 10", above(10), 0, 100, 100, kBackUntouched},
    {"one turn and 150", 200, 2 * kPi + rad(150), -60, -31, kBackUntouched},
    {"infinite angle stops", 200, kInfinite, 0, 0, kBackUntouched},
};

// agent-b's go-to members, which agent-c links too: its tuned ax_go_to ...
inline void checkTunedGoTo() { checkGoToRows("ax_go_to", kGoTo, kTunedGoTo); }

// ... and agent-a's goalkeeper and slow members.
inline void checkReferenceGoalieAndSlowGoTos()
{
    // In kGoalieGoTo at 100 mm, -40 degrees expects (0, 50) with back 0, and 140 degrees, 40
    // degrees to the other side of the rear, expects (-50, 0) with back 1: the rear-first rows
    // swap and negate the speeds. Exactly 30 degrees curves at (60, 31) while just past it pivots
    // at (50, 0), so each angle limit itself belongs to the smaller-angle band. Between 68 and 70
    // mm the speeds are (60, 60) whatever the angle.
    checkGoToRows("ax_go_to_goalie", kGoalie, kGoalieGoTo);
    // In kGentleGoTo, 150 mm drives (100, 100) while just over 150 drives (130, 130), so a
    // distance on a limit belongs to the nearer band. Between 65 and 70 mm the speeds are (31, 31)
    // at 0 and 45 degrees alike, and at 10 mm the robot stops. A parenthesis in a row name gives
    // agent-a's ax_go_to where it differs, e.g. 100 and 55 at 200 mm and 20 degrees where this
    // table expects 60 and 31.
    checkGoToRows("ax_go_to_slow", &BasicPlayer::ax_go_to_slow, kGentleGoTo);
    // kGentleGoalieGoTo has the gentle table's distance bands with faster speeds: (60, 60) in
    // place of (31, 31) between 65 and 70 mm, and (100, 100) in place of (60, 60) just over 20 mm.
    // Its pivots turn one wheel at 60, as in 15 mm at -6 degrees expecting (0, 60). Rear first,
    // 100 mm at 140 degrees curves at (-60, -31) with back 1.
    checkGoToRows("ax_go_to_goalie_slow", &BasicPlayer::ax_go_to_goalie_slow, kGentleGoalieGoTo);
}

// penalty-goalie's go-to members, which penalty-kicker links too: the gentle
// tables as ax_go_to and ax_go_to_goalie, and ax_go_to_quick.
inline void checkPenaltyGoTo() { checkGoToRows("ax_go_to", kGoTo, kGentleGoTo); }
// The penalty programs' ax_go_to_goalie runs the same kGentleGoalieGoTo rows as agent-a's
// ax_go_to_goalie_slow, so the two must agree row for row. Where agent-a's own ax_go_to_goalie
// differs, the row name says so, e.g. 15 mm straight expects 100 here and gives 80 there.
inline void checkPenaltyGoToGoalie() { checkGoToRows("ax_go_to_goalie", kGoalie, kGentleGoalieGoTo); }
// Every kQuickGoTo row expects back as kBackUntouched. Angles past 60 degrees up to just short of
// 120 are handed over, expecting for example (130, 31) at 70 degrees and (60, -60) at 100 degrees.
// Exactly 60 still curves at (60, 31), and exactly 120 already drives rear first at (-60, -31).
inline void checkPenaltyGoToQuick()
{
    // Angles outside one turn are tried too: 2π plus 150 degrees expects the same (-60, -31) as
    // 150 degrees, and an infinite angle expects a stop. The distance limits here are 10, 50 and
    // 150 mm; 50 mm itself drives (100, 100) and just over 50 drives (60, 60).
    checkGoToRows("ax_go_to_quick", &BasicPlayer::ax_go_to_quick, kQuickGoTo);
}

}  // namespace skillcheck

#endif
