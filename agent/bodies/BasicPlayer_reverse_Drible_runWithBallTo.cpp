#include "BasicPlayer.h"

// Taps past an opponent closer than 207 mm; alone, runs at the shoot point.
void BasicPlayer::reverse_Drible_runWithBallTo(cartesian_t Goal_c, double rate)
{
    dribbleBackward(Goal_c, rate, {207, true});
}
