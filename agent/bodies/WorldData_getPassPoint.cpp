#include "WorldData.h"

// Both nearest field players weigh the same; the wings do not pass straight ahead.
cartesian_t WorldData::getPassPoint() { return passPoint(1.0, 1.0, true); }
