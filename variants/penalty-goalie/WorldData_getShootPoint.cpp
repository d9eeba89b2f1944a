#include "WorldData.h"

// Writes the aim branch taken.
cartesian_t WorldData::getShootPoint() { return shootPoint(true); }
