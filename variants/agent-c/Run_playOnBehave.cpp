/*
 * Runs open play: when openMatchPass returns true the pass is already handled, otherwise playRoles
 * acts with the target this lambda picks on each call.
 */
#include "Run.h"

#include "BasicPlayer.h"
#include "WorldData.h"

void Run::playOnBehave(WorldData& gWorldData, BasicPlayer& gPlayer)
{
    MatchPass pass;
    if (openMatchPass(gWorldData, gPlayer, false, pass)) {
        return;
    }
    // Both backs pass forward to id + 2, whatever the opponents do.
    playRoles(gWorldData, gPlayer, pass, [](WorldData& w, const MatchPass&) {
        cartesian_t T = w.getPassPoint();
        int mate = 0;
        // The pass point is replaced only if the found-teammate count equals mid - 1 and offsetUid
        // yields a mate that is found.
        if (w.hy_number_found_teammates() == mid - 1 && offsetUid(w.ax_my_id(), 2, mate) &&
            w.ax_teammate_is_found(mate)) {
            T = w.getGlobalPosOfTeammate(mate);
        }
        return T;
    });
}
