#ifndef TESTS_SUPPORT_DRIBBLECASES_H
#define TESTS_SUPPORT_DRIBBLECASES_H

// The dribblers (Drible_runWithBallTo and reverse_Drible_runWithBallTo): a
// fixture, and the cases that every program testing them shares, keyed by
// its BallSkills: the opponent distance that still gives the side tap, and
// where a dribble runs with no opponent found. Each program's test
// instantiates DribbleBodies with its own.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

namespace skillcheck {

// The robot in midfield facing the opponent goal, the ball at its feet.
class Dribble : public SkillScene {
protected:
    const cartesian_t upField = {0, 2000};  // on the opponent goal line

    SceneBuilder ahead(cartesian_t me, double oppD, double oppO)
    {
        return field().me(1, me, 90).ball(seenFrom(me, 90, 20, 0)).opponent(6, seenFrom(me, 90, oppD, oppO));
    }
    // Rear first: the robot faces its own goal; the ball and the opponent lie behind it.
    SceneBuilder behind(cartesian_t me, double oppD, double oppO, double ballDegrees = 180)
    {
        return field()
            .me(1, me, 270)
            .ball(seenFrom(me, 270, 20, ballDegrees))
            .opponent(6, seenFrom(me, 270, oppD, oppO));
    }
    // The side tap, or the run with the ball toward the target.
    void expectTap(double radians) { EXPECT_TRUE(isKick(player, radians, 0.2)); }
    void expectRunTo(cartesian_t target, double rate)
    {
        expectAsIf(&BasicPlayer::runWithBallTo, target, rate);
    }
};

class DribbleBodies : public Dribble, public ::testing::WithParamInterface<BallSkills> {
protected:
    void loadPossession(const SceneBuilder& scene)
    {
        SkillScene::loadPossession(scene, GetParam().turningTap);
    }
};

// The opponent distances tried, each side of both programs' limits (172.5 mm
// and 207 mm) and one between them; only an opponent nearer than the limit
// (strictly) gives the tap. The backward form takes the measured distance, so
// 207 is tried exactly; the forward form reads the opponent back from its
// place on the field, a hair off the whole mm of the message, so it is tried
// no nearer than half a mm to a limit.
const double kForwardOpponentDistances[] = {172, 173, 190, 206, 208};
const double kBackwardOpponentDistances[] = {172, 173, 190, 206, 207, 208};

TEST_P(DribbleBodies, ForwardOpponentLimit)
{
    for (double d : kForwardOpponentDistances) {
        SCOPED_TRACE(::testing::Message() << "opponent " << d << " away");
        ASSERT_NO_FATAL_FAILURE(loadPossession(ahead({0, 0}, d, 10)));
        player.Drible_runWithBallTo(upField, 0.4);
        if (d < GetParam().sideTapLimit)
            expectTap(-kPi / 4);
        else
            expectRunTo(upField, 0.4);
    }
}

TEST_P(DribbleBodies, BackwardOpponentLimit)
{
    const cartesian_t target = {200, 2000};
    for (double d : kBackwardOpponentDistances) {
        SCOPED_TRACE(::testing::Message() << "opponent " << d << " away");
        // The ball at 175 degrees: at 180 its angle, kept as a float, reads a
        // hair beyond 180, outside the turning tap's sector.
        ASSERT_NO_FATAL_FAILURE(loadPossession(behind({0, 0}, d, 170, 175)));
        player.ax_go_to(vector_t{200, kPi});  // drives rear first
        ASSERT_EQ(player.getBack(), 1);
        player.reverse_Drible_runWithBallTo(target, 0.4);
        if (d < GetParam().sideTapLimit)
            expectTap(rad(-135));
        else
            expectRunTo(target, 0.4);
    }
}

// With no opponent found the dribble, either form, runs with the ball to the
// shoot point or, in a body that keeps its target, to the target.
TEST_P(DribbleBodies, NoOpponentRunsWithTheBall)
{
    const cartesian_t aside = {-1000, 0};
    for (int backward = 0; backward <= 1; ++backward) {
        SCOPED_TRACE(backward);
        ASSERT_NO_FATAL_FAILURE(
            loadPossession(field().me(1, {200, 0}, 90).ball(seenFrom({200, 0}, 90, 20, 0))));
        player.ax_go_to(vector_t{200, backward != 0 ? kPi : 0.0});
        player.Drible_runWithBallTo(aside, 0.4);
        const cartesian_t shootPoint = world.getShootPoint();
        expectRunTo(GetParam().aloneToTarget ? aside : shootPoint, 0.4);
        BasicPlayer other = twin();
        other.runWithBallTo(GetParam().aloneToTarget ? shootPoint : aside, 0.4);
        EXPECT_FALSE(sameCommand(player, other));
    }
}

}  // namespace skillcheck

#endif
