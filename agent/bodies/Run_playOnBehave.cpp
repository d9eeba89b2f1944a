#include "Run.h"

#include "BasicPlayer.h"
#include "WorldData.h"

void Run::playOnBehave(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    MatchPass pass;
    if (openMatchPass(gWorldData, gPlayer, false, pass)) {
        return;
    }
    // Pass forward to id + 2 past a distant opponent, else sideways to the
    // other back (id + 1 for role 1, id - 1 for role 2).
    playRoles(gWorldData, gPlayer, pass, [](WorldData& w, const MatchPass& p) {
        cartesian_t T = w.getPassPoint();
        if (w.hy_number_found_teammates() == mid - 1 && w.hy_number_found_opponents() > 0) {
            const vector_t nearest = w.ax_opponent(w.ax_closest_opponent_to(w.ax_me()));
            const int offset = nearest.length > 40 ? 2 : (p.my_id == 1 ? 1 : -1);
            int mate = 0;
            if (offsetUid(w.ax_my_id(), offset, mate) && w.ax_teammate_is_found(mate)) {
                T = w.getGlobalPosOfTeammate(mate);
            }
        }
        return T;
    });
}
