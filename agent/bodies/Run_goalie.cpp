/*
 * Keeps goal, aiming kicks at region centres and choosing the side by ball x.
 */
#include "Run.h"

void Run::goalie(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    keepGoal(gWorldData, gPlayer, {3.0, 2.1150587, KickPoints::RegionCentres, KickSide::ByBallX});
}
