// Regions, formation, closest teammate, pass point, stuck detection and the
// shooting queries, with the reference bodies (agent-a).
//
// All scenes lie on one field, 3000 x 4000 mm with a goal 1000 mm wide, so the
// field-size extremes that the run carries stay put. The stillness counters
// of isMeStopped and isBotStopped are function-level statics, one pair per
// process: StuckFirstCall comes first in this file so that it meets them
// fresh when the file runs as one process, and every other stuck test starts
// by moving the robot (or teammate) away and back, which zeroes the count
// whatever ran before.

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientException.h"
#include "OutputCapture.h"
#include "SceneBuilder.h"
#include "TacticsProbe.h"
#include "WorldData.h"

namespace {

const double kWidth = 3000;
const double kLength = 4000;
const double kGoalWidth = 1000;

SceneBuilder scene(int id, cartesian_t me, double heading = 90, hyTeam team = TEAM_YELLOW)
{
    SceneBuilder s(kWidth, kLength, kGoalWidth, team);
    s.me(id, me, heading);
    return s;
}

using tacticsprobe::near;

// Repeats isMeStopped calls on the loaded scene; the number of the first call
// that returned true, or 0.
int firstStuckCall(WorldData& world, int calls)
{
    for (int call = 1; call <= calls; ++call) {
        if (world.isMeStopped())
            return call;
    }
    return 0;
}

int firstBotStuckCall(WorldData& world, int id, int calls)
{
    for (int call = 1; call <= calls; ++call) {
        if (world.isBotStopped(id))
            return call;
    }
    return 0;
}

// Loads the scene after a call from far away, so that its first call below
// counts as a move: the next call is then the first still call.
void settleMe(WorldData& world, const SceneBuilder& s)
{
    ASSERT_TRUE(loadScene(world, scene(1, {-1000, 1500})));
    world.isMeStopped();
    ASSERT_TRUE(loadScene(world, s));
    ASSERT_FALSE(world.isMeStopped());
}

// The same for isBotStopped of teammate id, seen by robot 1.
void settleBot(WorldData& world, int id, const SceneBuilder& s)
{
    ASSERT_TRUE(loadScene(world, scene(1, {0, 0}).teammate(id, {-1000, 1500})));
    world.isBotStopped(id);
    ASSERT_TRUE(loadScene(world, s));
    ASSERT_FALSE(world.isBotStopped(id));
}

// The opponents of robot id in turn, 5 to 9 for a robot of 0 to 4 and 0 to 4
// for one of 5 to 9: one found at each position, the rest listed as not found.
SceneBuilder& opponentsOf(SceneBuilder& s, int id, const std::vector<cartesian_t>& found)
{
    const int first = id > 4 ? 0 : 5;
    for (std::size_t k = 0; k < 5; ++k) {
        if (k < found.size())
            s.opponent(first + static_cast<int>(k), found[k]);
        else
            s.opponent(first + static_cast<int>(k), {0, 0}, false);
    }
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Stuck detection, fresh counters (keep this test first in the file)

TEST(StuckFirstCall, HundredAndFirstStillCallIsTheFirstThatCanBeStuck)
{
    // A role-3 robot touching an opponent 44 mm ahead. The very first call
    // stores the position and already counts as still.
    WorldData world(0, 1, TEAM_YELLOW);
    SceneBuilder s = scene(3, {0, -500});
    ASSERT_TRUE(loadScene(world, s.opponentsFoundAt({{0, -456}})));
    EXPECT_EQ(firstStuckCall(world, 150), 101);
}

// ---------------------------------------------------------------------------
// Regions

TEST(Regions, CentreOfEveryRegionIsItsOwnId)
{
    WorldData world(0, 1, TEAM_BLUE);
    ASSERT_TRUE(loadScene(world, scene(1, {0, 0}, 90, TEAM_BLUE)));
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(world.getIdOfRegion(world.getCenterOfRegion(k)), k);
}

TEST(Regions, SharedBoundsGoToTheLowerId)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(1, {0, 0})));
    const double W = world.getFieldWidth(0);
    const double L = world.getFieldLength(0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* where;
        cartesian_t point;
        int id;
    } cases[] = {
        {"bound of columns 0 and 1 in row 0", {W * -3 / 10, -5 * L / 12}, 0},
        {"bound of rows 0 and 1 in column 2", {0, L * -2 / 6}, 2},
        {"field centre", {0, 0}, 12},
        {"four regions meet", {W * 3 / 10, L * 1 / 6}, 18},
        // The grid's outer bounds, W * 5 / 10 and L * 3 / 6 like every other.
        {"own-left corner", {W * -5 / 10, L * -3 / 6}, 0},
        {"own-right corner", {W * 5 / 10, L * -3 / 6}, 4},
        {"opponent-left corner", {W * -5 / 10, L * 3 / 6}, 25},
        {"opponent-right corner", {W * 5 / 10, L * 3 / 6}, 29},
        {"1 mm beyond the left touch line", {-W / 2 - 1, 0}, -1},
        {"1 mm beyond the right touch line", {W / 2 + 1, 0}, -1},
        {"1 mm behind the own goal line", {0, -L / 2 - 1}, -1},
        {"1 mm behind the opponent goal line", {0, L / 2 + 1}, -1},
        {"not a number", {nan, 0}, -1},
        {"y not a number", {0, nan}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(world.getIdOfRegion(c.point), c.id) << c.where;
}

TEST(Regions, Centres)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(1, {0, 0})));
    const double W = world.getFieldWidth(0);
    const double L = world.getFieldLength(0);
    const struct {
        int id;
        cartesian_t centre;
        // clang-format off
    } cases[] = {
        {0, {-0.4 * W, -5 * L / 12}}, {29, {0.4 * W, 5 * L / 12}}, {12, {0, -L / 12}}, {8, {0.2 * W, -3 * L / 12}},
        // An id off the grid has the field centre.
        {-1, {0, 0}}, {30, {0, 0}}, {INT_MIN, {0, 0}}, {INT_MAX, {0, 0}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_TRUE(near(world.getCenterOfRegion(c.id), c.centre, 1e-9)) << "region " << c.id;
}

// ---------------------------------------------------------------------------
// Formation

TEST(Formation, HomeTable)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(1, {0, 0})));
    const double W = world.getFieldWidth(0);
    const double L = world.getFieldLength(0);
    const struct {
        int role;
        cartesian_t home;
    } cases[] = {
        {0, {0, -(L / 2 - 10)}},
        {1, {-0.1 * W, -5 * L / 12 + 20}},
        {2, {0.1 * W, -5 * L / 12 + 20}},
        {3, {-0.4 * W, -L / 12}},
        {4, {0.4 * W, -L / 12}},
        // A role off the table stands at the field centre.
        {5, {0, 0}},
        {-1, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(near(world.getMyHomePos(c.role), c.home, 1e-9)) << "role " << c.role;
}

TEST(Formation, StrategicPositionPullsTheHomeTowardTheBall)
{
    WorldData world(0, 1, TEAM_YELLOW);
    // The ball straight ahead of a robot at the centre: at (0, 0) within a mm.
    ASSERT_TRUE(loadScene(world, scene(1, {0, -700}).ball({0, 0})));
    const double W = world.getFieldWidth(0);
    const double L = world.getFieldLength(0);
    EXPECT_TRUE(near(world.getMyStrPos(0), world.getMyHomePos(0), 0));
    EXPECT_TRUE(near(world.getMyStrPos(3), {-0.24 * W, -0.55 * L / 12}, 1));
    EXPECT_TRUE(near(world.getMyStrPos(2), {0.075 * W, 0.9f * (-5 * L / 12 + 20)}, 1));
    EXPECT_TRUE(near(world.getMyStrPos(7), {0, 0}, 1e-9));

    ASSERT_TRUE(loadScene(world, scene(1, {0, -700}).ball({1200, 1500})));
    EXPECT_TRUE(near(world.getMyStrPos(0), world.getMyHomePos(0), 0));
    EXPECT_TRUE(near(world.getMyStrPos(4),
                     {0.4 * W + 0.4f * (1200 - 0.4 * W), -L / 12 + 0.45f * (1500 + L / 12)}, 1));
}

TEST(Formation, StrategicPositionNeedsTheBall)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(1, {0, 0}).lost()));
    try {
        world.getMyStrPos(3);
        ADD_FAILURE() << "no exception";
    } catch (const ClientException& e) {
        EXPECT_STREQ(e.what(), "World::ax_ball() request on lost agent");
    }
    EXPECT_TRUE(
        near(world.getMyHomePos(3), {-0.4 * world.getFieldWidth(0), -world.getFieldLength(0) / 12}, 1e-9));
}

