#ifndef TESTS_SUPPORT_TURNINGTAPCASES_H
#define TESTS_SUPPORT_TURNINGTAPCASES_H

// The penalty programs' runWithBallTo, with its one turning tap per
// possession: a fixture and the sectors of the tap, which penalty-goalie and
// penalty-kicker both run.

#include <cmath>
#include <iomanip>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

namespace skillcheck {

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

    // The first kickable call of a possession, at each angle of the ball.
    void checkSectorsOnTheFirstCall()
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
                                              << toDegrees(std::fabs(world.ax_ball().angle)) << " degrees");
            player.runWithBallTo(target, 0.6);
            if (c.tap == 1)
                EXPECT_TRUE(isKick(player, kPi, 0.1));
            else if (c.tap == 2)
                EXPECT_TRUE(isKick(player, 0, 0.1));
            else
                expectAimed();
        }
    }
};

}  // namespace skillcheck

#endif
