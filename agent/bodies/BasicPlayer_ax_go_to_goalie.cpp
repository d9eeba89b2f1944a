#include "BasicPlayer.h"

void BasicPlayer::ax_go_to_goalie(vector_t v)
{
    static const GoToTable table = {
        {150, {{deg(30), pivot(50)}, {deg(15), curve2()}}, straight(130)},
        {70, {{deg(30), pivot(50)}, {deg(15), curve2()}}, straight(130)},
        {68, {}, straight(60)},
        {20, {{deg(30), pivot(60)}, {deg(10), curve3()}}, straight(100)},
        {10, {{deg(5), pivot(45)}}, straight(80)},
        {restOfDistances, {}, stopCell()},
    };
    goToByTable(v, table);
}
