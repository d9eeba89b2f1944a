// The go-to family as agent-a builds it: every band and threshold at its
// exact limit, the backward mode and what each member does with `back`. The
// tables other programs build too are shared (GoToTables.h).

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "GoToTables.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

// Each go-to member is held as the shared GoToMember pointer type, so one case table can name any
// of them next to kGoTo and kGoalie from the shared headers.
const GoToMember kSlow = &BasicPlayer::ax_go_to_slow;
const GoToMember kGoalieSlow = &BasicPlayer::ax_go_to_goalie_slow;
const GoToMember kOriginal = &BasicPlayer::ax_go_to_original;
const GoToMember kGoTo2 = &BasicPlayer::ax_go_to2;
// The cast picks the form of ax_go_straight whose signature matches GoToMember, the polar one that
// GoStraightPolar drives, so it can sit in the same rows as the others.
const GoToMember kStraight = static_cast<GoToMember>(&BasicPlayer::ax_go_straight);
const GoToMember kChase = &BasicPlayer::ax_chase;
const GoToMember kEscape = &BasicPlayer::ax_escape_from;

// Infinite and not-a-number values go into both the length and angle columns, to show that the
// members stop or drive straight on them and never loop.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// ax_go_to2 compares with these radian literals, each a little above its
// degrees times pi / 180.
const double kNinetyLiteral = 1.570796326794897;
// Because each literal sits a little above rad() of its degrees, a row at rad(20) would lie inside
// the band; only the literal itself and above() of it test the comparison at its limit.
const double kTwentyLiteral = 0.349065850398866;
// The 10-degree literal bounds the 80-300 band: at 300 mm and exactly this angle ax_go_to2 drives
// 60,60, and just past it curves 100,60.
const double kTenLiteral = 0.174532925199433;

// At 200 mm, beyond the 150 band, each angle bound is strict: exactly 60 takes the 30-60 cell
// (110,65), exactly 30 takes the 15-30 cell (100,55), and exactly 15 still drives straight at 130.
// A positive angle speeds the left wheel, and a negative one swaps the pair.
TEST(GoTo, OuterBandThresholdsAtTheirExactDegrees)
{
    // Each row gives the name, member, distance in mm, angle in rad, the expected left and right
    // wheels, and the expected back flag.
    const GoToCase cases[] = {
        {"straight ahead", kGoTo, 200, 0, 130, 130, 0},
        {"just past 60", kGoTo, 200, above(rad(60)), 130, 95, 0},
        {"exactly 60 falls to 30", kGoTo, 200, rad(60), 110, 65, 0},
        {"exactly -60 falls to 30, mirrored", kGoTo, 200, -rad(60), 65, 110, 0},
        {"left of -60", kGoTo, 200, -rad(61), 95, 130, 0},
        {"45", kGoTo, 200, rad(45), 110, 65, 0},
        {"exactly 30 falls to 15", kGoTo, 200, rad(30), 100, 55, 0},
        {"just past 30", kGoTo, 200, above(rad(30)), 110, 65, 0},
        {"-16", kGoTo, 200, -rad(16), 55, 100, 0},
        {"just past 15", kGoTo, 200, above(rad(15)), 100, 55, 0},
        {"exactly 15 drives straight", kGoTo, 200, rad(15), 130, 130, 0},
        {"exactly -15 drives straight", kGoTo, 200, -rad(15), 130, 130, 0},
    };
    checkGoToCases(cases);
}