// ---------------------------------------------------------------------------
// Closest teammate

TEST(ClosestTeammate, UnlessFourAreFoundTheRobotTakesItself)
{
    WorldData world(0, 1, TEAM_YELLOW);
    // Teammate 2 stands on the point; only three teammates are found.
    ASSERT_TRUE(loadScene(world, scene(1, {0, 0})
                                     .teammate(0, {0, -1900})
                                     .teammate(2, {500, 500})
                                     .teammate(3, {-500, 500})
                                     .teammate(4, {0, 1000}, false)));
    EXPECT_EQ(world.getClosestTeammateTo({500, 500}, 1), 1);
    EXPECT_EQ(world.getClosestTeammateTo({500, 500}, 2), 1);
}

TEST(ClosestTeammate, OrderOfTheFieldPlayers)
{
    // The goalkeeper at the centre; its field players straight ahead at 5, 3,
    // 3 and 7 mm (two of them on the same spot), for both teams' uids.
    for (int first : {0, 5}) {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(world, scene(first, {0, 0})
                                         .teammate(first + 1, {0, 5})
                                         .teammate(first + 2, {0, 3})
                                         .teammate(first + 3, {0, 3})
                                         .teammate(first + 4, {0, 7})));
        cartesian_t cc = world.getMyGlobalPos(1);
        EXPECT_EQ(world.getClosestTeammateTo(cc, 1), first + 3);
        EXPECT_EQ(world.getClosestTeammateTo(cc, 2), first + 2);
        EXPECT_EQ(world.getClosestTeammateTo(cc, 3), first + 1);
        EXPECT_EQ(world.getClosestTeammateTo(cc, 4), first + 4);
        // A place outside 1..4 answers the robot's own uid.
        EXPECT_EQ(world.getClosestTeammateTo(cc, 0), first);
        EXPECT_EQ(world.getClosestTeammateTo(cc, 5), first);
        EXPECT_EQ(world.getClosestTeammateTo(cc, -1), first);
    }
}

