// penalty-kicker's shot: aims 25 mm inside a post and falls back on a
// slower dribble.

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

// Every shot ends in the turning-tap runWithBallTo, whose count is a static
// of the process: each case first spends the possession's tap.
class KickerShot : public SkillScene {
protected:
    void loadShot(const SceneBuilder& scene)
    {
        load(field().ball(seenFrom({0, 0}, 90, 40, 0)));
        player.runWithBallTo({0, 0}, 1.0);  // out of reach: clears the count
        load(scene);
        BasicPlayer spender = twin();
        spender.runWithBallTo({0, 0}, 1.0);
        ASSERT_EQ(pending(spender).strength, 0.1f);
    }
    SceneBuilder at(cartesian_t me) { return field().me(1, me, 90).ball(seenFrom(me, 90, 20, 0)); }
};

TEST_F(KickerShot, AimsTwentyFiveInsideThePost)
{
    enum Aim { NEAR_POLE1, NEAR_POLE2, CENTRE };
    struct Case {
        const char* what;
        cartesian_t me;
        cartesian_t keeper;
        Aim aim;
    };
    const Case cases[] = {
        {"keeper on the positive side", {0, 1400}, {100, 1900}, NEAR_POLE1},
        {"keeper on the negative side", {0, 1400}, {-100, 1900}, NEAR_POLE2},
        {"keeper in the middle, robot right", {50, 1400}, {5, 1900}, NEAR_POLE2},
        {"keeper in the middle, robot left", {-50, 1400}, {5, 1900}, NEAR_POLE1},
        {"keeper in the middle, robot on x = 0", {0, 1400}, {5, 1900}, NEAR_POLE2},
        {"keeper beyond a post", {0, 1400}, {400, 1900}, CENTRE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadShot(at(c.me).opponent(5, c.keeper));
        player.shootTOgoal();
        const cartesian_t aims[] = {{pole1().x + 25, pole1().y + 5}, {pole2().x - 25, pole2().y + 5}, goal()};
        expectAsIf(&BasicPlayer::runWithBallTo, aims[c.aim], 1.0);
    }
}

TEST_F(KickerShot, FallbackDribbleIsSlower)
{
    loadShot(at({0, 1246}).opponent(5, {100, 1900}));  // just below the box
    player.shootTOgoal();
    expectAsIf(&BasicPlayer::Drible_runWithBallTo, goal(), 0.3);
    expectAsIf(&BasicPlayer::runWithBallTo, goal(), 0.3);

    loadShot(at({383, 1543}).opponent(5, {0, 1900}));  // wide near the goal line
    player.shootTOgoal();
    expectAsIf(&BasicPlayer::runWithBallTo, {0, 0}, 0.5);
}

TEST_F(KickerShot, AloneRunsToTheGoalCentre)
{
    loadShot(at({200, 1400}));
    player.shootTOgoal();
    expectAsIf(&BasicPlayer::runWithBallTo, goal(), 0.5);
}

}  // namespace