// Each band includes its upper length: 150 drives the 70-150 band's 100 straight, and above(150)
// the outer 130. Inside 70-150 the cells are: over 60 gives 100,50; over 35 up to 60 gives 95,38;
// over 15 up to 35 gives 60,31; otherwise 100 straight. So 150 mm at 40 degrees gives 95,38. A
// length of 10 or less, or one that is not a number, stops.
TEST(GoTo, BandsAtTheirExactLimits)
{
    const GoToCase cases[] = {
        {"150 belongs to 70-150", kGoTo, 150, 0, 100, 100, 0},
        {"just over 150", kGoTo, above(150), 0, 130, 130, 0},
        {"150, past 60", kGoTo, 150, rad(70), 100, 50, 0},
        {"100, just past 60", kGoTo, 100, above(rad(60)), 100, 50, 0},
        {"100, exactly 60 falls to 35", kGoTo, 100, rad(60), 95, 38, 0},
        {"100, just past 35", kGoTo, 100, above(rad(35)), 95, 38, 0},
        {"150, 40", kGoTo, 150, rad(40), 95, 38, 0},
        {"150, exactly 35 curves", kGoTo, 150, rad(35), 60, 31, 0},
        {"100, 16 curves right", kGoTo, 100, rad(16), 60, 31, 0},
        {"100, just past 15 curves", kGoTo, 100, above(rad(15)), 60, 31, 0},
        {"100, -16 curves left", kGoTo, 100, -rad(16), 31, 60, 0},
        {"100, exactly 15", kGoTo, 100, rad(15), 100, 100, 0},
        {"70 belongs to 20-70", kGoTo, 70, 0, 80, 80, 0},
        {"just over 70", kGoTo, above(70), 0, 100, 100, 0},
        {"70, 26", kGoTo, 70, rad(26), 70, 35, 0},
        {"70, just past 25", kGoTo, 70, above(rad(25)), 70, 35, 0},
        {"70, exactly 25 curves", kGoTo, 70, rad(25), 60, 31, 0},
        {"70, -11 curves left", kGoTo, 70, -rad(11), 31, 60, 0},
        {"70, just past 10 curves", kGoTo, 70, above(rad(10)), 60, 31, 0},
        {"70, exactly 10", kGoTo, 70, rad(10), 80, 80, 0},
        {"20 belongs to 10-20", kGoTo, 20, 0, 60, 60, 0},
        {"just over 20", kGoTo, above(20), 0, 80, 80, 0},
        {"20, 6", kGoTo, 20, rad(6), 41, 31, 0},
        {"20, -6", kGoTo, 20, -rad(6), 31, 41, 0},
        {"20, just past 5", kGoTo, 20, above(rad(5)), 41, 31, 0},
        {"20, exactly 5", kGoTo, 20, rad(5), 60, 60, 0},
        {"10 stops", kGoTo, 10, rad(45), 0, 0, 0},
        {"just over 10", kGoTo, above(10), 0, 60, 60, 0},
        {"on the target", kGoTo, 0, 0, 0, 0, 0},
        {"length not a number stops", kGoTo, kNaN, rad(45), 0, 0, 0},
    };
    checkGoToCases(cases);
}

// Past 90 degrees either way, back is set to 1 and both wheels turn negative, so the robot drives
// rear first. 170 gives -130,-130, the outer band's straight speed. Exactly ±90 stays forward. The
// 5 mm rows show that back is written even when the short range stops the wheels.
TEST(GoTo, BackwardModeTurnsEveryPair)
{
    const GoToCase cases[] = {
        {"170 is -10 from the rear", kGoTo, 200, rad(170), -130, -130, 1},
        {"130 is the left cell from the rear", kGoTo, 200, rad(130), -110, -65, 1},
        {"-130 is the right cell from the rear", kGoTo, 200, -rad(130), -65, -110, 1},
        {"164 curves left rear first", kGoTo, 100, rad(164), -60, -31, 1},
        {"-164 curves right rear first", kGoTo, 100, -rad(164), -31, -60, 1},
        {"-150 in 20-70 is the pair rear first", kGoTo, 50, -rad(150), -35, -70, 1},
        {"exactly 90 stays forward", kGoTo, 200, kPi / 2, 130, 95, 0},
        {"exactly -90 stays forward", kGoTo, 200, -kPi / 2, 95, 130, 0},
        {"just past 90 turns rear first", kGoTo, 200, above(kPi / 2), -130, -95, 1},
        {"exactly 180", kGoTo, 200, kPi, -130, -130, 1},
        {"exactly -180", kGoTo, 200, -kPi, -130, -130, 1},
        {"stop at short range still writes back", kGoTo, 5, rad(170), 0, 0, 1},
        {"stop at short range ahead", kGoTo, 5, 0, 0, 0, 0},
    };
    checkGoToCases(cases);
}

