#include "Run.h"

#include "BasicPlayer.h"
#include "WorldData.h"

// The role rules need all four teammates in sight.
void Run::playOnBehave(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    MatchPass pass;
    if (openMatchPass(gWorldData, gPlayer, true, pass)) {
        return;
    }
    const bool holder = pass.close1 % 5 == pass.my_id;
    switch (pass.my_id) {
    case 1:
        if (holder && pass.ball.y < 0) {
            // Past the first sixth, pass forward to id + 3.
            cartesian_t T = gWorldData.getPassPoint();
            int mate = 0;
            if (gWorldData.getMyGlobalPos(1).y > -pass.L / 6 && offsetUid(gWorldData.ax_my_id(), 3, mate) &&
                gWorldData.ax_teammate_is_found(mate)) {
                T = gWorldData.getGlobalPosOfTeammate(mate);
            }
            gPlayer.runWithBallTo(T, 1.0);
        } else {
            goTo(gWorldData, gPlayer, gWorldData.getMyStrPos(pass.my_id));
        }
        break;
    case 2:
    case 3:
        if (holder) {
            shootOrDribble(gWorldData, gPlayer, pass);
        } else if (gWorldData.ax_teammate_is_found(pass.close1)) {
            // Trail the holder 30 mm behind, role 2 on its +x side, role 3 on its -x side.
            const cartesian_t h = gWorldData.getGlobalPosOfTeammate(pass.close1);
            goTo(gWorldData, gPlayer, {pass.my_id == 2 ? h.x + 70 : h.x - 70, h.y - 30});
        }
        break;
    case 4:
        if (holder) {
            shootOrDribble(gWorldData, gPlayer, pass);
        } else {
            goTo(gWorldData, gPlayer, gWorldData.getMyStrPos(pass.my_id));
        }
        break;
    default:
        gPlayer.ax_go_to(gWorldData.ax_ball());
        break;
    }
}
