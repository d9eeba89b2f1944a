#ifndef TESTS_SUPPORT_KICK2CASES_H
#define TESTS_SUPPORT_KICK2CASES_H

// ax_kick_2, written once for every program that tests it: the table of the
// tap past an opponent, which every body keeps, and the own danger zone, in
// which every ball goes where it was aimed, at the zone of the program's
// body. Each program's test instantiates Kick2 with its BallSkills.
//
// The message carries the ball's and the robots' distances in whole mm and
// the robots' angles in whole degrees, and the world model keeps the ball's
// angle as a float, so bounds on positions are tested just inside and just
// outside; bounds on the kick's target angle and on a measured opponent are
// tested exactly.

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

namespace skillcheck {

const double kPlain = std::numeric_limits<double>::quiet_NaN();
const cartesian_t kCentre = {0, 0};

struct Kick2Case {
    const char* what;
    double g;           // target angle, degrees
    double b;           // ball angle, degrees (20 mm away)
    double oppD;        // the one opponent, measured mm
    double oppO;        // and degrees
    double tapDegrees;  // kPlain: the plain kick at g
};

class Kick2 : public SkillScene, public ::testing::WithParamInterface<BallSkills> {
protected:
    void run(const Kick2Case& c)
    {
        SCOPED_TRACE(c.what);
        load(field()
                 .me(1, kCentre, 90)
                 .ball(seenFrom(kCentre, 90, 20, c.b))
                 .opponent(6, seenFrom(kCentre, 90, c.oppD, c.oppO)));
        player.ax_kick_2(rad(c.g), 0.7);
        if (std::isnan(c.tapDegrees))
            EXPECT_TRUE(isKick(player, rad(c.g), 0.7));
        else
            EXPECT_TRUE(isKick(player, rad(c.tapDegrees), 0.1));
    }
};

TEST_P(Kick2, TargetBehindBallAhead)
{
    const Kick2Case cases[] = {
        {"opponent 80 away at 35 taps left", 120, 0, 80, 35, -110},
        {"opponent at 169", 120, 0, 80, 169, -110},
        {"opponent at 170", 120, 0, 80, 170, kPlain},
        {"opponent at 34", 120, 0, 80, 34, kPlain},
        {"opponent 81 away", 120, 0, 81, 40, kPlain},
        {"opponent at -35 taps right", 120, 0, 80, -35, 110},
        {"opponent at -169", 120, 0, 80, -169, 110},
        {"opponent at -170", 120, 0, 80, -170, kPlain},
        {"opponent at -34", 120, 0, 80, -34, kPlain},
        {"ball at 32", 120, 32, 80, 40, -110},
        {"ball at -32", 120, -32, 80, 40, -110},
        {"ball at 34", 120, 34, 80, 40, kPlain},
        {"ball at -34", 120, -34, 80, 40, kPlain},
        {"target exactly 110", 110, 0, 80, 40, kPlain},
        {"target 111", 111, 0, 80, 40, -110},
        {"target 179", 179, 0, 80, 40, -110},
        {"target exactly 180", 180, 0, 80, 40, kPlain},
        {"target exactly -110", -110, 0, 80, 40, kPlain},
        {"target -111", -111, 0, 80, -40, 110},
        {"target exactly -180", -180, 0, 80, 40, kPlain},
    };
    for (const Kick2Case& c : cases)
        run(c);
}

TEST_P(Kick2, TargetAheadBallBehind)
{
    const Kick2Case cases[] = {
        {"opponent at 10 taps left", 0, 150, 80, 10, -70},
        {"opponent at 145", 0, 150, 80, 145, -70},
        {"opponent at 146", 0, 150, 80, 146, kPlain},
        {"opponent at 9", 0, 150, 80, 9, kPlain},
        {"opponent at -10 taps right", 0, 150, 80, -10, 70},
        {"opponent at -145", 0, 150, 80, -145, 70},
        {"opponent at -146", 0, 150, 80, -146, kPlain},
        {"opponent at -9", 0, 150, 80, -9, kPlain},
        {"opponent 81 away", 0, 150, 81, 20, kPlain},
        {"ball at 148", 0, 148, 80, 20, -70},
        {"ball at 146", 0, 146, 80, 20, kPlain},
        {"ball at -148", 0, -148, 80, 20, -70},
        {"ball at -146", 0, -146, 80, 20, kPlain},
        {"ball at 179", 0, 179, 80, 20, -70},
        {"ball at 180", 0, 180, 80, 20, kPlain},
        {"target exactly 70", 70, 150, 80, 20, kPlain},
        {"target 69", 69, 150, 80, 20, -70},
        {"target exactly -70", -70, 150, 80, 20, kPlain},
        {"target -69", -69, 150, 80, 20, -70},
    };
    for (const Kick2Case& c : cases)
        run(c);
}

TEST_P(Kick2, TargetToTheSideKicksPlainly)
{
    const Kick2Case cases[] = {
        {"target 90, ball ahead", 90, 0, 80, 40, kPlain},
        {"target -90, ball behind", -90, 150, 80, 20, kPlain},
        {"target behind, ball behind", 120, 150, 80, 40, kPlain},
        {"target ahead, ball ahead", 0, 0, 80, 20, kPlain},
    };
    for (const Kick2Case& c : cases)
        run(c);
}

TEST_P(Kick2, NoOpponentKicksPlainly)
{
    load(field().me(1, kCentre, 90).ball(seenFrom(kCentre, 90, 20, 0)));
    player.ax_kick_2(rad(120), 0.7);
    EXPECT_TRUE(isKick(player, rad(120), 0.7));
}

// Of two opponents the one nearest the robot decides, not the one nearest the
// ball (20 mm ahead of the robot).
TEST_P(Kick2, OpponentNearestTheRobotDecides)
{
    struct Case {
        const char* what;
        double nearD;  // nearest the robot, mm
        double nearO;  // degrees
        double ballD;  // nearest the ball, further from the robot
        double ballO;
        double tapDegrees;
    };
    const Case cases[] = {
        {"the robot's nearest is in the way", 70, 150, 85, 0, -110},
        {"only the ball's nearest is in the way", 60, 180, 75, 40, kPlain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(field()
                 .me(1, kCentre, 90)
                 .ball(seenFrom(kCentre, 90, 20, 0))
                 .opponent(5, seenFrom(kCentre, 90, c.ballD, c.ballO))
                 .opponent(6, seenFrom(kCentre, 90, c.nearD, c.nearO)));
        ASSERT_EQ(world.ax_closest_opponent_to(world.ax_me()), 6);
        ASSERT_EQ(world.ax_closest_opponent_to_ball(), 5);
        player.ax_kick_2(rad(120), 0.7);
        if (std::isnan(c.tapDegrees))
            EXPECT_TRUE(isKick(player, rad(120), 0.7));
        else
            EXPECT_TRUE(isKick(player, rad(c.tapDegrees), 0.1));
    }
}

// A message that lists opponent 6 twice, first as lost: the look-up by its uid
// finds the lost entry, so the robot knows of no opponent near it and kicks
// where it aims.
TEST_P(Kick2, NearestOpponentLostByItsUidKicksPlainly)
{
    load(field()
             .me(1, kCentre, 90)
             .ball(seenFrom(kCentre, 90, 20, 0))
             .opponent(6, kCentre, false)
             .opponent(6, seenFrom(kCentre, 90, 80, 40)));
    ASSERT_EQ(world.hy_number_found_opponents(), 1);
    ASSERT_FALSE(world.ax_opponent_is_found(6));
    player.ax_kick_2(rad(120), 0.7);
    EXPECT_TRUE(isKick(player, rad(120), 0.7));
}

// Near the own goal every ball goes where it was aimed. The world model places
// the ball to within a millimetre or so (whole-mm corner distances), so the
// cases stand a few mm off each bound, or are placed by where the robot sees
// the ball: half a mm past the bound that `across` points over (the line
// upward, a post's margin outward). The posts' margins are tried 4 mm below
// the line, so that the robot, 20 mm behind the ball, still stands on the
// field for a line 25 mm in front of the goal line. A ball 100 mm above the
// line lies outside the zone; for the penalty programs' zone, inside the
// reference one.
TEST_P(Kick2, OwnDangerZone)
{
    const BallSkills& k = GetParam();
    const double line = k.zoneLine(kLength);
    const double side = k.zoneSide(kGoalWidth);
    struct Case {
        std::string what;
        cartesian_t ball;
        bool inside;
        cartesian_t across = {0, 0};  // {0, 0}: placed as given
        double seenPast = 0;          // mm, along `across`
    };
    const Case cases[] = {
        {"100 above the line", {0, line + 100}, false},
        {"just above the line", {0, line + 4}, false},
        {"just below the line", {0, line - 4}, true},
        {"below, just within the right post's margin", {side - 3, line - 4}, true},
        {"below, just beyond the right post's margin", {side + 3, line - 4}, false},
        {"below, just within the left post's margin", {-(side - 3), line - 4}, true},
        {"below, just beyond the left post's margin", {-(side + 3), line - 4}, false},
        {"seen half a mm above the line", {-100, line}, false, {0, 1}, 0.5},
        {"seen half a mm below the line", {-100, line}, true, {0, 1}, -0.5},
        {"below, seen half a mm within the right post's margin", {side, line - 4}, true, {1, 0}, -0.5},
        {"below, seen half a mm beyond the right post's margin", {side, line - 4}, false, {1, 0}, 0.5},
        {"below, seen half a mm within the left post's margin", {-side, line - 4}, true, {-1, 0}, -0.5},
        {"below, seen half a mm beyond the left post's margin", {-side, line - 4}, false, {-1, 0}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sceneAt = [](cartesian_t ball) {
            const cartesian_t me = {ball.x, ball.y - 20};
            return field().me(1, me, 90).ball(ball).opponent(6, seenFrom(me, 90, 80, 40));
        };
        if (c.across.x == 0 && c.across.y == 0) {
            load(sceneAt(c.ball));
        } else {
            const auto seenPast = [&]() {
                const cartesian_t seen = world.getGlobalPosOfBall();
                return c.across.y != 0 ? seen.y - k.zoneLine(world.getFieldLength(0))
                                       : c.across.x * seen.x - k.zoneSide(world.getGoalWidth(0));
            };
            ASSERT_TRUE(loadSeenPast(world, c.ball, c.across, c.seenPast, sceneAt, seenPast));
        }
        const cartesian_t seen = world.getGlobalPosOfBall();
        const double seenLine = k.zoneLine(world.getFieldLength(0));
        const double seenSide = k.zoneSide(world.getGoalWidth(0));
        ASSERT_EQ(c.inside, seen.y < seenLine && -seenSide <= seen.x && seen.x <= seenSide)
            << seen.x << ", " << seen.y;
        player.ax_kick_2(rad(120), 0.7);
        if (c.inside)
            EXPECT_TRUE(isKick(player, rad(120), 0.7));
        else
            EXPECT_TRUE(isKick(player, rad(-110), 0.1));
    }
}

}  // namespace skillcheck

#endif