// Whole turns come off the angle before banding, so 2π plus 45 degrees gives the 45-degree pair
// 110,65, and 4π plus 170 degrees gives the rear straight -130,-130.
TEST(GoTo, WholeTurnsAreTakenOff)
{
    const GoToCase cases[] = {
        {"one turn and 45", kGoTo, 200, 2 * kPi + rad(45), 110, 65, 0},
        {"minus one turn and 45", kGoTo, 200, -2 * kPi - rad(45), 65, 110, 0},
        {"two turns and 170", kGoTo, 200, 4 * kPi + rad(170), -130, -130, 1},
        // 10000 rad is -2.831 rad after 1592 turns: 17.8 degrees from the rear.
        {"at the largest angle taken", kGoTo, 200, BasicPlayer::maxTargetAngle, -55, -100, 1},
    };
    checkGoToCases(cases);
}

// Whole turns stop changing a very large double, and an infinite angle never
// comes into range: the robot stops rather than loop. `back` is written (0).
// The gentle members' infinite angle is a row of their tables.
TEST(GoTo, AnAngleBeyondAnyBearingStops)
{
    // clang-format off
    const GoToCase cases[] = {
        {"infinite", kGoTo, 200, kInf, 0, 0, 0},
        {"minus infinite", kGoTo, 200, -kInf, 0, 0, 0},
        {"just past the largest angle", kGoTo, 200, above(BasicPlayer::maxTargetAngle), 0, 0, 0},
        {"beyond the largest negative angle", kGoTo, 200, -std::nextafter(BasicPlayer::maxTargetAngle, kInf), 0, 0, 0},
        {"so large whole turns are lost", kGoTo, 200, 1e17, 0, 0, 0},
        {"goalie, infinite", kGoalie, 200, kInf, 0, 0, 0},
        {"original, infinite", kOriginal, 200, kInf, 0, 0, kBackUntouched},
        {"go_to2, infinite", kGoTo2, 200, -kInf, 0, 0, kBackUntouched},
        {"escape from, infinite", kEscape, 200, kInf, 0, 0, 0},
    };
    // clang-format on
    checkGoToCases(cases);
}

// An angle that is not a number fails every angle test: forward, straight.
TEST(GoTo, AngleNotANumberDrivesStraight)
{
    // The distance test comes before any angle test, so 5 mm still stops. At 100 mm
    // ax_go_to_original and ax_go_to2 drive their short straight speeds, 31 and 60, and leave back
    // as it was.
    const GoToCase cases[] = {
        {"go_to outer", kGoTo, 200, kNaN, 130, 130, 0},
        {"go_to short range", kGoTo, 5, kNaN, 0, 0, 0},
        {"goalie", kGoalie, 100, kNaN, 130, 130, 0},
        {"original", kOriginal, 100, kNaN, 31, 31, kBackUntouched},
        {"go_to2", kGoTo2, 100, kNaN, 60, 60, kBackUntouched},
    };
    checkGoToCases(cases);
}

// The goalie go-to is checked row by row against the shared kGoalieGoTo table, not against cases
// written here.
TEST(GoToGoalie, Table) { checkGoToRows("ax_go_to_goalie", kGoalie, kGoalieGoTo); }

