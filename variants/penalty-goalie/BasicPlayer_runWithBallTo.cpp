#include "BasicPlayer.h"

#include <cmath>

#include "WorldData.h"

// Gives the ball one turning tap per possession when it lies within 40
// degrees of straight ahead or behind, then the aimed kick.
void BasicPlayer::runWithBallTo(cartesian_t Goal_c, double rate)
{
    static int flag = 0;  // turning taps since the ball was last out of reach
    const vector_t v = mWorldData->ax_ball();
    const vector_t Goal_v = mWorldData->globalCTolocalP(Goal_c);
    if (!ax_can_kick()) {
        flag = 0;
        ax_go_to(v);
        return;
    }
    const double a = std::fabs(toDegrees(v.angle));
    if (flag == 0 && a <= 40) {
        flag += 1;
        ax_kick(kPi, 0.1);
    } else if (flag == 0 && 140 <= a && a <= 180) {
        flag += 1;
        ax_kick(0, 0.1);
    } else {
        ax_kick_2(Goal_v.angle, rate);
    }
}