TEST(ClosestTeammate, TheRobotCountsAndTheGoalkeeperNever)
{
    WorldData world(0, 1, TEAM_YELLOW);
    // Robot 7 (role 2) at the point; goalkeeper 5 right beside it.
    ASSERT_TRUE(loadScene(world, scene(7, {200, -300})
                                     .teammate(5, {200, -290})
                                     .teammate(6, {-800, 0})
                                     .teammate(8, {800, 600})
                                     .teammate(9, {0, 1200})));
    cartesian_t me = world.getMyGlobalPos(1);
    EXPECT_EQ(world.getClosestTeammateTo(me, 1), 7);
    EXPECT_EQ(world.getClosestTeammateTo(me, 2), 6);
    EXPECT_EQ(world.getClosestTeammateTo({200, -290}, 1), 7);
}

TEST(ClosestTeammate, LostRobotSortsLast)
{
    WorldData world(0, 1, TEAM_YELLOW);
    // The four teammates found, the robot itself not: it stands at (9999, 9999).
    ASSERT_TRUE(loadScene(world, scene(2, {0, 0})
                                     .lost()
                                     .teammate(0, {0, -1900})
                                     .teammate(1, {-500, 0})
                                     .teammate(3, {500, 0})
                                     .teammate(4, {0, 900})));
    EXPECT_EQ(world.getClosestTeammateTo({1400, 1900}, 4), 2);
}

// ---------------------------------------------------------------------------
// Pass point

TEST(PassPoint, FewerThanTwoTeammatesAimsAtTheOpponentGoal)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(3, {0, -1000}).teammate(2, {500, 0}).teammate(4, {0, 500}, false)));
    cartesian_t pass = world.getPassPoint();
    EXPECT_EQ(pass.x, 0);
    EXPECT_EQ(pass.y, world.getFieldLength(0) / 2 + 2);
}

TEST(PassPoint, NearestRegionAheadAndTheWingsRule)
{
    // Two teammates found: each candidate region scores the robot's own
    // distance to its centre. From region 7 slightly right of its middle:
    // region 12 straight ahead is nearest, then 13, then 11.
    const struct {
        int id;
        cartesian_t me;
        int region;  // of the pass point, -1 for the field centre
    } cases[] = {
        {3, {100, -1000}, 12},
        {8, {100, -1000}, 12},
        {4, {100, -1000}, 12},
        {1, {100, -1000}, 13},  // roles 1 and 2 do not pass straight ahead
        {7, {100, -1000}, 13},
        {2, {-100, -1000}, 11},
        // Region 24: 29 is straight ahead, 30 is off the grid (2000) and 28
        // is 1080 mm away (2160); role 1 takes the second, off the grid.
        {3, {1450, 1000}, 29},
        {1, {1450, 1000}, -1},
        // Region 26, the last row: every candidate is off the grid.
        {3, {-600, 1800}, -1},
    };
    for (const auto& c : cases) {
        WorldData world(0, 1, TEAM_YELLOW);
        const int goalkeeper = c.id - c.id % 5;
        const int mate = c.id % 5 == 1 ? c.id + 1 : c.id - 1;
        ASSERT_TRUE(loadScene(
            world, scene(c.id, c.me).teammate(goalkeeper, {0, -1900}).teammate(mate, {-1400, 1900})));
        cartesian_t expected = c.region == -1 ? cartesian_t{0, 0} : world.getCenterOfRegion(c.region);
        EXPECT_TRUE(near(world.getPassPoint(), expected, 1e-9))
            << "robot " << c.id << " at (" << c.me.x << ", " << c.me.y << ")";
    }
}

