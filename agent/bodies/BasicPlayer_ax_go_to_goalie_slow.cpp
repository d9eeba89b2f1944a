/*
 * Drives toward v using the shared table that goToGoalieSlowTable returns.
 */
#include "BasicPlayer.h"

void BasicPlayer::ax_go_to_goalie_slow(vector_t v) { goToByTable(v, goToGoalieSlowTable()); }
