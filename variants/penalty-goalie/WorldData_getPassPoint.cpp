#include "WorldData.h"

// The closest field player's distance counts a fifth; any role may pass
// straight ahead.
cartesian_t WorldData::getPassPoint() { return passPoint(0.2, 1.0, false); }