TEST(GoToSlowMembers, Tables)
{
    // The slow members have gentler tables of their own, each checked against its own shared
    // table.
    checkGoToRows("ax_go_to_slow", kSlow, kGentleGoTo);
    checkGoToRows("ax_go_to_goalie_slow", kGoalieSlow, kGentleGoalieGoTo);
}

// Past 90 degrees ax_go_to_original turns on the spot at 60,-60 or its mirror, at 200 mm and at 5
// mm alike, so the turn is chosen before the 10 mm stop. Below that, over 150 mm curves 130,31
// past 20 degrees; 50 to 150 does the same past 10, else 31,31; 10 to 50 pivots 31,0 past 5. Back
// is never written.
TEST(GoToOriginal, TurnsOnTheSpotAndNeverWritesBack)
{
    const GoToCase cases[] = {
        {"100 turns right, far", kOriginal, 200, rad(100), 60, -60, kBackUntouched},
        {"100 turns right, close", kOriginal, 5, rad(100), 60, -60, kBackUntouched},
        {"-100 turns left", kOriginal, 200, -rad(100), -60, 60, kBackUntouched},
        {"one turn and 100", kOriginal, 200, 2 * kPi + rad(100), 60, -60, kBackUntouched},
        {"exactly 90 is no turn", kOriginal, 200, rad(90), 130, 31, kBackUntouched},
        {"just past 90 turns right", kOriginal, 200, above(rad(90)), 60, -60, kBackUntouched},
        {"outer, 21", kOriginal, 200, rad(21), 130, 31, kBackUntouched},
        {"outer, -21", kOriginal, 200, -rad(21), 31, 130, kBackUntouched},
        {"outer, exactly 20", kOriginal, 200, rad(20), 130, 130, kBackUntouched},
        {"outer, just past 20", kOriginal, 200, above(rad(20)), 130, 31, kBackUntouched},
        {"just over 150", kOriginal, above(150), 0, 130, 130, kBackUntouched},
        {"150, 11", kOriginal, 150, rad(11), 130, 31, kBackUntouched},
        {"150, exactly 10", kOriginal, 150, rad(10), 31, 31, kBackUntouched},
        {"150, just past 10", kOriginal, 150, above(rad(10)), 130, 31, kBackUntouched},
        {"just over 50", kOriginal, above(50), rad(6), 31, 31, kBackUntouched},
        {"50, 6 pivots", kOriginal, 50, rad(6), 31, 0, kBackUntouched},
        {"50, -6 pivots", kOriginal, 50, -rad(6), 0, 31, kBackUntouched},
        {"50, exactly 5", kOriginal, 50, rad(5), 31, 31, kBackUntouched},
        {"50, just past 5 pivots", kOriginal, 50, above(rad(5)), 31, 0, kBackUntouched},
        {"just over 10", kOriginal, above(10), 0, 31, 31, kBackUntouched},
        {"10 stops", kOriginal, 10, rad(45), 0, 0, kBackUntouched},
    };
    checkGoToCases(cases);
}

