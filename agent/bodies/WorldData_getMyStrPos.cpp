#include "WorldData.h"

// How far each role follows the ball from its home, across and along the field.
cartesian_t WorldData::getMyStrPos(int a)
{
    static const float atrx[5] = {0, 0.25f, 0.25f, 0.4f, 0.4f};
    static const float atry[5] = {0, 0.1f, 0.1f, 0.45f, 0.45f};
    return strategicPosition(a, atrx, atry);
}
