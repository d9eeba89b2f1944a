#include "WorldData.h"

// The match formation with role 2 two mm nearer the own goal than role 1.
cartesian_t WorldData::getMyHomePos(int a)
{
    static const HomeSpot kFieldPlayers[4] = {
        {1, 2, 20, 0},   // role 1: between regions 1 and 2, 20 mm up the field
        {3, 2, 18, 0},   // role 2: between regions 3 and 2, 18 mm up the field
        {10, 10, 0, 0},  // role 3: region 10
        {14, 14, 0, 0},  // role 4: region 14
    };
    return homePosition(a, kFieldPlayers);
}
