/*
 * Kicks toward the goal point when the ball is in reach, and otherwise drives to the ball.
 */
#include "BasicPlayer.h"

#include "WorldData.h"

void BasicPlayer::runWithBallTo(cartesian_t Goal_c, double rate)
{
    const vector_t v = mWorldData->ax_ball();
    // Only this vector's angle is used, as the kick direction.
    const vector_t Goal_v = mWorldData->globalCTolocalP(Goal_c);
    if (ax_can_kick())
        ax_kick_2(Goal_v.angle, rate);
    else
        ax_go_to(v);
}
