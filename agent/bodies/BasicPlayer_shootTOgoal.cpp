#include "BasicPlayer.h"

// Aims 13 mm inside a post; the last-resort dribble at rate 0.5.
void BasicPlayer::shootTOgoal() { shootWith({13, 0.5}); }
