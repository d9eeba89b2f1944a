#include "Run.h"

#include "BasicPlayer.h"
#include "WorldData.h"

void Run::playOnBehave(WorldData& gWorldData, BasicPlayer& gPlayer) {
    MatchPass pass;
    if (openMatchPass(gWorldData, gPlayer, false, pass)) {
        return;
    }
    if (pass.my_id == 1 || pass.my_id == 2) {
        if (pass.close1 % 5 == pass.my_id && pass.ball.y < 0) {
            // Both backs pass forward to id + 2, whatever the opponents do.
            cartesian_t T = gWorldData.getPassPoint();
            int mate = 0;
            if (gWorldData.hy_number_found_teammates() == mid - 1 && offsetUid(gWorldData.ax_my_id(), 2, mate) &&
                gWorldData.ax_teammate_is_found(mate)) {
                T = gWorldData.getGlobalPosOfTeammate(mate);
            }
            gPlayer.runWithBallTo(T, 1.0);
        } else {
            goTo(gWorldData, gPlayer, gWorldData.getMyStrPos(pass.my_id));
        }
    } else if (pass.my_id == 3 || pass.my_id == 4) {
        supportOrPosition(gWorldData, gPlayer, pass);
    } else {
        gPlayer.ax_go_to(gWorldData.ax_ball());
    }
}
