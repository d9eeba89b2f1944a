#include "BasicPlayer.h"

// The gentle table of the slow goalkeeper go-to.
void BasicPlayer::ax_go_to_goalie(vector_t v) { goToByTable(v, goToGoalieSlowTable()); }