// The bands of ax_go_to2 are: over 600 mm (130 straight), 300 to 600 (100 straight), 80 to 300 (60
// straight), and 20 to 80 (60 straight, pivoting 50,0 past 5 degrees). Up to 20 mm stops. Past the
// 90-degree literal it spins at ±80 whatever the distance; at 5 mm -100 degrees still spins 80
// toward the left.
TEST(GoTo2, TurnsOnTheSpotAndNeverWritesBack)
{
    const GoToCase cases[] = {
        {"700 straight", kGoTo2, 700, 0, 130, 130, kBackUntouched},
        {"600 belongs to the slower straight", kGoTo2, 600, 0, 100, 100, kBackUntouched},
        {"400 straight", kGoTo2, 400, 0, 100, 100, kBackUntouched},
        {"700, 21", kGoTo2, 700, rad(21), 100, 60, kBackUntouched},
        {"700, at the 20-degree literal", kGoTo2, 700, kTwentyLiteral, 130, 130, kBackUntouched},
        {"700, just past the 20-degree literal", kGoTo2, 700, above(kTwentyLiteral), 100, 60, kBackUntouched},
        {"just over 600", kGoTo2, above(600), 0, 130, 130, kBackUntouched},
        {"400, -21", kGoTo2, 400, -rad(21), 60, 100, kBackUntouched},
        {"400, at the 20-degree literal", kGoTo2, 400, kTwentyLiteral, 100, 100, kBackUntouched},
        {"400, just past the 20-degree literal", kGoTo2, 400, above(kTwentyLiteral), 100, 60, kBackUntouched},
        {"just over 300", kGoTo2, above(300), 0, 100, 100, kBackUntouched},
        {"300, 11", kGoTo2, 300, rad(11), 100, 60, kBackUntouched},
        {"300, at the 10-degree literal", kGoTo2, 300, kTenLiteral, 60, 60, kBackUntouched},
        {"300, just past the 10-degree literal", kGoTo2, 300, above(kTenLiteral), 100, 60, kBackUntouched},
        {"just over 80", kGoTo2, above(80), rad(6), 60, 60, kBackUntouched},
        {"80, 6 pivots 50", kGoTo2, 80, rad(6), 50, 0, kBackUntouched},
        {"80, just past 5 pivots 50", kGoTo2, 80, above(rad(5)), 50, 0, kBackUntouched},
        {"80, exactly 5", kGoTo2, 80, rad(5), 60, 60, kBackUntouched},
        {"80", kGoTo2, 80, 0, 60, 60, kBackUntouched},
        {"20 stops", kGoTo2, 20, rad(45), 0, 0, kBackUntouched},
        {"just over 20", kGoTo2, above(20), 0, 60, 60, kBackUntouched},
        {"100 turns right", kGoTo2, 200, rad(100), 80, -80, kBackUntouched},
        {"-100 turns left", kGoTo2, 5, -rad(100), -80, 80, kBackUntouched},
        {"at the 90-degree literal is no turn", kGoTo2, 200, kNinetyLiteral, 100, 60, kBackUntouched},
        {"just past the 90-degree literal", kGoTo2, 200, above(kNinetyLiteral), 80, -80, kBackUntouched},
    };
    checkGoToCases(cases);
}

// ax_go_straight only drives 100 forward or -100 back, backward when the angle's size exceeds 90
// degrees, and takes no whole turns off, so 2π counts as behind. It stops at 10 mm and leaves back
// as it was.
TEST(GoStraightPolar, ForwardOrBackwardOnlyAndNotWrapped)
{
    const GoToCase cases[] = {
        {"ahead", kStraight, 11, rad(80), 100, 100, kBackUntouched},
        {"exactly 90 is ahead", kStraight, 200, kPi / 2, 100, 100, kBackUntouched},
        {"just past 90 is behind", kStraight, 200, above(kPi / 2), -100, -100, kBackUntouched},
        {"exactly -90 is ahead", kStraight, 200, -kPi / 2, 100, 100, kBackUntouched},
        {"just past -90 is behind", kStraight, 200, -above(kPi / 2), -100, -100, kBackUntouched},
        {"behind", kStraight, 200, rad(100), -100, -100, kBackUntouched},
        {"behind to the left", kStraight, 200, -rad(100), -100, -100, kBackUntouched},
        {"a whole turn is not taken off", kStraight, 200, 2 * kPi, -100, -100, kBackUntouched},
        {"10 stops", kStraight, 10, 0, 0, 0, kBackUntouched},
        {"just over 10", kStraight, above(10), 0, 100, 100, kBackUntouched},
    };
    checkGoToCases(cases);
}

