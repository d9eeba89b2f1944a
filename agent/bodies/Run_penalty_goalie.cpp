/*
 * Keeps goal, aiming kicks midway and choosing the side by the opponent nearest the ball.
 */
#include "Run.h"

void Run::penalty_goalie(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    keepGoal(gWorldData, gPlayer, {3.0, 2.1150588, KickPoints::Midway, KickSide::ByOpponentNearBall});
}
