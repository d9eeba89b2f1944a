#include "Run.h"

// Writes the path it took.
void Run::goalieStraightMove(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    static StraightGoalieState state;
    keepStraightLine(gWorldData, gPlayer, state, goalieStraightMoveSettings, true);
}