TEST(PassPoint, WholeTeamSeenScoresTheTwoNearestFieldPlayers)
{
    // Robot 3 in region 7 is nearest to region 12, but teammates 4 and 2
    // stand at the centre of region 13 and 100 mm from it.
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(3, {-100, -1000})
                                     .teammate(0, {0, -1900})
                                     .teammate(1, {-1400, 1800})
                                     .teammate(2, {600, -1000.0 / 3 + 100})
                                     .teammate(4, {600, -1000.0 / 3})));
    EXPECT_TRUE(near(world.getPassPoint(), world.getCenterOfRegion(13), 1e-9));
}

TEST(PassPoint, FromColumnZeroTheFirstCandidateIsTheLastRegionOfTheOwnRow)
{
    // Robot 3 in region 5: the candidates are 9, 10 and 11 by plain id
    // arithmetic. Teammates 1 and 2 stand on the centre of region 9, on the
    // far side of the field, and make it the best.
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(3, {-1450, -1000})
                                     .teammate(0, {0, -1900})
                                     .teammate(1, {1200, -1000})
                                     .teammate(2, {1200, -900})
                                     .teammate(4, {-1400, 1800})));
    EXPECT_TRUE(near(world.getPassPoint(), world.getCenterOfRegion(9), 1e-9));
}

// ---------------------------------------------------------------------------
// Stuck detection

TEST(StuckSelf, ContactCountsOnlyForRoleThree)
{
    const struct {
        const char* what;
        int id;
        bool teammate;   // the robot touched is a teammate, else an opponent
        double gap;      // mm straight ahead
        int firstStuck;  // the first still call that is stuck, 0 for none in 200
    } cases[] = {
        {"role 3, opponent 44 mm ahead", 3, false, 44, 101},
        {"role 3, opponent 46 mm ahead", 3, false, 46, 0},
        {"role 3, teammate 44 mm ahead", 3, true, 44, 101},
        {"role 3, teammate 46 mm ahead", 3, true, 46, 0},
        {"role 8, teammate 30 mm ahead", 8, true, 30, 101},
        {"role 1, teammate 30 mm ahead", 1, true, 30, 0},
        {"role 4, opponent 30 mm ahead", 4, false, 30, 0},
    };
    for (const auto& c : cases) {
        WorldData world(0, 1, TEAM_YELLOW);
        SceneBuilder s = scene(c.id, {0, -500});
        const int team = c.id - c.id % 5;
        if (c.teammate) {
            s.teammate(c.id == team + 1 ? team + 2 : team + 1, {0, -500 + c.gap});
        } else {
            s.opponentsFoundAt({{0, -500 + c.gap}});
        }
        settleMe(world, s);
        EXPECT_EQ(firstStuckCall(world, 200), c.firstStuck) << c.what;
    }
}

TEST(StuckSelf, OffTheFieldCountsForAnyRole)
{
    const struct {
        const char* what;
        cartesian_t me;
        int firstStuck;
    } cases[] = {
        {"30 mm beyond the right touch line", {1530, 0}, 101},
        {"30 mm beyond the left touch line", {-1530, 0}, 101},
        {"30 mm behind the own goal line", {0, -2030}, 101},
        {"30 mm inside the right touch line", {1470, 0}, 0},
    };
    for (const auto& c : cases) {
        WorldData world(0, 1, TEAM_YELLOW);
        // Role 1, pressed against a teammate: contact does not count for it.
        settleMe(world, scene(1, c.me).teammate(2, {c.me.x, c.me.y + 30}));
        EXPECT_EQ(firstStuckCall(world, 200), c.firstStuck) << c.what;
    }
}

TEST(StuckSelf, StaysStuckUntilItMovesAndAMoveStartsTheCountAgain)
{
    WorldData world(0, 1, TEAM_YELLOW);
    SceneBuilder touching = scene(3, {0, -500});
    touching.opponentsFoundAt({{0, -470}});
    settleMe(world, touching);
    ASSERT_EQ(firstStuckCall(world, 150), 101);
    EXPECT_TRUE(world.isMeStopped());
    EXPECT_TRUE(world.isMeStopped());

    // 20 mm further on, still touching: the count starts again.
    SceneBuilder moved = scene(3, {0, -480});
    moved.opponentsFoundAt({{0, -450}});
    ASSERT_TRUE(loadScene(world, moved));
    EXPECT_EQ(firstStuckCall(world, 150), 102);  // the moving call, then 101 still ones
}

