// The penalty programs' ball skills: ax_kick_2 with the narrow own danger
// zone and runWithBallTo with its one turning tap per possession.

#include <cmath>
#include <iomanip>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

// The zone ends 25 mm in front of the own goal line (a ball on that line is
// inside) and reaches 10 mm beyond each post. The world model places the ball
// to within a millimetre or so, so the cases stand a few mm off each bound.
TEST_F(SkillScene, Kick2OwnDangerZoneIsNarrow)
{
    struct Case {
        const char* what;
        cartesian_t ball;
        bool inside;
    };
    const Case cases[] = {
        {"between -L/2.5 and the line (agent-a: inside)", {0, -1700}, false},
        {"just above the line", {0, -1971}, false},
        {"just below the line", {0, -1979}, true},
        {"below, within 10 of the right post", {357, -1985}, true},
        {"below, beyond 10 of the right post", {363, -1985}, false},
        {"below, within 10 of the left post", {-357, -1985}, true},
        {"below, beyond 10 of the left post", {-363, -1985}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cartesian_t me = {c.ball.x, c.ball.y - 20};
        load(field().me(1, me, 90).ball(c.ball).opponent(6, seenFrom(me, 90, 80, 40)));
        const cartesian_t seen = world.getGlobalPosOfBall();
        const double line = -world.getFieldLength(0) / 2 + 25;
        const double side = world.getGoalWidth(0) / 2 + 10;
        ASSERT_EQ(c.inside, seen.y < line && -side <= seen.x && seen.x <= side) << seen.x << ", " << seen.y;
        player.ax_kick_2(rad(120), 0.7);
        if (c.inside)
            EXPECT_TRUE(isKick(player, rad(120), 0.7));
        else
            EXPECT_TRUE(isKick(player, rad(-110), 0.1));
    }
}

TEST_F(SkillScene, Kick2TableIsTheReference)
{
    struct Case {
        const char* what;
        double g;
        double oppO;
        bool tap;
    };
    const Case cases[] = {
        {"target behind, opponent at 35", 120, 35, true},
        {"target exactly 110", 110, 35, false},
        {"opponent at 170", 120, 170, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(field().ball(seenFrom({0, 0}, 90, 20, 0)).opponent(6, seenFrom({0, 0}, 90, 80, c.oppO)));
        player.ax_kick_2(rad(c.g), 0.7);
        if (c.tap)
            EXPECT_TRUE(isKick(player, rad(-110), 0.1));
        else
            EXPECT_TRUE(isKick(player, rad(c.g), 0.7));
    }
}

// The tap's count is a static of the process: every test starts with the
// ball out of reach, which clears it.
class TurningTap : public SkillScene {
protected:
    const cartesian_t target = {300, 1500};

    void ballAt(double dist, double angle) { load(field().ball(seenFrom({0, 0}, 90, dist, angle))); }
    void outOfReach()
    {
        ballAt(40, 0);
        player.runWithBallTo(target, 0.6);
        EXPECT_TRUE(isWheels(player, 60, 60));  // to the ball, with the gentle go-to
    }
    void expectAimed()
    {
        BasicPlayer expected = twin();
        expected.ax_kick_2(world.globalCTolocalP(target).angle, 0.6);
        EXPECT_TRUE(sameCommand(player, expected));
    }
};

TEST_F(TurningTap, SectorsOnTheFirstCallOfAPossession)
{
    struct Case {
        const char* what;
        double angle;  // degrees in the message, the ball 20 mm away
        int tap;       // 1 straight backward (pi), 2 straight ahead (0), 0 aimed kick
    };
    // The ball's angle is kept as a float in radians, so no message puts it
    // at exactly 40 degrees: the two floats nearest 40 read 39.9999988 and
    // 40.0000023 degrees. The bound lies between those two cases.
    const Case cases[] = {
        {"ahead", 0, 1},
        {"40 in the message, read just within 40", 40, 1},
        {"-40 in the message, read just within 40", -40, 1},
        {"40.000004 in the message, read just beyond 40", 40.000004, 0},
        {"39", 39, 1},
        {"41", 41, 0},
        {"-41", -41, 0},
        {"square", 90, 0},
        {"139", 139, 0},
        {"141", 141, 2},
        {"-141", -141, 2},
        {"179", 179, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        outOfReach();
        ballAt(20, c.angle);
        SCOPED_TRACE(::testing::Message() << "read as " << std::setprecision(9)
                                          << std::fabs(world.ax_ball().angle) * 180 / kPi << " degrees");
        player.runWithBallTo(target, 0.6);
        if (c.tap == 1)
            EXPECT_TRUE(isKick(player, kPi, 0.1));
        else if (c.tap == 2)
            EXPECT_TRUE(isKick(player, 0, 0.1));
        else
            expectAimed();
    }
}

TEST_F(TurningTap, OneTapPerPossession)
{
    outOfReach();
    ballAt(20, 90);
    player.runWithBallTo(target, 0.6);
    expectAimed();  // no tap between 40 and 140 ...
    ballAt(20, 10);
    player.runWithBallTo(target, 0.6);
    EXPECT_TRUE(isKick(player, kPi, 0.1));  // ... so it is still there
    player.runWithBallTo(target, 0.6);
    expectAimed();  // one per possession
    ballAt(20, 160);
    player.runWithBallTo(target, 0.6);
    expectAimed();
    outOfReach();  // the ball got away
    ballAt(20, 160);
    player.runWithBallTo(target, 0.6);
    EXPECT_TRUE(isKick(player, 0, 0.1));
    outOfReach();
}

}  // namespace
