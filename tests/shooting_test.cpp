// The penalty shot and the side-conflict escape as agent-a builds them.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

// The robot near the opponent goal facing it, the ball at its feet, the
// goalkeeper (uid 5) where the case puts it.
class Shot : public SkillScene {
protected:
    SceneBuilder shotFrom(cartesian_t me, cartesian_t keeper)
    {
        return field().me(1, me, 90).ball(seenFrom(me, 90, 20, 0)).opponent(5, keeper);
    }
    void loadShot(cartesian_t me, cartesian_t keeper) { load(shotFrom(me, keeper)); }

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
        const auto sceneAt = [this, keeper](cartesian_t spot) { return shotFrom(spot, keeper); };
        const auto seen = [this, line]() { return seenAcross(line); };
        ASSERT_TRUE(loadSeenPast(world, me, outward(line), across, sceneAt, seen));
    }
    void expectRunWithBallTo(cartesian_t target, double rate)
    {
        expectAsIf(&BasicPlayer::runWithBallTo, target, rate);
    }
    void expectDribbleTo(cartesian_t target, double rate)
    {
        expectAsIf(&BasicPlayer::Drible_runWithBallTo, target, rate);
    }
};

TEST_F(Shot, AimsInsideThePostAwayFromTheKeeper)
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
        const cartesian_t aims[] = {{p1.x + 13, p1.y + 5}, {p2.x - 13, p2.y + 5}, goal()};
        expectRunWithBallTo(aims[c.aim], 1.0);
    }
}

// With the keeper in the middle and the robot exactly on x = 0, the robot
// takes the post on the positive-x side.
TEST_F(Shot, RobotOnTheCentreLineTakesThePositivePost)
{
    loadShot({0, 1400}, {5, 1900});
    ASSERT_EQ(world.getMyGlobalPos(1).x, 0.0);
    const double keeperX = world.getGlobalPosOfOpp(5).x;
    ASSERT_TRUE(-10 < keeperX && keeperX < 10) << keeperX;
    player.shootTOgoal();
    expectRunWithBallTo({pole2().x - 13, pole2().y + 5}, 1.0);
}

TEST_F(Shot, ShootingBoxBounds)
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
        shot.runWithBallTo({pole1().x + 13, pole1().y + 5}, 1.0);
        if (c.inBox) {
            ASSERT_GE(world.getGlobalPosOfOpp(5).x, 10);
            EXPECT_TRUE(sameCommand(player, shot));
        } else {
            expectDribbleTo(goal(), 0.5);
        }
    }
}

TEST_F(Shot, WideNearTheGoalLineRunsToTheCentre)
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
            expectDribbleTo(goal(), 0.5);
    }
}

TEST_F(Shot, NoOpponentDribblesAndRunsToTheShootPoint)
{
    load(field().me(1, {200, 1400}, 90).ball(seenFrom({200, 1400}, 90, 20, 0)));
    player.shootTOgoal();
    expectDribbleTo(goal(), 0.5);
    expectRunWithBallTo(world.getShootPoint(), 0.5);
}

// ---------------------------------------------------------------------------
// Side-conflict escape. Its counters are statics of the process: every test
// starts with a call in bounds, which clears them.

class Escape : public SkillScene {
protected:
    static SceneBuilder standingAt(cartesian_t at) { return field().me(1, at, 90).ball({0, 0}); }
    void standAt(cartesian_t at) { load(standingAt(at)); }
    std::string capture(int (BasicPlayer::*escape)(), int& result)
    {
        ::testing::internal::CaptureStdout();
        result = (player.*escape)();
        std::fflush(stdout);
        return ::testing::internal::GetCapturedStdout();
    }
    void expectEscapeTo(cartesian_t target)
    {
        BasicPlayer expected = twin();
        expected.ax_go_to(target);
        EXPECT_TRUE(sameCommand(player, expected));
    }
};

TEST_F(Escape, SideEscapesOnThe41stCallBeyondTheSideLine)
{
    int result = -1;
    standAt({1492, 300});  // W/2 - 5 = 1495: within
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "");
    EXPECT_EQ(result, 0);

    standAt({1498, 300});
    player.ax_stop();
    for (int call = 1; call <= 40; ++call) {
        EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "");
        EXPECT_EQ(result, 0) << call;
    }
    EXPECT_TRUE(isWheels(player, 0, 0));  // nothing set while counting
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "\n[Conflict][tmp: 41]\n[Escaped]");
    EXPECT_EQ(result, 1);
    const cartesian_t me = world.getMyGlobalPos(1);
    expectEscapeTo({-me.x, me.y});
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "\n[Conflict][tmp: 42]\n[Escaped]");
    EXPECT_EQ(result, 1);

    standAt({-1492, 300});  // back within: cleared
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "");
    standAt({-1498, 300});  // the other side line counts as well, from 1
    for (int call = 1; call <= 40; ++call)
        capture(&BasicPlayer::conflict_fieldsides_x, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "\n[Conflict][tmp: 41]\n[Escaped]");
    EXPECT_EQ(result, 1);
    standAt({0, 0});
    capture(&BasicPlayer::conflict_fieldsides_x, result);
}

