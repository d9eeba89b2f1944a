#include "Run.h"

// Writes the path it took.
void Run::goalie_straight(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    static StraightGoalieState state;
    keepStraightLine(gWorldData, gPlayer, state, goalieStraightSettings, true);
}
