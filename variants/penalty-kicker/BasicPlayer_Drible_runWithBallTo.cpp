#include "BasicPlayer.h"

// Taps only past an opponent closer than 172.5 mm; alone, runs at the target.
void BasicPlayer::Drible_runWithBallTo(cartesian_t Goal_c, double rate)
{
    dribbleForward(Goal_c, rate, {172.5, false});
}
