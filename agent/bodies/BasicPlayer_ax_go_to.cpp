/*
 * Drives the robot toward v using a table of distance rows, from far to near. Each row has angle
 * steps from wide to narrow and a straight move.
 */
#include "BasicPlayer.h"

// The table is static, so it is built once on the first call and reused after that.
void BasicPlayer::ax_go_to(vector_t v)
{
    // clang-format off
    static const GoToTable table = {
        {150, {{toRadians(60), wheels(130, 95)},
               {toRadians(30), wheels(110, 65)},
               {toRadians(15), wheels(100, 55)}}, straight(130)},
        {70,  {{toRadians(60), wheels(100, 50)},
               {toRadians(35), wheels(95, 38)},
               {toRadians(15), curve2()}},        straight(100)},
        {20,  {{toRadians(25), wheels(70, 35)},
               {toRadians(10), curve2()}},        straight(80)},
        {10,  {{toRadians(5),  wheels(41, 31)}},  straight(60)},
        {restOfDistances, {}, stopCell()},
    };
    // clang-format on
    goToByTable(v, table);
}