// Flag distances come in whole mm, so the robot is moved by lengthening the
// one corner distance that enters no size estimate ("bottom_right_corner" for
// yellow): 2 mm more moves the fix about 1.04 mm, 3 mm about 1.56 mm.
TEST(StuckSelf, StillnessThresholdIsOneAndAHalfMillimetres)
{
    const struct {
        double longer;  // mm added to the corner distance every other call
        int firstStuck;
    } cases[] = {{2, 101}, {3, 0}};
    for (const auto& c : cases) {
        SceneBuilder here = scene(3, {0, 0});
        here.opponentsFoundAt({{0, 44}});
        SceneBuilder there = here;
        cartesian_t corner = here.flagPosition("bottom_right_corner");
        there.flag("bottom_right_corner", here.distanceTo(corner) + c.longer, here.angleTo(corner));

        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(world, here));
        cartesian_t a = world.getMyGlobalPos(1);
        ASSERT_TRUE(loadScene(world, there));
        double step = getDistanceBetween(a, world.getMyGlobalPos(1));
        ASSERT_NEAR(step, 0.52 * c.longer, 0.05);

        settleMe(world, here);
        int firstStuck = 0;
        for (int call = 1; call <= 150 && firstStuck == 0; ++call) {
            ASSERT_TRUE(loadScene(world, call % 2 ? there : here));
            if (world.isMeStopped())
                firstStuck = call;
        }
        EXPECT_EQ(firstStuck, c.firstStuck) << "steps of " << step << " mm";
    }
}

TEST(StuckBot, EntryTestsReturnFalseAndTouchNothing)
{
    WorldData world(0, 1, TEAM_YELLOW);
    // Three of the four teammates found; teammate 4 stands still 30 mm from the robot.
    SceneBuilder s =
        scene(1, {0, 0}).teammate(0, {0, -1900}).teammate(2, {-800, 800}, false).teammate(4, {0, 30});
    settleBot(world, 4, s);
    for (int call = 1; call <= 69; ++call)
        ASSERT_FALSE(world.isBotStopped(4)) << call;
    // Neither the own uid nor a teammate that is not found counts or resets.
    EXPECT_FALSE(world.isBotStopped(1));
    EXPECT_FALSE(world.isBotStopped(2));
    EXPECT_FALSE(world.isBotStopped(4));  // the 70th still call
    EXPECT_TRUE(world.isBotStopped(4));   // the 71st

    WorldData alone(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(alone, scene(1, {0, 0}).teammate(4, {0, 30}, false)));
    EXPECT_FALSE(alone.isBotStopped(4));
}

TEST(StuckBot, Conditions)
{
    const struct {
        const char* what;
        SceneBuilder scene;
        int firstStuck;  // the first still call that is stuck, 0 for none in 150
    } cases[] = {
        // With the whole team found, a field player is its own closest: still
        // for more than 70 calls is enough, far from everyone.
        {"whole team found, teammate 4 alone in mid-field",
         scene(1, {0, -1000})
             .teammate(0, {0, -1900})
             .teammate(2, {-1000, 0})
             .teammate(3, {1000, 0})
             .teammate(4, {0, 800}),
         71},
        // With fewer found, the contact test asks about the robot itself.
        {"three found, teammate 4 30 mm from the robot",
         scene(1, {0, 0}).teammate(0, {0, -1900}).teammate(2, {-1000, 0}).teammate(4, {0, 30}), 71},
        {"three found, teammate 4 44 mm from the robot",
         scene(1, {0, 0}).teammate(0, {0, -1900}).teammate(2, {-1000, 0}).teammate(4, {0, 44}), 71},
        {"three found, teammate 4 46 mm from the robot",
         scene(1, {0, 0}).teammate(0, {0, -1900}).teammate(2, {-1000, 0}).teammate(4, {0, 46}), 0},
        {"three found, teammate 4 alone in mid-field",
         scene(1, {0, 0}).teammate(0, {0, -1900}).teammate(2, {-1000, 0}).teammate(4, {0, 800}), 0},
        {"teammate 4 30 mm from an opponent",
         scene(1, {0, 0}).teammate(2, {-1000, 0}).teammate(4, {0, 800}).opponentsFoundAt({{0, 770}}), 71},
        {"teammate 4 44 mm from an opponent",
         scene(1, {0, 0}).teammate(2, {-1000, 0}).teammate(4, {0, 800}).opponentsFoundAt({{0, 844}}), 71},
        {"teammate 4 46 mm from an opponent",
         scene(1, {0, 0}).teammate(2, {-1000, 0}).teammate(4, {0, 800}).opponentsFoundAt({{0, 846}}), 0},
        {"teammate 4 beyond the right touch line",
         scene(1, {0, 0}).teammate(2, {-1000, 0}).teammate(4, {1560, 0}), 71},
    };
    for (const auto& c : cases) {
        WorldData world(0, 1, TEAM_YELLOW);
        settleBot(world, 4, c.scene);
        EXPECT_EQ(firstBotStuckCall(world, 4, 150), c.firstStuck) << c.what;
    }
}

