/*
 * The threat test that oppThreatensBall gives when its flag is false.
 */
#include "WorldData.h"

bool WorldData::isOppThreatBall() { return oppThreatensBall(false); }
