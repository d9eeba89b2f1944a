/*
 * Drives the goalkeeper toward v using a table shaped like ax_go_to's, but it turns with pivots,
 * and its 68 row only drives straight.
 */
#include "BasicPlayer.h"

void BasicPlayer::ax_go_to_goalie(vector_t v)
{
    static const GoToTable table = {
        {150, {{toRadians(30), pivot(50)}, {toRadians(15), curve2()}}, straight(130)},
        {70, {{toRadians(30), pivot(50)}, {toRadians(15), curve2()}}, straight(130)},
        {68, {}, straight(60)},
        {20, {{toRadians(30), pivot(60)}, {toRadians(10), curve3()}}, straight(100)},
        {10, {{toRadians(5), pivot(45)}}, straight(80)},
        {restOfDistances, {}, stopCell()},
    };
    goToByTable(v, table);
}