TEST(StuckBot, StillnessThresholdIsFiveMillimetres)
{
    // Teammate 4 straight ahead of the robot, within contact, stepping back
    // and forth along the line every call.
    const struct {
        double step;  // mm
        int firstStuck;
    } cases[] = {{4, 71}, {6, 0}};
    for (const auto& c : cases) {
        SceneBuilder here = scene(1, {0, 0}).teammate(0, {0, -1900}).teammate(4, {0, 30});
        SceneBuilder there = scene(1, {0, 0}).teammate(0, {0, -1900}).teammate(4, {0, 30 + c.step});
        WorldData world(0, 1, TEAM_YELLOW);
        settleBot(world, 4, here);
        int firstStuck = 0;
        for (int call = 1; call <= 150 && firstStuck == 0; ++call) {
            ASSERT_TRUE(loadScene(world, call % 2 ? there : here));
            if (world.isBotStopped(4))
                firstStuck = call;
        }
        EXPECT_EQ(firstStuck, c.firstStuck) << "steps of " << c.step << " mm";
    }
}

TEST(StuckBot, OneCounterForAllTeammates)
{
    WorldData world(0, 1, TEAM_YELLOW);
    // The whole team found: either teammate alone would be stuck after 71 calls.
    SceneBuilder s = scene(1, {0, -1000})
                         .teammate(0, {0, -1900})
                         .teammate(2, {-500, 0})
                         .teammate(3, {500, 0})
                         .teammate(4, {0, 800});
    settleBot(world, 2, s);
    for (int call = 0; call < 200; ++call) {
        ASSERT_FALSE(world.isBotStopped(2)) << call;
        ASSERT_FALSE(world.isBotStopped(3)) << call;
    }
}

// ---------------------------------------------------------------------------
// Shooting

TEST(ShootPoint, AimByRobotSideAndOpponentsAhead)
{
    const cartesian_t behind[4] = {{-1200, -1500}, {-900, -1500}, {900, -1500}, {1200, -1500}};
    const std::vector<cartesian_t> fourBehind(behind, behind + 4);
    auto five = [&](cartesian_t last) {
        return std::vector<cartesian_t>{behind[0], behind[1], behind[2], behind[3], last};
    };
    auto pair = [&](cartesian_t a, cartesian_t b) {
        return std::vector<cartesian_t>{behind[0], behind[1], behind[2], a, b};
    };
    const double kRight = 1 / 4.5;  // aim x in goal widths
    const struct {
        const char* what;
        double myX;
        std::vector<cartesian_t> opponents;
        double aim;
        int id = 1;  // the robot's uid
    } cases[] = {
        {"four found, robot right", 200, fourBehind, kRight},
        {"four found, robot left", -200, fourBehind, -kRight},
        {"four found, robot in the middle", 0, fourBehind, 0},
        {"four found, robot just left of the middle", -10, fourBehind, 0},
        {"five found, none ahead, robot right", 200, five({1400, -1500}), 0},
        {"five found, none ahead, robot left", -200, five({1400, -1500}), 0},
        {"five found, one ahead on the right, robot right", 100, five({250, 1500}), -kRight},
        {"five found, one ahead on the left", 100, five({-250, 1500}), kRight},
        {"five found, one ahead in the middle, robot right", 100, five({0, 1500}), kRight},
        {"five found, one ahead in the middle, robot left", -100, five({0, 1500}), -kRight},
        {"five found, one ahead in the middle, robot in the middle", 0, five({0, 1500}), 0},
        {"five found, one ahead beyond the post", 100, five({700, 1500}), 0},
        {"five found, ahead on both sides", 100, pair({250, 1500}, {-250, 1500}), 0},
        {"five found, ahead on the left and in the middle", 100, pair({-250, 1500}, {0, 1500}), kRight},
        // The zones meet 15 mm either side of the middle and end at the posts
        // (the goal is 999.8 mm wide as measured).
        {"five found, one ahead 20 mm right of the middle", 20, five({20, 1500}), -kRight},
        {"five found, one ahead 20 mm left of the middle", -20, five({-20, 1500}), kRight},
        {"five found, one ahead 13 mm right of the middle, robot right", 100, five({13, 50}), kRight},
        {"five found, one ahead 13 mm left of the middle, robot left", -100, five({-13, 50}), -kRight},
        {"five found, one ahead just inside the right post", 480, five({480, 1500}), -kRight},
        {"five found, one ahead just outside the right post", 520, five({520, 1500}), 0},
        {"five found, one ahead just inside the left post", -480, five({-480, 1500}), kRight},
        {"five found, one ahead just outside the left post", -520, five({-520, 1500}), 0},
        // A robot of the other team: its opponents are 0 to 4.
        {"robot 5, five found, one ahead in the middle, robot right", 100, five({0, 1500}), kRight, 5},
    };
    for (const auto& c : cases) {
        WorldData world(0, 1, TEAM_YELLOW);
        SceneBuilder s = scene(c.id, {c.myX, 0});
        ASSERT_TRUE(loadScene(world, opponentsOf(s, c.id, c.opponents)));
        cartesian_t aim{0, 0};
        std::string out = outputOf([&] { aim = world.getShootPoint(); });
        EXPECT_EQ(out, "") << c.what;
        EXPECT_NEAR(aim.x, c.aim * world.getGoalWidth(0), 1e-9) << c.what;
        EXPECT_EQ(aim.y, world.getFieldLength(0) / 2 + 5) << c.what;
    }
}

