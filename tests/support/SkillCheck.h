#ifndef TESTS_SUPPORT_SKILLCHECK_H
#define TESTS_SUPPORT_SKILLCHECK_H

// Reading the command a skill left pending on a BasicPlayer.

#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SceneBuilder.h"
#include "WorldData.h"

namespace skillcheck {

// The tables' short name for the agent's conversion of degrees to radians.
inline double rad(double degrees) { return toRadians(degrees); }

// What a pending command says, kind by kind.
struct Pending {
    int kind;    // 0 none, 1 wheel velocities, 2 kick
    float left;  // wheel velocities
    float right;
    float angle;     // kick angle, degrees
    float strength;  // kick force
};

inline Pending pending(const BasicPlayer& player)
{
    const CommandType& body = player.pendingCommand().mCommandType;
    return {static_cast<int>(body.mCommandEnum), body.mLeftVelocity, body.mRightVelocity, body.mdAngle,
            body.mStrength};
}

// The pending command is the wheel pair (left, right), zeros without a sign.
inline ::testing::AssertionResult isWheels(const BasicPlayer& player, double left, double right)
{
    const Pending p = pending(player);
    if (p.kind != WHEEL_VELOCITY) {
        return ::testing::AssertionFailure() << "pending kind " << p.kind << ", not wheel velocities";
    }
    if (p.left != static_cast<float>(left) || p.right != static_cast<float>(right) ||
        std::signbit(p.left) != std::signbit(static_cast<float>(left)) ||
        std::signbit(p.right) != std::signbit(static_cast<float>(right))) {
        return ::testing::AssertionFailure()
               << "wheels (" << p.left << ", " << p.right << "), expected (" << left << ", " << right << ")";
    }
    return ::testing::AssertionSuccess();
}

// The pending command is a kick at `radians` relative to the robot with `strength`.
inline ::testing::AssertionResult isKick(const BasicPlayer& player, double radians, double strength)
{
    const Pending p = pending(player);
    if (p.kind != KICK) {
        return ::testing::AssertionFailure() << "pending kind " << p.kind << ", not a kick";
    }
    const float angle = static_cast<float>(toDegrees(radians));
    if (p.angle != angle || p.strength != static_cast<float>(strength)) {
        return ::testing::AssertionFailure() << "kick (" << p.angle << " deg, " << p.strength
                                             << "), expected (" << angle << " deg, " << strength << ")";
    }
    return ::testing::AssertionSuccess();
}

typedef void (BasicPlayer::*GoToMember)(vector_t);

// The polar forms of the two go-tos that every program builds.
inline const GoToMember kGoTo = static_cast<GoToMember>(&BasicPlayer::ax_go_to);
inline const GoToMember kGoalie = static_cast<GoToMember>(&BasicPlayer::ax_go_to_goalie);

const int kBackUntouched = -1;  // the member leaves `back` as it was

// One call of a polar go-to and the command and `back` it must leave, for
// whichever member a program builds that table as.
struct GoToRow {
    const char* what;
    double d;     // mm
    double a;     // radians
    double left;  // expected wheel pair
    double right;
    int back;  // expected `back` afterwards, or kBackUntouched
};

// Runs the row twice, once after a go-to that left `back` at 0 and once at
// 1, so that a member that must not touch `back` is caught either way.
inline void checkGoToRow(GoToMember member, const GoToRow& r)
{
    for (int earlier = 0; earlier <= 1; ++earlier) {
        SCOPED_TRACE(::testing::Message() << r.what << " (d " << r.d << ", a " << toDegrees(r.a)
                                          << " deg, back before " << earlier << ")");
        BasicPlayer player(TEAM_BLUE);
        player.ax_go_to(vector_t{200, earlier != 0 ? kPi : 0.0});
        ASSERT_EQ(player.getBack(), earlier);
        (player.*member)(vector_t{r.d, r.a});
        EXPECT_TRUE(isWheels(player, r.left, r.right));
        EXPECT_EQ(player.getBack(), r.back == kBackUntouched ? earlier : r.back);
    }
}

// A table of rows, all run through `member`, which failures name `memberName`.
template <std::size_t N>
void checkGoToRows(const char* memberName, GoToMember member, const GoToRow (&rows)[N])
{
    SCOPED_TRACE(memberName);
    for (const GoToRow& r : rows)
        checkGoToRow(member, r);
}

// A row together with the member it calls.
struct GoToCase {
    const char* what;
    GoToMember member;
    double d;
    double a;
    double left;
    double right;
    int back;
};

template <std::size_t N>
void checkGoToCases(const GoToCase (&cases)[N])
{
    for (const GoToCase& c : cases)
        checkGoToRow(c.member, {c.what, c.d, c.a, c.left, c.right, c.back});
}

// The smallest double above x: an angle or distance just past a limit.
inline double above(double x) { return std::nextafter(x, INFINITY); }

// The robot places itself from whole-mm corner distances, some tenths of a
// millimetre off where it stands. A scene within a millimetre of a bound is
// found by moving the robot in tenths of a millimetre until it sees itself
// where the case wants it: loads `sceneAt`(spot) for spots `from` + k * 0.1 mm
// * `along`, k = 0, 1, -1, 2, -2, ... up to 3 mm either way, until `past`()
// (how far beyond a bound the robot sees itself or what it places, mm) lies
// within 0.45 mm of `wanted`.
template <typename SceneAt, typename Past>
::testing::AssertionResult loadSeenPast(WorldData& world, cartesian_t from, cartesian_t along, double wanted,
                                        SceneAt sceneAt, Past past)
{
    for (int k = 0; k <= 60; ++k) {
        const double step = (k % 2 == 0 ? k / 2 : -(k + 1) / 2) * 0.1;
        const cartesian_t spot = {from.x + step * along.x, from.y + step * along.y};
        if (!loadScene(world, sceneAt(spot)))
            return ::testing::AssertionFailure() << "scene not read";
        if (std::fabs(past() - wanted) < 0.45)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "no spot near (" << from.x << ", " << from.y << ") is seen " << wanted << " mm past the bound";
}

// Every scene of a test program is laid out on this one field: the world
// model's field-size estimates are the extremes over the whole process.
const double kWidth = 3000;
const double kLength = 4000;
const double kGoalWidth = 700;

// The team-frame point a robot at `from` with heading `headingDegrees` sees at
// `distance` mm and `relativeDegrees` (positive to its right).
inline cartesian_t seenFrom(cartesian_t from, double headingDegrees, double distance, double relativeDegrees)
{
    const double bearing = toRadians(headingDegrees - relativeDegrees);
    return cartesian_t{from.x + distance * std::cos(bearing), from.y + distance * std::sin(bearing)};
}

// The ball-skill bodies a program builds, as the constants that the cases
// its tests share with other programs are keyed by.
struct BallSkills {
    const char* name;
    // ax_kick_2 kicks where it aims in its own danger zone: below
    // y = -L / zoneDivisor + zoneOffset and within zonePostMargin of the posts.
    double zoneDivisor;
    double zoneOffset;
    double zonePostMargin;
    bool turningTap;      // runWithBallTo gives one turning tap per possession
    double sideTapLimit;  // the dribblers tap past an opponent nearer than this, mm
    bool aloneToTarget;   // a dribble with no opponent found runs to its target, else to the shoot point
    double postInset;     // shootTOgoal aims this far inside a post, mm
    double fallbackRate;  // and dribbles to the goal centre at this rate when it cannot shoot

    // The own danger zone's line for a field `length` long, and its reach beside the goal.
    double zoneLine(double length) const { return -length / zoneDivisor + zoneOffset; }
    double zoneSide(double goalWidth) const { return goalWidth / 2 + zonePostMargin; }
};

const BallSkills kReferenceSkills = {"reference", 2.5, 0, 40, false, 207, false, 13, 0.5};
const BallSkills kPenaltyGoalieSkills = {"penalty_goalie", 2, 25, 10, true, 207, false, 13, 0.5};
const BallSkills kPenaltyKickerSkills = {"penalty_kicker", 2, 25, 10, true, 172.5, true, 25, 0.3};

inline void PrintTo(const BallSkills& b, std::ostream* os) { *os << b.name; }
inline std::string ballSkillsName(const ::testing::TestParamInfo<BallSkills>& info)
{
    return info.param.name;
}

// A blue robot (uid 1, opponents 5 to 9) and a player that asks its world.
class SkillScene : public ::testing::Test {
protected:
    SkillScene() : world(0, 1, TEAM_BLUE), player(TEAM_BLUE) { player.setWorldData(&world); }

    static SceneBuilder field() { return SceneBuilder(kWidth, kLength, kGoalWidth, TEAM_BLUE); }
    void load(const SceneBuilder& scene) { ASSERT_TRUE(loadScene(world, scene)); }

    // A turning-tap runWithBallTo counts its tap in a static of the process.
    // Before a scene it is cleared (a call with the ball out of reach); after
    // the scene is loaded a twin spends it, so that the player and a twin it
    // is compared with both kick aimed. The ball must lie in a tap sector.
    void clearTheTap()
    {
        load(field().ball(seenFrom({0, 0}, 90, 40, 0)));
        player.runWithBallTo({0, 0}, 0.4);
    }
    void spendTheTap()
    {
        BasicPlayer spender = twin();
        spender.runWithBallTo({0, 0}, 0.4);
        ASSERT_EQ(pending(spender).strength, 0.1f);  // the turning tap
    }
    // Loads `scene`, with the tap spent where runWithBallTo has one.
    void loadPossession(const SceneBuilder& scene, bool turningTap)
    {
        if (turningTap)
            clearTheTap();
        load(scene);
        if (turningTap)
            spendTheTap();
    }
    // A second player on the same world: what another skill sets there.
    BasicPlayer twin()
    {
        BasicPlayer other(TEAM_BLUE);
        other.setWorldData(&world);
        return other;
    }

    // The opponent goal's posts and centre, team frame, as the robot places them.
    cartesian_t pole1() { return world.localPToGlobalC(world.ax_opgoal_pole1()); }
    cartesian_t pole2() { return world.localPToGlobalC(world.ax_opgoal_pole2()); }
    cartesian_t goal() { return cartesian_t{0, world.getFieldLength(0) / 2}; }
    // The player holds what `skill`(target, rate) sets on a twin.
    void expectAsIf(void (BasicPlayer::*skill)(cartesian_t, double), cartesian_t target, double rate);

    WorldData world;
    BasicPlayer player;
};

// Both players hold the same pending command (kind and that kind's values).
inline ::testing::AssertionResult sameCommand(const BasicPlayer& actual, const BasicPlayer& expected)
{
    const Pending a = pending(actual);
    const Pending e = pending(expected);
    const bool same = a.kind == e.kind &&
                      (a.kind != WHEEL_VELOCITY || (a.left == e.left && a.right == e.right)) &&
                      (a.kind != KICK || (a.angle == e.angle && a.strength == e.strength));
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pending kind " << a.kind << " (" << a.left << ", " << a.right << " | " << a.angle << " deg, "
           << a.strength << "), expected kind " << e.kind << " (" << e.left << ", " << e.right << " | "
           << e.angle << " deg, " << e.strength << ")";
}

inline void SkillScene::expectAsIf(void (BasicPlayer::*skill)(cartesian_t, double), cartesian_t target,
                                   double rate)
{
    BasicPlayer expected = twin();
    (expected.*skill)(target, rate);
    EXPECT_TRUE(sameCommand(player, expected));
}

}  // namespace skillcheck

#endif
