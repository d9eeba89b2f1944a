#include "WorldData.h"

// Role 1 on the long axis a twenty-fourth of the field ahead of region 2,
// roles 2 and 3 beside the middle of the own half's last row, role 4 at the
// middle of the row at the opponent goal line.
cartesian_t WorldData::getMyHomePos(int a)
{
    // clang-format off
    static const HomeSpot kFieldPlayers[4] = {
        {2, 2, 0, 1},     // role 1: region 2, L/24 up the field
        {11, 11, 0, 0},   // role 2: region 11
        {13, 13, 0, 0},   // role 3: region 13
        {27, 27, 0, 0},   // role 4: region 27
    };
    // clang-format on
    return homePosition(a, kFieldPlayers);
}
