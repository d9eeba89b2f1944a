#include "Run.h"

// The penalty kicker, on every pass whatever the play mode.
void Run::behave(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    const bool penalty_behave = true;
    const bool flag = true;
    dispatch(gWorldData, gPlayer, penalty_behave, flag);
}
