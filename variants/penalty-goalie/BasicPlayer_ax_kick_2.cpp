#include "BasicPlayer.h"

// The own danger zone ends 25 mm in front of the goal line and reaches 10 mm
// beyond each post.
void BasicPlayer::ax_kick_2(double GoalAngle, double KickStrength)
{
    kickAvoiding(GoalAngle, KickStrength, {2.0, 25.0, 10.0});
}
