// penalty-kicker's dribblers: a closer opponent limit and, alone, the run to
// the given target. Its kicks are penalty-goalie's.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

const double kRun = std::numeric_limits<double>::quiet_NaN();

// Every runWithBallTo here is the turning-tap body, whose count is a static
// of the process. Each case first spends the possession's tap, so that the
// player and its twin both kick aimed.
class KickerDribble : public SkillScene {
protected:
    void loadSpent(const SceneBuilder& scene, cartesian_t tapTarget)
    {
        load(field().ball(seenFrom({0, 0}, 90, 40, 0)));
        player.runWithBallTo(tapTarget, 0.4);  // out of reach: clears the count
        load(scene);
        BasicPlayer spender = twin();
        spender.runWithBallTo(tapTarget, 0.4);
        ASSERT_EQ(pending(spender).strength, 0.1f);  // the turning tap
    }
    void expectRunTo(cartesian_t target, double rate)
    {
        expectAsIf(&BasicPlayer::runWithBallTo, target, rate);
    }
};

TEST_F(KickerDribble, ForwardOpponentLimit)
{
    struct Case {
        const char* what;
        double oppD;
        double tap;
    };
    const Case cases[] = {
        {"172 taps", 172, -kPi / 4},
        {"173 does not", 173, kRun},
        {"190 does not (agent-a taps)", 190, kRun},
    };
    const cartesian_t goal = {0, 2000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadSpent(field().ball(seenFrom({0, 0}, 90, 20, 0)).opponent(6, seenFrom({0, 0}, 90, c.oppD, 20)),
                  goal);
        player.Drible_runWithBallTo(goal, 0.4);
        if (std::isnan(c.tap))
            expectRunTo(goal, 0.4);
        else
            EXPECT_TRUE(isKick(player, c.tap, 0.2));
    }
}

TEST_F(KickerDribble, BackwardOpponentLimit)
{
    struct Case {
        const char* what;
        double oppD;
        double tap;
    };
    const Case cases[] = {
        {"172 taps", 172, rad(-135)},
        {"173 does not (agent-a taps)", 173, kRun},
    };
    const cartesian_t target = {200, 2000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadSpent(field()
                      .me(1, {0, 0}, 270)
                      .ball(seenFrom({0, 0}, 270, 20, 175))
                      .opponent(6, seenFrom({0, 0}, 270, c.oppD, 170)),
                  target);
        player.ax_go_to(vector_t{200, kPi});
        ASSERT_EQ(player.getBack(), 1);
        player.reverse_Drible_runWithBallTo(target, 0.4);
        if (std::isnan(c.tap))
            expectRunTo(target, 0.4);
        else
            EXPECT_TRUE(isKick(player, c.tap, 0.2));
    }
}

TEST_F(KickerDribble, AloneRunsToTheGivenTarget)
{
    const cartesian_t target = {-800, 1000};
    for (int backward = 0; backward <= 1; ++backward) {
        SCOPED_TRACE(backward);
        loadSpent(field().me(1, {200, 0}, 90).ball(seenFrom({200, 0}, 90, 20, 0)), target);
        player.ax_go_to(vector_t{200, backward != 0 ? kPi : 0.0});
        player.Drible_runWithBallTo(target, 0.4);
        expectRunTo(target, 0.4);
        BasicPlayer shootPoint = twin();
        shootPoint.runWithBallTo(world.getShootPoint(), 0.4);
        EXPECT_FALSE(sameCommand(player, shootPoint));
    }
}

TEST_F(KickerDribble, KicksArePenaltyGoalies)
{
    load(field().ball(seenFrom({0, 0}, 90, 40, 0)));
    player.runWithBallTo({0, 2000}, 0.4);
    EXPECT_TRUE(isWheels(player, 60, 60));  // the gentle go-to
    load(field().ball(seenFrom({0, 0}, 90, 20, 10)));
    player.runWithBallTo({0, 2000}, 0.4);
    EXPECT_TRUE(isKick(player, kPi, 0.1));  // the turning tap
    const cartesian_t me = {0, -1700};      // the narrow danger zone
    load(field().me(1, me, 90).ball(seenFrom(me, 90, 20, 0)).opponent(6, seenFrom(me, 90, 80, 40)));
    player.ax_kick_2(rad(120), 0.7);
    EXPECT_TRUE(isKick(player, rad(-110), 0.1));
}

}  // namespace
