#ifndef TESTS_SUPPORT_MATCHPLAYCASES_H
#define TESTS_SUPPORT_MATCHPLAYCASES_H

// The match play that agent-a, agent-b and agent-c share, written once: each
// of them instantiates MatchDispatch, BackPass and ForwardSupport, BackPass
// with the column of the match strategy it builds.

#include <ostream>
#include <string>
#include <tuple>

#include "StrategyFixture.h"

namespace strategytest {

class MatchPlay : public StrategyFixture {
protected:
    double L() { return world.getFieldLength(0); }
    cartesian_t oppGoalCentre() { return {0.0, L() / 2}; }
};

// ---------------------------------------------------------------------------
// Mode dispatch

struct ModeCase {
    const char* name;
    const char* playMode;
    bool acts;
};

const ModeCase kModeCases[] = {
    {"PlayOn", "play on", true},
    {"WarnEnding", "warn ending", true},
    {"KickOff", "kick off", false},
    {"FreeKick", "free kick", false},
    {"CapitalisedPlayOn", "Play on", false},
    {"WarnEndingWithUnderscore", "warn_ending", false},
};

inline void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class MatchDispatch : public MatchPlay, public ::testing::WithParamInterface<ModeCase> {};

// Outside "play on" and "warn ending" a match program sets nothing, so the
// previous command goes out again.
TEST_P(MatchDispatch, ActsOnlyWhileTheGameIsOn)
{
    load(scene(1, {0, -600}, 90, {300, -300}).playMode(GetParam().playMode));
    mark();
    run.behave(world, player);
    if (GetParam().acts) {
        expected.runWithBallTo(oppGoalCentre(), 1.0);
        EXPECT_TRUE(sameCommand(player, expected));
        EXPECT_FALSE(unchanged());
    } else {
        EXPECT_TRUE(unchanged());
    }
}

// ---------------------------------------------------------------------------
// Roles 1 and 2: the holder's pass

// The match strategy a program builds.
enum MatchBodies {
    kReferenceMatch,  // agent-a, agent-b
    kAgentCMatch,     // agent-c: always to id + 2 with four teammates found
};

struct PassCase {
    const char* name;
    int id;
    int opponentDistance;  // mm to the robot's left; 0: no opponent
    bool plusTwoUnseen;    // id + 2 listed but not found (another found teammate replaces it)
    int leftOut;           // uid left out of the scene, so that three teammates are found; -1: none
    int target[2];         // uid passed to, by MatchBodies; -1: the pass point
};

// The robot at (0, -600) with the ball in reach, the team in formation.
const PassCase kPassCases[] = {
    {"Role1NoOpponent", 1, 0, false, -1, {-1, 3}},
    {"Role1OpponentFar", 1, 41, false, -1, {3, 3}},
    {"Role1OpponentAt40", 1, 40, false, -1, {2, 3}},
    {"Role2NoOpponent", 2, 0, false, -1, {-1, 4}},
    {"Role2OpponentFar", 2, 41, false, -1, {4, 4}},
    {"Role2OpponentAt40", 2, 40, false, -1, {1, 4}},
    {"PlusTwoNotFoundKeepsPassPoint", 1, 41, true, -1, {-1, -1}},
    {"ThreeTeammatesFound", 1, 41, false, 4, {-1, -1}},
};

inline void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class BackPass : public MatchPlay, public ::testing::WithParamInterface<std::tuple<MatchBodies, PassCase>> {};

TEST_P(BackPass, ChoosesTheTarget)
{
    const PassCase& c = std::get<1>(GetParam());
    const int target = c.target[std::get<0>(GetParam())];
    const cartesian_t me = {0, -600};
    SceneBuilder s = scene(c.id, me, 90, {me.x + 25, me.y});
    for (int uid = 0; uid < 5; ++uid) {
        if (uid != c.id && uid != c.leftOut) {
            s.teammate(uid, kTeamSpots[uid], uid != c.id + 2 || !c.plusTwoUnseen);
        }
    }
    if (c.plusTwoUnseen) {
        s.teammate(8, {0, 800});  // keeps four teammates found
    }
    if (c.opponentDistance > 0) {
        s.opponent(6, {me.x - c.opponentDistance, me.y});
    }
    load(s);
    ASSERT_EQ(world.hy_number_found_teammates(), c.leftOut >= 0 ? 3 : 4);
    run.playOnBehave(world, player);
    expected.runWithBallTo(target < 0 ? world.getPassPoint() : world.getGlobalPosOfTeammate(target), 1.0);
    EXPECT_TRUE(sameCommand(player, expected));
    EXPECT_EQ(skillcheck::pending(player).kind, KICK);
}

inline std::string passCaseName(const ::testing::TestParamInfo<std::tuple<MatchBodies, PassCase>>& info)
{
    return std::get<1>(info.param).name;
}

// ---------------------------------------------------------------------------
// Roles 3 and 4: support of the other forward

struct SupportCase {
    const char* name;
    int id;
    int holder;
    double holderY;
    double offsetX;  // beside the holder; 0: strategic position
};

const SupportCase kSupportCases[] = {
    {"Role3BesideRole4", 3, 4, -1150, -60},
    {"Role3HolderJustAboveAThird", 3, 4, -1199.75, -60},
    {"Role3HolderJustBelowAThird", 3, 4, -1200.5, 0},
    {"Role3HolderTooDeep", 3, 4, -1250, 0},
    {"Role4BesideRole3", 4, 3, -1150, 60},
    {"Role4HolderTooDeep", 4, 3, -1250, 0},
    {"Role3HolderNotAForward", 3, 1, -1150, 0},
};

inline void PrintTo(const SupportCase& c, std::ostream* os) { *os << c.name; }

class ForwardSupport : public MatchPlay, public ::testing::WithParamInterface<SupportCase> {};

// Role 3 stands 60 mm on the -x side of a role-4 holder, role 4 60 mm on the
// +x side of a role-3 holder, while that holder is above y = -L/3 (-1200). The
// world model places the holder to within a millimetre or so, hence the check
// of the side it sees.
TEST_P(ForwardSupport, BesideTheOtherForward)
{
    const SupportCase& c = GetParam();
    const cartesian_t spots[5] = {{0, -1700}, {800, -1600}, {900, -1500}, {-800, -800}, {-800, -800}};
    const cartesian_t holderAt = {-600, c.holderY};
    SceneBuilder s = scene(c.id, {-750, c.holderY + 200}, 90, {-600, c.holderY + 30});
    for (int uid = 0; uid < 5; ++uid) {
        if (uid != c.id) {
            s.teammate(uid, uid == c.holder ? holderAt : spots[uid]);
        }
    }
    load(s);
    ASSERT_EQ(world.getClosestTeammateTo(world.getGlobalPosOfBall(), 1), c.holder);
    if (c.holder == 7 - c.id) {  // the other forward
        ASSERT_EQ(world.getGlobalPosOfTeammate(c.holder).y > -L() / 3, c.offsetX != 0)
            << world.getGlobalPosOfTeammate(c.holder).y;
    }
    run.playOnBehave(world, player);
    if (c.offsetX != 0) {
        const cartesian_t h = world.getGlobalPosOfTeammate(c.holder);
        expected.ax_go_to(local({h.x + c.offsetX, h.y}));
    } else {
        expected.ax_go_to(local(world.getMyStrPos(c.id)));
    }
    EXPECT_TRUE(sameCommand(player, expected));
}

}  // namespace strategytest

#endif
