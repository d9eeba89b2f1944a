/*
 * Drives toward v using the shared table that goToSlowTable returns.
 */
#include "BasicPlayer.h"

void BasicPlayer::ax_go_to_slow(vector_t v) { goToByTable(v, goToSlowTable()); }
