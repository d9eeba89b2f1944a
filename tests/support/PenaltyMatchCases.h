#ifndef TESTS_SUPPORT_PENALTYMATCHCASES_H
#define TESTS_SUPPORT_PENALTYMATCHCASES_H

// The match strategy that penalty-goalie and penalty-kicker both build (and
// never run): the play with fewer than four teammates found, which both
// programs' tests instantiate.

#include <string>

#include "StrategyFixture.h"

namespace strategytest {

class PenaltyMatch : public StrategyFixture {
protected:
    double L() { return world.getFieldLength(0); }
};

class PenaltyLonePlay : public PenaltyMatch, public ::testing::WithParamInterface<int> {};

// With three teammates found a field player (the robot with id GetParam())
// follows the lone rules: away from the shooting area it runs with the ball
// toward the opponent goal centre.
TEST_P(PenaltyLonePlay, ThreeTeammatesFoundIsLonePlay)
{
    const int id = GetParam();
    SceneBuilder s = scene(id, {200, 0}, 90, {225, 0});
    load(addTeam(s, id, kTeamSpots, id == 1 ? 3 : 1));
    ASSERT_EQ(world.hy_number_found_teammates(), 3);
    run.playOnBehave(world, player);
    EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.runWithBallTo({0, L() / 2}, 1.0); }));
}

inline std::string idName(const ::testing::TestParamInfo<int>& info)
{
    return "Id" + std::to_string(info.param);
}

}  // namespace strategytest

#endif
