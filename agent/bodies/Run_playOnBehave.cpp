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
            // Pass forward to id + 2 past a distant opponent, else sideways
            // to the other back (id + 1 for role 1, id - 1 for role 2).
            cartesian_t T = gWorldData.getPassPoint();
            if (gWorldData.hy_number_found_teammates() == mid - 1 && gWorldData.hy_number_found_opponents() > 0) {
                const int myId = gWorldData.ax_my_id();
                const vector_t nearest = gWorldData.ax_opponent(gWorldData.ax_closest_opponent_to(gWorldData.ax_me()));
                const int offset = nearest.length > 40 ? 2 : (pass.my_id == 1 ? 1 : -1);
                int mate = 0;
                if (offsetUid(myId, offset, mate) && gWorldData.ax_teammate_is_found(mate)) {
                    T = gWorldData.getGlobalPosOfTeammate(mate);
                }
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
