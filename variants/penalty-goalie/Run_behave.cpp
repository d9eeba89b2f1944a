#include "Run.h"

// The penalty goalkeeper, on every pass whatever the play mode.
void Run::behave(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    const bool penalty_behave = true;
    const bool flag = false;
    dispatch(gWorldData, gPlayer, penalty_behave, flag);
}
