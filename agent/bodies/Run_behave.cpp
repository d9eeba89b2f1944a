#include "Run.h"

// Match play: the strategy acts only while the game is on.
void Run::behave(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    const bool penalty_behave = false;
    const bool flag = false;
    dispatch(gWorldData, gPlayer, penalty_behave, flag);
}
