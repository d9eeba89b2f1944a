/*
 * The shoot point that shootPoint gives when its flag is false.
 */
#include "WorldData.h"

cartesian_t WorldData::getShootPoint() { return shootPoint(false); }