TEST(ShootArea, AttackingQuarterAndOpening)
{
    const struct {
        const char* what;
        cartesian_t me;
        int area;
    } cases[] = {
        {"in front of the goal, 100 mm inside the quarter", {0, 1100}, 1},
        {"by the touch line, 100 mm inside the quarter", {1400, 1100}, -1},
        {"in front of the goal, 100 mm short of the quarter", {0, 900}, 0},
        {"own half", {0, -1500}, 0},
    };
    for (const auto& c : cases) {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(world, scene(1, c.me)));
        EXPECT_EQ(world.shoot_area(), c.area) << c.what;
    }
}

TEST(BetweenAngles, DegreesBetweenTwoDirections)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double a;
        double b;
        double between;
        // clang-format off
    } cases[] = {
        {100, -100, 160}, {30, -20, 50}, {100, -80, 180}, {10, 40, 30}, {-100, -170, 70},
        {90, -90, 180},   {-135, 135, 90}, {0, 0, 0},      {0, -45, 45}, {nan, 20, 0},
        // Exactly 90 on one side is behind the robot already.
        {90, -100, 170},  {-100, 90, 170},
    };
    // clang-format on
    WorldData world(0, 1, TEAM_YELLOW);
    for (const auto& c : cases) {
        double between = world.getBetweenAngles(vector_t{1, toRadians(c.a)}, vector_t{1, toRadians(c.b)});
        EXPECT_NEAR(between, c.between, 1e-9) << c.a << " and " << c.b;
    }
}