// ax_chase gives the go-to's pairs. ax_escape_from drives the way the go-to would toward the
// opposite bearing: an angle of 0 becomes rear first (-130,-130, back 1), and π becomes straight
// ahead (130,130, back 0).
TEST(GoToWrappers, ChaseAndEscape)
{
    const GoToCase cases[] = {
        {"chase is the go-to", kChase, 200, rad(45), 110, 65, 0},
        {"escape from ahead drives backward", kEscape, 200, 0, -130, -130, 1},
        {"escape from behind drives forward", kEscape, 200, kPi, 130, 130, 0},
        {"escape from the right heads for the left", kEscape, 200, rad(45), -65, -110, 1},
    };
    checkGoToCases(cases);
}

// ---------------------------------------------------------------------------
// Members that ask the world model.

TEST_F(SkillScene, CartesianTargetsGoThroughThePolarMembers)
{
    // Heading 90 points the robot along +y, so {0,1000} is dead ahead, {1000,1000} is 45 degrees
    // to its right at about 1414 mm, and {0,-1000} is directly behind.
    load(field().me(1, {0, 0}, 90));
    struct Case {
        const char* what;
        cartesian_t target;
        bool goalie;
        double left;
        double right;
        int back;
    };
    // The go-to rows match the polar outer band (45 gives 110,65; behind gives -130 with back 1).
    // The goalie rows instead show its own pairs, 50,0 ahead right and 0,-50 rear first.
    const Case cases[] = {
        {"ahead", {0, 1000}, false, 130, 130, 0},
        {"ahead right", {1000, 1000}, false, 110, 65, 0},
        {"behind", {0, -1000}, false, -130, -130, 1},
        {"goalie, ahead right", {1000, 1000}, true, 50, 0, 0},
        {"goalie, behind left", {-1000, -1000}, true, 0, -50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.goalie)
            player.ax_go_to_goalie(c.target);
        else
            player.ax_go_to(c.target);
        EXPECT_TRUE(isWheels(player, c.left, c.right));
        // Back is checked after every call, since each cartesian member writes it as its polar
        // form does.
        EXPECT_EQ(player.getBack(), c.back);
    }
}

