#ifndef TESTS_SUPPORT_SHOTCASES_H
#define TESTS_SUPPORT_SHOTCASES_H

// The penalty shot (shootTOgoal), written once for every program that tests
// it: each program's test instantiates Shot with its BallSkills, whose post
// inset, fallback rate and dribble the shot's targets and rates follow.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

namespace skillcheck {

// The robot near the opponent goal facing it, the ball at its feet, the
// goalkeeper (uid 5) where the case puts it.
class Shot : public SkillScene, public ::testing::WithParamInterface<BallSkills> {
protected:
    SceneBuilder shotFrom(cartesian_t me, cartesian_t keeper)
    {
        return field().me(1, me, 90).ball(seenFrom(me, 90, 20, 0)).opponent(5, keeper);
    }
    void loadShot(cartesian_t me, cartesian_t keeper)
    {
        loadPossession(shotFrom(me, keeper), GetParam().turningTap);
    }

    // The lines that the shot's choices are drawn on.
    enum Line { AS_PLACED, BOX_BOTTOM, BOX_RIGHT, BOX_LEFT, GOAL_LINE_BAND, WIDE_RIGHT, WIDE_LEFT };
    // Away from the box, or away from the goal line band and out to the side.
    static cartesian_t outward(Line line)
    {
        if (line == BOX_BOTTOM || line == GOAL_LINE_BAND)
            return {0, -1};
        return line == BOX_LEFT || line == WIDE_LEFT ? cartesian_t{-1, 0} : cartesian_t{1, 0};
    }
    // How far outward across `line` the robot sees itself, mm.
    double seenAcross(Line line)
    {
        const cartesian_t me = world.getMyGlobalPos(1);
        const double L = world.getFieldLength(0);
        switch (line) {
        case BOX_BOTTOM:
            return L / 3.2 - me.y;
        case BOX_RIGHT:
            return me.x - (pole2().x + 10);
        case BOX_LEFT:
            return (pole1().x - 10) - me.x;
        case GOAL_LINE_BAND:
            return L / 2.6 - me.y;
        case WIDE_RIGHT:
            return me.x - (pole2().x + 30);
        case WIDE_LEFT:
            return (pole1().x - 30) - me.x;
        case AS_PLACED:
            break;
        }
        return 0;
    }
    // The shot from `me`, or from near it where the robot sees itself
    // `across` mm outward across `line`.
    void loadShotAcross(cartesian_t me, cartesian_t keeper, Line line, double across)
    {
        if (line == AS_PLACED) {
            loadShot(me, keeper);
            return;
        }
        if (GetParam().turningTap)
            clearTheTap();
        const auto sceneAt = [this, keeper](cartesian_t spot) { return shotFrom(spot, keeper); };
        const auto seen = [this, line]() { return seenAcross(line); };
        ASSERT_TRUE(loadSeenPast(world, me, outward(line), across, sceneAt, seen));
        if (GetParam().turningTap)
            spendTheTap();
    }
    // The aim points: the post inset inside each post, 5 mm beyond the goal line.
    cartesian_t nearPole1() { return {pole1().x + GetParam().postInset, pole1().y + 5}; }
    cartesian_t nearPole2() { return {pole2().x - GetParam().postInset, pole2().y + 5}; }
    void expectRunWithBallTo(cartesian_t target, double rate)
    {
        expectAsIf(&BasicPlayer::runWithBallTo, target, rate);
    }
    void expectDribbleTo(cartesian_t target, double rate)
    {
        expectAsIf(&BasicPlayer::Drible_runWithBallTo, target, rate);
    }
};

TEST_P(Shot, AimsInsideThePostAwayFromTheKeeper)
{
    enum Aim { NEAR_POLE1, NEAR_POLE2, CENTRE };
    struct Case {
        const char* what;
        cartesian_t me;
        cartesian_t keeper;
        Aim aim;
    };
    // clang-format off
    const Case cases[] = {
        {"keeper on the positive side", {0, 1400}, {100, 1900}, NEAR_POLE1},
        {"keeper just past x = 10", {0, 1400}, seenFrom({0, 1400}, 90, 602, 1), NEAR_POLE1},
        {"keeper on the negative side", {0, 1400}, {-100, 1900}, NEAR_POLE2},
        {"keeper just past x = -10", {0, 1400}, seenFrom({0, 1400}, 90, 602, -1), NEAR_POLE2},
        {"keeper just short of x = 10, robot left", {-50, 1400}, seenFrom({-50, 1400}, 90, 683, 5), NEAR_POLE1},
        {"keeper in the middle, robot right", {50, 1400}, {5, 1900}, NEAR_POLE2},
        {"keeper in the middle, robot left", {-50, 1400}, {5, 1900}, NEAR_POLE1},
        {"keeper beyond the positive post", {0, 1400}, {400, 1900}, CENTRE},
        {"keeper beyond the negative post", {0, 1400}, {-400, 1900}, CENTRE},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadShot(c.me, c.keeper);
        const double keeperX = world.getGlobalPosOfOpp(5).x;
        // The keeper where the case means it, as the robot places it.
        if (c.me.x != 0) {
            ASSERT_TRUE(-10 < keeperX && keeperX < 10) << keeperX;
        } else if (c.aim == NEAR_POLE1) {
            ASSERT_TRUE(10 <= keeperX && keeperX <= pole2().x) << keeperX;
        } else if (c.aim == NEAR_POLE2) {
            ASSERT_TRUE(pole1().x <= keeperX && keeperX <= -10) << keeperX;
        }
        player.shootTOgoal();
        const cartesian_t p1 = pole1();
        const cartesian_t p2 = pole2();
        ASSERT_LT(p1.x, p2.x);
        const cartesian_t aims[] = {nearPole1(), nearPole2(), goal()};
        expectRunWithBallTo(aims[c.aim], 1.0);
    }
}

// With the keeper in the middle and the robot exactly on x = 0, the robot
// takes the post on the positive-x side.
TEST_P(Shot, RobotOnTheCentreLineTakesThePositivePost)
{
    loadShot({0, 1400}, {5, 1900});
    ASSERT_EQ(world.getMyGlobalPos(1).x, 0.0);
    const double keeperX = world.getGlobalPosOfOpp(5).x;
    ASSERT_TRUE(-10 < keeperX && keeperX < 10) << keeperX;
    player.shootTOgoal();
    expectRunWithBallTo(nearPole2(), 1.0);
}

TEST_P(Shot, ShootingBoxBounds)
{
    struct Case {
        const char* what;
        cartesian_t me;
        cartesian_t keeper;
        bool inBox;
        Line line = AS_PLACED;  // or placed where the robot sees itself
        double across = 0;      // mm outward across that line (negative: inside)
    };
    // L/3.2 = 1250; pole2.x + 10 = 360 (the world model's estimates of the
    // field and of the robot's place are good to a millimetre or so, so the
    // cases stand a few mm off each bound, or are placed by what the robot
    // sees); the keeper 300 mm (or 29 mm) to the robot's right, one degree
    // ahead of level or behind it: 5 mm (or half a mm).
    const Case cases[] = {
        {"just above y = L/3.2", {0, 1254}, {100, 1900}, true},
        {"just below y = L/3.2", {0, 1246}, {100, 1900}, false},
        {"just inside x = pole2.x + 10", {357, 1400}, {100, 1900}, true},
        {"just outside x = pole2.x + 10", {363, 1400}, {100, 1900}, false},
        {"just inside x = pole1.x - 10", {-357, 1400}, {100, 1900}, true},
        {"just outside x = pole1.x - 10", {-363, 1400}, {100, 1900}, false},
        {"seen half a mm above y = L/3.2", {100, 1250}, {100, 1900}, true, BOX_BOTTOM, -0.5},
        {"seen half a mm below y = L/3.2", {100, 1250}, {100, 1900}, false, BOX_BOTTOM, 0.5},
        {"seen half a mm inside x = pole2.x + 10", {360, 1400}, {100, 1900}, true, BOX_RIGHT, -0.5},
        {"seen half a mm outside x = pole2.x + 10", {360, 1400}, {100, 1900}, false, BOX_RIGHT, 0.5},
        {"seen half a mm inside x = pole1.x - 10", {-360, 1400}, {100, 1900}, true, BOX_LEFT, -0.5},
        {"seen half a mm outside x = pole1.x - 10", {-360, 1400}, {100, 1900}, false, BOX_LEFT, 0.5},
        {"keeper a little ahead", {0, 1400}, seenFrom({0, 1400}, 90, 300, 89), true},
        {"keeper a little behind", {0, 1400}, seenFrom({0, 1400}, 90, 300, 91), false},
        {"keeper half a mm ahead", {0, 1400}, seenFrom({0, 1400}, 90, 29, 89), true},
        {"keeper half a mm behind", {0, 1400}, seenFrom({0, 1400}, 90, 29, 91), false},
        // Seen at distance 0 the keeper stands exactly level with the robot.
        {"keeper level, on the robot's spot", {100, 1400}, {100, 1400}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(loadShotAcross(c.me, c.keeper, c.line, c.across));
        player.shootTOgoal();
        BasicPlayer shot = twin();
        shot.runWithBallTo(nearPole1(), 1.0);
        if (c.inBox) {
            ASSERT_GE(world.getGlobalPosOfOpp(5).x, 10);
            EXPECT_TRUE(sameCommand(player, shot));
        } else {
            // the dribble to the goal centre, which runs with the ball there
            expectDribbleTo(goal(), GetParam().fallbackRate);
            expectRunWithBallTo(goal(), GetParam().fallbackRate);
        }
    }
}

TEST_P(Shot, WideNearTheGoalLineRunsToTheCentre)
{
    struct Case {
        const char* what;
        cartesian_t me;
        bool toCentre;
        Line line = AS_PLACED;  // or placed where the robot sees itself
        double across = 0;      // mm outward across that line
    };
    // L/2.6 = 1538.5; pole2.x + 30 = 380.
    const Case cases[] = {
        {"wide right, level with L/2.6", {383, 1543}, true},
        {"wide left", {-383, 1543}, true},
        {"just within 30 of the post", {377, 1543}, false},
        {"below L/2.6", {383, 1534}, false},
        {"wide right, seen half a mm above y = L/2.6", {383, 1538.5}, true, GOAL_LINE_BAND, -0.5},
        {"wide right, seen half a mm below y = L/2.6", {383, 1538.5}, false, GOAL_LINE_BAND, 0.5},
        {"seen half a mm beyond 30 of the right post", {380, 1553}, true, WIDE_RIGHT, 0.5},
        {"seen half a mm within 30 of the right post", {380, 1553}, false, WIDE_RIGHT, -0.5},
        {"seen half a mm beyond 30 of the left post", {-380, 1553}, true, WIDE_LEFT, 0.5},
        {"seen half a mm within 30 of the left post", {-380, 1553}, false, WIDE_LEFT, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(loadShotAcross(c.me, {0, 1900}, c.line, c.across));
        player.shootTOgoal();
        if (c.toCentre)
            expectRunWithBallTo({0, 0}, 0.5);
        else
            expectDribbleTo(goal(), GetParam().fallbackRate);
    }
}

// With no opponent found the shot dribbles to the goal centre, and that
// dribble runs with the ball to the shoot point, or in a dribble that keeps
// its target, to the goal centre.
TEST_P(Shot, NoOpponentDribblesAndRunsWithTheBall)
{
    loadPossession(field().me(1, {200, 1400}, 90).ball(seenFrom({200, 1400}, 90, 20, 0)),
                   GetParam().turningTap);
    player.shootTOgoal();
    expectDribbleTo(goal(), 0.5);
    expectRunWithBallTo(GetParam().aloneToTarget ? goal() : world.getShootPoint(), 0.5);
}

}  // namespace skillcheck

#endif
