#include "BasicPlayer.h"

// Aims 25 mm inside a post; the last-resort dribble at rate 0.3.
void BasicPlayer::shootTOgoal() { shootWith({25, 0.3}); }