// The goalkeeper on its line 25 mm in front of the goal line, facing along
// it toward +x (90 when it faces its turning point within 5 degrees, else 60).
TEST_F(SkillScene, GoToAgainstSlidesTowardTheBall)
{
    struct Case {
        const char* what;
        double x;        // on the line y = -L/2 + 25
        double heading;  // degrees
        double ball;     // degrees relative to the robot
        double speed;    // straight speed; 0 stops
    };
    // The hair is far smaller than any gap between the bounds, so a case just past one bound never
    // reaches the next.
    const double kHair = 1e-6;  // degrees: just past a bound of the ball's angle
    // At heading 0 the table reads: strictly between 85 and 95 on either side stops; under 50
    // drives forward 90, and from 50 to just short of 85 drives 72; exactly ±85, ±95, ±130 and
    // ±180 give -72; strictly between 130 and 180 gives -90. With heading 10 the robot is not
    // within 5 degrees of its turning point, so 90 and 72 become 60 and 48. At 330, past the 325
    // margin, it stops when moving toward that post but may still drive away from it.
    const Case cases[] = {
        {"ball square right", 0, 0, 90, 0},
        {"ball square left", 0, 0, -90, 0},
        {"ball at 86", 0, 0, 86, 0},
        {"ball at 94", 0, 0, 94, 0},
        {"ball just past 85", 0, 0, 85 + kHair, 0},
        {"ball just short of 95", 0, 0, 95 - kHair, 0},
        {"ball just past -85", 0, 0, -85 - kHair, 0},
        {"ball just short of -95", 0, 0, -95 + kHair, 0},
        {"ball exactly 85 counts as behind", 0, 0, 85, -72},
        {"ball exactly -85 counts as behind", 0, 0, -85, -72},
        {"ball exactly 95", 0, 0, 95, -72},
        {"ball exactly -95", 0, 0, -95, -72},
        {"ball just short of 85", 0, 0, 85 - kHair, 72},
        {"ball just short of -85", 0, 0, -85 + kHair, 72},
        {"ball ahead", 0, 0, 30, 90},
        {"ball ahead left", 0, 0, -49, 90},
        {"ball exactly 50", 0, 0, 50, 72},
        {"ball just short of 50", 0, 0, 50 - kHair, 90},
        {"ball exactly -50", 0, 0, -50, 72},
        {"ball just short of -50", 0, 0, -50 + kHair, 90},
        {"ball at 60", 0, 0, 60, 72},
        {"ball well behind", 0, 0, 150, -90},
        {"ball well behind left", 0, 0, -150, -90},
        {"ball exactly 130", 0, 0, 130, -72},
        {"ball exactly 180", 0, 0, 180, -72},
        {"ball just past 130", 0, 0, 130 + kHair, -90},
        {"ball just short of 180", 0, 0, 180 - kHair, -90},
        {"ball exactly -130", 0, 0, -130, -72},
        {"ball just past -130", 0, 0, -130 - kHair, -90},
        {"ball exactly -180", 0, 0, -180, -72},
        {"ball just short of -180", 0, 0, -180 + kHair, -90},
        {"not facing the turning point", 0, 10, 30, 60},
        {"not facing, ball at 60", 0, 10, 60, 48},
        {"not facing, ball well behind", 0, 10, 150, -60},
        {"not facing, ball behind", 0, 10, 100, -48},
        {"20 inside the right post", 330, 0, 30, 0},
        {"30 inside the right post", 320, 0, 30, 90},
        {"20 inside the left post, ball behind", -330, 0, 150, 0},
        {"30 inside the left post, ball behind", -320, 0, 150, -90},
        {"20 inside the right post, ball behind", 330, 0, 150, -90},
    };
    // Each case loads a fresh scene, so nothing from the last call carries into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(field().me(1, {c.x, -kLength / 2 + 25}, c.heading));
        player.ax_go_to_against(vector_t{300, rad(c.ball)});
        // Both wheels get the same speed in every case: the member only slides along the line,
        // forward or back.
        EXPECT_TRUE(isWheels(player, c.speed, c.speed));
    }
    // The ball stays 300 mm away; only its angle is not a number.
    load(field().me(1, {0, -kLength / 2 + 25}, 0));
    player.ax_go_to_against(vector_t{300, kNaN});
    EXPECT_TRUE(isWheels(player, -72, -72));  // an angle that is not a number counts as behind
}

// The post margins and the 5 degrees toward the turning point are taken from
// what the world model makes of the scene: its own x (from corner distances
// in whole mm), goal width, field length and heading, each a little off the
// scene's. The robot is placed where its own estimate comes closest to the
// bound on the side the case names.
class GoToAgainstNearItsBounds : public SkillScene {
protected:
    // These are the post margins 25 mm inside each goal post, and the two 5-degree limits on
    // either side of facing the turning point.
    enum Bound { RightPost, LeftPost, FacingRight, FacingLeft };

    // How far past the bound the robot sees itself: mm beyond a post margin
    // (positive toward the post) or degrees beyond 5 (positive away from 0).
    double pastBound(Bound bound)
    {
        // The robot's own x is taken from the world model's estimate of where it is, not from the
        // scene's coordinates, because the member decides by that estimate.
        const double x = world.localPToGlobalC(world.ax_me()).x;
        // loadOnTheLine places the robot at ±325 plus the shift, which is where it aims this
        // margin to lie.
        const double halfMouth = world.getGoalWidth(0) / 2 - 25;
        const double L = world.getFieldLength(0);
        // The turning point at {400, -L/2 + 25} lies on the goalkeeper's line, so its bearing in
        // degrees is how far the robot is turned from facing along the line toward +x.
        const double facing = toDegrees(world.globalCTolocalP(cartesian_t{400, -L / 2 + 25}).angle);
        // Each case is signed so that a positive value means beyond the bound, whichever side that
        // bound is on.
        switch (bound) {
        case RightPost:
            return x - halfMouth;
        case LeftPost:
            return -halfMouth - x;
        case FacingRight:
            return facing - 5;
        case FacingLeft:
            return -5 - facing;
        }
        // This is reached only for a value outside the enum.
        return 0;
    }

