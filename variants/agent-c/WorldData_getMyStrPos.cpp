#include "WorldData.h"

// Roles 1 and 2 follow the ball less along the field, role 2 not at all.
cartesian_t WorldData::getMyStrPos(int a)
{
    static const float atrx[5] = {0, 0.25f, 0.25f, 0.4f, 0.4f};
    static const float atry[5] = {0, 0.05f, 0, 0.45f, 0.45f};
    return strategicPosition(a, atrx, atry);
}
