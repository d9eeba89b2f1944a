/*
 * Straight-line goalie whose static state is kept apart from goalieStraightMove's.
 */
#include "Run.h"

void Run::goalie_straight(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    static StraightGoalieState state;
    keepStraightLine(gWorldData, gPlayer, state, goalieStraightSettings, false);
}
