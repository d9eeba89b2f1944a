#include "Run.h"

// A goal mouth 10 mm wider than the goal.
void Run::goalie(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    keepGoal(gWorldData, gPlayer, {10.0, 2.1150587, KickPoints::RegionCentres, KickSide::ByBallX});
}