TEST_F(Escape, EndEscapesOnThe41stCallBeyondTheEndLine)
{
    int result = -1;
    standAt({100, 2016});  // L/2 + 20 = 2020: not beyond
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result), "");
    EXPECT_EQ(result, 0);

    standAt({100, 2024});
    for (int call = 1; call <= 40; ++call) {
        EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result), "");
        EXPECT_EQ(result, 0) << call;
    }
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result),
              "\n\t\t\t\tconflict with sides!\n[Escaped]");
    EXPECT_EQ(result, 1);
    const cartesian_t me = world.getMyGlobalPos(1);
    expectEscapeTo({me.x, -me.y});

    standAt({100, -2016});  // cleared
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result), "");
    standAt({100, -2024});
    for (int call = 1; call <= 40; ++call)
        capture(&BasicPlayer::conflict_fieldsides_y, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result),
              "\n\t\t\t\tconflict with sides!\n[Escaped]");
    EXPECT_EQ(result, 1);
    standAt({0, 0});
    capture(&BasicPlayer::conflict_fieldsides_y, result);
}

// The side test reaches 5 mm inside the side lines, the end test starts 20 mm
// beyond the end lines. After 40 calls well out of bounds, one call from a
// spot that the robot sees within a millimetre of the bound escapes if the
// spot is out of bounds and clears the count if it is not. The robots stand
// far from the line they are mirrored through, so that the escape point shows
// which coordinate was mirrored.
TEST_F(Escape, MarginsAreFiveInsideTheSidesAndTwentyBeyondTheEnds)
{
    enum Bound { RIGHT_SIDE, LEFT_SIDE, OPPONENT_END, OWN_END };
    struct Case {
        const char* what;
        Bound bound;
        double along;  // the other coordinate, mm
        double past;   // how far beyond the bound the robot sees itself, mm
    };
    const Case cases[] = {
        {"half a mm inside x = W/2 - 5", RIGHT_SIDE, 1200, -0.5},
        {"half a mm beyond x = W/2 - 5", RIGHT_SIDE, 1200, 0.5},
        {"half a mm inside x = -W/2 + 5", LEFT_SIDE, -1200, -0.5},
        {"half a mm beyond x = -W/2 + 5", LEFT_SIDE, -1200, 0.5},
        {"half a mm short of y = L/2 + 20", OPPONENT_END, 1200, -0.5},
        {"half a mm beyond y = L/2 + 20", OPPONENT_END, 1200, 0.5},
        {"half a mm short of y = -L/2 - 20", OWN_END, -1200, -0.5},
        {"half a mm beyond y = -L/2 - 20", OWN_END, -1200, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool side = c.bound == RIGHT_SIDE || c.bound == LEFT_SIDE;
        int (BasicPlayer::*const escape)() =
            side ? &BasicPlayer::conflict_fieldsides_x : &BasicPlayer::conflict_fieldsides_y;
        // Outward from the field, and the bound as nominally placed.
        const cartesian_t out = c.bound == RIGHT_SIDE     ? cartesian_t{1, 0}
                                : c.bound == LEFT_SIDE    ? cartesian_t{-1, 0}
                                : c.bound == OPPONENT_END ? cartesian_t{0, 1}
                                                          : cartesian_t{0, -1};
        const double nominal = side ? kWidth / 2 - 5 : kLength / 2 + 20;
        const auto spot = [&](double past) {
            const double across = nominal + past;
            return side ? cartesian_t{out.x * across, c.along} : cartesian_t{c.along, out.y * across};
        };
        const auto seenPast = [&]() {
            const cartesian_t me = world.getMyGlobalPos(1);
            return side ? out.x * me.x - (world.getFieldWidth(0) / 2 - 5)
                        : out.y * me.y - (world.getFieldLength(0) / 2 + 20);
        };

        int result = -1;
        standAt({0, 0});
        capture(escape, result);
        standAt(spot(5));
        for (int call = 1; call <= 40; ++call)
            capture(escape, result);
        ASSERT_EQ(result, 0);
        ASSERT_TRUE(loadSeenPast(world, spot(c.past), out, c.past, standingAt, seenPast));
        const std::string printed = capture(escape, result);
        if (c.past > 0) {
            EXPECT_EQ(printed, side ? "\n[Conflict][tmp: 41]\n[Escaped]"
                                    : "\n\t\t\t\tconflict with sides!\n[Escaped]");
            EXPECT_EQ(result, 1);
            const cartesian_t me = world.getMyGlobalPos(1);
            expectEscapeTo(side ? cartesian_t{-me.x, me.y} : cartesian_t{me.x, -me.y});
        } else {
            EXPECT_EQ(printed, "");
            EXPECT_EQ(result, 0);
        }
        standAt({0, 0});
        capture(escape, result);
    }
}

// Each escape keeps its own counter.
TEST_F(Escape, CountersAreSeparate)
{
    int result = -1;
    standAt({0, 0});
    capture(&BasicPlayer::conflict_fieldsides_x, result);
    capture(&BasicPlayer::conflict_fieldsides_y, result);
    standAt({1498, 0});
    for (int call = 1; call <= 40; ++call)
        capture(&BasicPlayer::conflict_fieldsides_x, result);
    // A robot at a side line but on the field lengthwise clears the end counter only.
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_y, result), "");
    EXPECT_EQ(capture(&BasicPlayer::conflict_fieldsides_x, result), "\n[Conflict][tmp: 41]\n[Escaped]");
    standAt({0, 0});
    capture(&BasicPlayer::conflict_fieldsides_x, result);
}

}  // namespace
