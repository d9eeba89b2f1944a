#include "WorldData.h"

// The match formation: two defenders just in front of the middle of the own
// goal's row, two midfielders at the outer regions of the row before the
// centre line.
cartesian_t WorldData::getMyHomePos(int a)
{
    static const HomeSpot kFieldPlayers[4] = {
        {1, 2, 20, 0},   // role 1: between regions 1 and 2, 20 mm up the field
        {3, 2, 20, 0},   // role 2: between regions 3 and 2, 20 mm up the field
        {10, 10, 0, 0},  // role 3: region 10
        {14, 14, 0, 0},  // role 4: region 14
    };
    return homePosition(a, kFieldPlayers);
}
