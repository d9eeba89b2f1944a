#include "BasicPlayer.h"

// The own danger zone ends at y = -L/2.5 and reaches 40 mm beyond each post.
void BasicPlayer::ax_kick_2(double GoalAngle, double KickStrength)
{
    kickAvoiding(GoalAngle, KickStrength, {2.5, 0.0, 40.0});
}
