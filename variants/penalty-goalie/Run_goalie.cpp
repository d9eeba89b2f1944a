#include "Run.h"

// A goal mouth 10 mm wider than the goal; kicks toward the points midway
// between the first two rows of regions.
void Run::goalie(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    keepGoal(gWorldData, gPlayer, {10.0, 2.1150587, KickPoints::Midway, KickSide::ByBallX});
}
