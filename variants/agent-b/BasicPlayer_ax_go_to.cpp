#include "BasicPlayer.h"

// Slower pairs beyond 70 mm; curves rather than a fixed pair at 20-70 mm.
void BasicPlayer::ax_go_to(vector_t v)
{
    // clang-format off
    static const GoToTable table = {
        {150, {{deg(60), wheels(130, 90)}, {deg(30), wheels(100, 60)}, {deg(15), wheels(90, 50)}}, straight(130)},
        {70, {{deg(60), wheels(95, 45)}, {deg(35), wheels(90, 31)}, {deg(15), curve2()}}, straight(100)},
        {20, {{deg(25), curve2()}, {deg(10), curve3()}}, straight(80)},
        {10, {{deg(5), wheels(41, 31)}}, straight(60)},
        {restOfDistances, {}, stopCell()},
    };
    // clang-format on
    goToByTable(v, table);
}
