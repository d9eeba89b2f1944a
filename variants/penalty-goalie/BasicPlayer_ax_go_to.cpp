#include "BasicPlayer.h"

// The gentle table of the slow go-to.
void BasicPlayer::ax_go_to(vector_t v) { goToByTable(v, goToSlowTable()); }
