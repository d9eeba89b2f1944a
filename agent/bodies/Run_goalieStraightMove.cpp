/*
 * Straight-line goalie; its static state persists from one call to the next.
 */
#include "Run.h"

void Run::goalieStraightMove(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    static StraightGoalieState state;
    keepStraightLine(gWorldData, gPlayer, state, goalieStraightMoveSettings, false);
}
