#ifndef TESTS_SUPPORT_GOALKEEPERFIXTURE_H
#define TESTS_SUPPORT_GOALKEEPERFIXTURE_H

// Passes of the goalkeepers (goalie, penalty_goalie) of any program, and the
// scenes that show its goal mouth and its kick points.

#include "StrategyFixture.h"

namespace strategytest {

typedef void (::Run::*Keeper)(WorldData&, BasicPlayer&);

class GoalkeeperFixture : public StrategyFixture {
protected:
    // One pass of a goalkeeper (robot 0) at `me` facing `heading`, the ball at `ball`.
    void keeperPass(Keeper keeper, cartesian_t me, double heading, cartesian_t ball)
    {
        load(scene(0, me, heading, ball));
        (run.*keeper)(world, player);
    }

    // The waiting place: 20 mm in front of role 0's home.
    cartesian_t goalerPlace()
    {
        const cartesian_t home = world.getMyHomePos(0);
        return {home.x, home.y + 20};
    }
    // Half the goal mouth for a goal-width margin, mm.
    double halfMouth(double margin) { return (world.getGoalWidth(0) + margin) / 2; }

    // The target after two tracking passes whose ball path crosses the guard
    // line at about x = (goal width + 6) / 2 (303 here).
    double targetForCrossingAt303(Keeper keeper)
    {
        keeperPass(keeper, {0, -1770}, 0, {261, -1370});
        keeperPass(keeper, {0, -1770}, 0, {299, -1750});
        return run.pre.x;
    }
    // The same for a path that crosses far beyond the +x post.
    double targetForCrossingFarOut(Keeper keeper)
    {
        keeperPass(keeper, {0, -1770}, 0, {0, -1000});
        keeperPass(keeper, {0, -1770}, 0, {100, -1100});
        return run.pre.x;
    }
    // Whether a ball that got behind the goalkeeper is cleared (the history
    // waits) when the last sample was taken at x = storedX.
    bool clearsBehind(Keeper keeper, double storedX)
    {
        keeperPass(keeper, {0, -1770}, 0, {storedX, -1000});
        const cartesian_t stored = run.ball2;
        keeperPass(keeper, {0, -1770}, 0, {50, -1785});
        return run.ball2.x == stored.x && run.ball2.y == stored.y;
    }

    // A goalkeeper kick target: the centre of a first-row corner region (0 or
    // 4), or with `midway` halfway toward the region in front of it.
    cartesian_t kickTarget(int region, bool midway)
    {
        cartesian_t target = world.getCenterOfRegion(region);
        if (midway) {
            target.y = (target.y + world.getCenterOfRegion(region + 5).y) / 2;
        }
        return target;
    }
    // One pass with the ball in reach in front of the robot at (0, -1770),
    // at (ballX, -1750), and an opponent at (opponentX, -1400) unless it is 0;
    // true when it kicks toward kickTarget(region, midway).
    bool kicksToward(Keeper keeper, double ballX, double opponentX, int region, bool midway)
    {
        SceneBuilder s = scene(0, {0, -1770}, 90, {ballX, -1750});
        if (opponentX != 0) {
            s.opponent(7, {opponentX, -1400});
        }
        load(s);
        (run.*keeper)(world, player);
        return skillcheck::isKick(player, local(kickTarget(region, midway)).angle, 1.0);
    }
};

}  // namespace strategytest

#endif
