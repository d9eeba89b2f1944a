#include "WorldData.h"

// Writes which test decides for each opponent examined.
bool WorldData::isOppThreatBall() { return oppThreatensBall(true); }
