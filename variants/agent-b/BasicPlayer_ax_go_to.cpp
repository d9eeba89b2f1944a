#include "BasicPlayer.h"

// Slower pairs beyond 70 mm; curves rather than a fixed pair at 20-70 mm.
void BasicPlayer::ax_go_to(vector_t v)
{
    // clang-format off
    static const GoToTable table = {
        {150, {{toRadians(60), wheels(130, 90)},
               {toRadians(30), wheels(100, 60)},
               {toRadians(15), wheels(90, 50)}}, straight(130)},
        {70,  {{toRadians(60), wheels(95, 45)},
               {toRadians(35), wheels(90, 31)},
               {toRadians(15), curve2()}},       straight(100)},
        {20,  {{toRadians(25), curve2()},
               {toRadians(10), curve3()}},       straight(80)},
        {10,  {{toRadians(5),  wheels(41, 31)}}, straight(60)},
        {restOfDistances, {}, stopCell()},
    };
    // clang-format on
    goToByTable(v, table);
}