    // A positive shift always moves the robot toward being beyond its bound: outward past a post
    // margin, or away from heading 0. That keeps it in step with pastBound's sign.
    void loadOnTheLine(Bound bound, double shift)
    {
        const bool post = bound == RightPost || bound == LeftPost;
        const double x = bound == RightPost ? 325 + shift : bound == LeftPost ? -325 - shift : 0;
        const double heading = post ? 0 : bound == FacingRight ? 5 + shift : -5 - shift;
        load(field().me(1, {x, -kLength / 2 + 25}, heading));
    }

    // Loads the goalkeeper on its line, facing along it, just past `bound`
    // (`beyond`) or just short of it, and returns how far past it sees itself.
    double placeNear(Bound bound, bool beyond)
    {
        const bool post = bound == RightPost || bound == LeftPost;
        // With 300 steps over twice the span, the scan moves 0.02 mm per step at a post and about
        // 0.00033 degrees per step for the heading.
        const double span = post ? 3 : 0.05;  // mm or degrees either way
        const int steps = 300;
        double best = 0;
        double bestPast = beyond ? INFINITY : -INFINITY;
        for (int i = 0; i <= steps; ++i) {
            // i = 0 gives -span, i = 150 gives 0, and i = 300 gives +span.
            const double shift = -span + 2 * span * i / steps;
            loadOnTheLine(bound, shift);
            const double past = pastBound(bound);
            // This keeps the position seen closest to the bound on the requested side. If none
            // qualifies, best stays 0 and the robot stands at the nominal bound, which the
            // caller's sign check then catches.
            if (beyond ? (0 < past && past < bestPast) : (bestPast < past && past < 0)) {
                best = shift;
                bestPast = past;
            }
        }
        // The scene is reloaded because the loop ended with the robot at +span, not at the best
        // shift.
        loadOnTheLine(bound, best);
        return pastBound(bound);
    }
};

TEST_F(GoToAgainstNearItsBounds, PostMarginsAndFacingTheTurningPoint)
{
    struct Case {
        const char* what;
        Bound bound;
        bool beyond;   // just past the bound, else just short of it
        double ball;   // degrees relative to the robot
        double speed;  // straight speed; 0 stops
    };
    const Case cases[] = {
        {"just inside the right margin", RightPost, false, 30, 90},
        {"just past the right margin", RightPost, true, 30, 0},
        {"just inside the left margin, ball behind", LeftPost, false, 150, -90},
        {"just past the left margin, ball behind", LeftPost, true, 150, 0},
        {"facing just within 5 to the right", FacingRight, false, 30, 90},
        {"facing just beyond 5 to the right", FacingRight, true, 30, 60},
        {"facing just within 5 to the left", FacingLeft, false, 30, 90},
        {"facing just beyond 5 to the left", FacingLeft, true, 30, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double past = placeNear(c.bound, c.beyond);
        // Within a millimetre, a thousandth of a degree: a margin of 24 or
        // 26 mm, or a bound of 4.999 or 5.001 degrees, turns the case.
        ASSERT_EQ(past > 0, c.beyond);
        ASSERT_LT(std::fabs(past), c.bound == RightPost || c.bound == LeftPost ? 1 : 0.001);
        player.ax_go_to_against(vector_t{300, rad(c.ball)});
        // Past the right margin with the ball ahead, or past the left one with the ball behind,
        // the robot would drive on toward that post, so it stops. Turned beyond 5 degrees, it
        // slows from 90 to 60.
        EXPECT_TRUE(isWheels(player, c.speed, c.speed));
    }
}

}  // namespace