TEST(OppThreatBall, CloseOpponentAtTheRobotsFeet)
{
    const struct {
        const char* what;
        double heading;
        cartesian_t ball;
        std::vector<cartesian_t> opponents;
        bool threat;
        int id = 1;  // the robot's uid
        // clang-format off
    } cases[] = {
        {"opponent 90 mm from the ball, ahead", 90, {0, 30}, {{0, 120}}, true},
        {"ball 49 mm away", 90, {0, 49}, {{0, 100}}, true},
        {"ball 50 mm away", 90, {0, 50}, {{0, 100}}, false},
        {"no opponent found", 90, {0, 30}, {}, false},
        // 100 mm from the robot, 122 to 124 mm from the ball; the angles come
        // in whole degrees, and 135 either side still counts as not behind.
        {"opponent 130 degrees to the right", 90, {0, 30}, {{76.6, -64.3}}, true},
        {"opponent 135 degrees to the right", 90, {0, 30}, {{70.7, -70.7}}, true},
        {"opponent 136 degrees to the right", 90, {0, 30}, {{69.5, -71.9}}, false},
        {"opponent 140 degrees to the right", 90, {0, 30}, {{64.3, -76.6}}, false},
        {"opponent 135 degrees to the left", 90, {0, 30}, {{-70.7, -70.7}}, true},
        {"opponent 136 degrees to the left", 90, {0, 30}, {{-69.5, -71.9}}, false},
        {"the last of five opponents close, ahead", 90, {0, 30},
         {{-1000, 1000}, {-500, 1000}, {500, 1000}, {1000, 1000}, {0, 120}}, true},
        // A robot of the other team: its opponents are 0 to 4.
        {"robot 5, opponent 90 mm from the ball, ahead", 90, {0, 30}, {{0, 120}}, true, 5},
        {"opponent behind, 90 mm from the ball, robot facing the opponent half", 90, {0, 30}, {{0, -60}}, false},
        {"opponent behind, 90 mm from the ball, robot facing its own half", 270, {0, -30}, {{0, 60}}, true},
        {"opponent behind, 120 mm from the ball, robot facing its own half", 270, {0, -30}, {{0, 90}}, false},
        {"opponent ahead but 160 mm from the ball", 90, {0, 30}, {{0, 190}}, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        WorldData world(0, 1, TEAM_YELLOW);
        SceneBuilder s = scene(c.id, {0, 0}, c.heading).ball(c.ball);
        ASSERT_TRUE(loadScene(world, opponentsOf(s, c.id, c.opponents)));
        bool threat = !c.threat;
        EXPECT_EQ(outputOf([&] { threat = world.isOppThreatBall(); }), "") << c.what;
        EXPECT_EQ(threat, c.threat) << c.what;
    }
}

// Near the own-right corner (within 100 mm of both lines) the heading comes
// from the diagonally opposite corner turned half a turn. A robot there facing
// its own half gets the heading that the flags give, not one a full turn
// lower, so that a very close opponent right behind it threatens the ball.
TEST(OppThreatBall, NearTheOwnRightCornerFacingTheOwnHalf)
{
    const cartesian_t me{1450, -1950};
    for (hyTeam team : {TEAM_YELLOW, TEAM_BLUE}) {
        for (double heading : {190.0, 250.0, 340.0}) {
            const double h = toRadians(heading);
            auto ahead = [&](double mm) {
                return cartesian_t{me.x + mm * std::cos(h), me.y + mm * std::sin(h)};
            };
            // The ball 30 mm ahead and the opponent 60 mm straight behind, at
            // a relative angle of 180: 90 mm apart.
            SceneBuilder s = scene(1, me, heading, team).ball(ahead(30));
            WorldData world(0, 1, team);
            ASSERT_TRUE(loadScene(world, opponentsOf(s, 1, {ahead(-60)})));
            const char* colour = team == TEAM_BLUE ? "blue" : "yellow";
            EXPECT_NEAR(world.getMyGlobalDir(), heading, 0.02) << colour << ", heading " << heading;
            EXPECT_TRUE(world.isOppThreatBall()) << colour << ", heading " << heading;
        }
    }
}

TEST(OppThreatBall, LostRobotFails)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(1, {0, 0}).lost()));
    try {
        world.isOppThreatBall();
        ADD_FAILURE() << "no exception";
    } catch (const ClientException& e) {
        EXPECT_STREQ(e.what(), "World::ax_ball() request on lost agent");
    }
}

TEST(PredictionPoint, BallComesToRestAlongItsCourse)
{
    const struct {
        cartesian_t pre;
        cartesian_t cur;
        double preTime;
        double curTime;
        cartesian_t stop;
    } cases[] = {
        {{0, 0}, {0, 100}, 0, 1, {0, 210.986}},
        {{50, -20}, {50, -20}, 3, 4, {50, -20}},  // a ball that has not moved stays
        {{0, 0}, {300, 400}, 10, 12, {300 + 0.6 * 134.9905, 400 + 0.8 * 134.9905}},
        {{100, 0}, {0, 0}, 1, 1.5, {-126.989, 0}},
    };
    WorldData world(0, 1, TEAM_YELLOW);
    for (const auto& c : cases) {
        cartesian_t stop = world.getOriginalPredictionPoint(c.pre, c.cur, c.preTime, c.curTime);
        EXPECT_TRUE(near(stop, c.stop, 1e-9)) << "(" << c.cur.x << ", " << c.cur.y << ")";
    }
}

// ---------------------------------------------------------------------------
// Which bodies agent-a links

TEST(TacticsBodies, LinksTheReferenceBodies)
{
    for (const tacticsprobe::Case& c : tacticsprobe::check(tacticsprobe::kReference))
        EXPECT_TRUE(c.result) << c.name;
}

// The probe's scenes tell the bodies apart: checked against another
// program's column, the reference bodies fail exactly where they differ.
TEST(TacticsBodies, ProbeTellsTheBodiesApart)
{
    auto failing = [](tacticsprobe::Bodies bodies) {
        std::set<std::string> names;
        for (const tacticsprobe::Case& c : tacticsprobe::check(bodies)) {
            if (!c.result)
                names.insert(c.name);
        }
        return names;
    };
    EXPECT_EQ(failing(tacticsprobe::kAgentC),
              (std::set<std::string>{"getMyHomePos role 2", "getMyStrPos role 1", "getMyStrPos role 2"}));
    EXPECT_EQ(failing(tacticsprobe::kPenalty),
              (std::set<std::string>{
                  "getMyHomePos role 1", "getMyHomePos role 2", "getMyHomePos role 3", "getMyHomePos role 4",
                  "getMyStrPos role 1", "getMyStrPos role 2", "getMyStrPos role 3", "getMyStrPos role 4",
                  "getPassPoint role 1, best straight ahead", "getPassPoint role 3, weights",
                  "isOppThreatBall, close opponent ahead", "getShootPoint line"}));
}
