#include "BasicPlayer.h"

// Targets square to the side (60-120 degrees) are left to ax_go_to_original;
// the drive direction is kept in a local flag, not in `back`.
void BasicPlayer::ax_go_to_quick(vector_t v)
{
    static const GoToTable table = {
        {150, {{toRadians(20), curve2()}}, straight(130)},
        {50, {{toRadians(10), curve2()}}, straight(60)},
        {10, {{toRadians(5), pivot(60)}}, straight(100)},
        {restOfDistances, {}, stopCell()},
    };
    if (!bringIntoHalfTurn(v.angle)) {
        ax_stop();
        return;
    }
    const double a = v.angle;
    if ((-toRadians(120) < a && a < -toRadians(60)) || (toRadians(60) < a && a < toRadians(120))) {
        ax_go_to_original(v);
        return;
    }
    const int flag = rearTowardTarget(v.angle, toRadians(90));
    applyGoToTable(table, v.length, v.angle, flag);
}
