#include "WorldData.h"

// Roles 2 and 3 follow the ball nearly all the way along the field.
cartesian_t WorldData::getMyStrPos(int a)
{
    static const float atrx[5] = {0, 0.3f, 0.2f, 0.2f, 0.3f};
    static const float atry[5] = {0, 0.05f, 0.9f, 0.9f, 0.45f};
    return strategicPosition(a, atrx, atry);
}
