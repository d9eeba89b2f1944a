// penalty-goalie, linked with its own bodies. What it changes, in the order of
// its list of bodies:
// - ax_go_to and ax_go_to_goalie drive the gentle tables (agent-a's slow
//   members'), ax_go_to_quick a table of its own; it builds neither slow
//   member (programs_test reads the go-to members each program links);
// - ax_kick_2 has a narrower own danger zone;
// - runWithBallTo gives one turning tap per possession;
// - behave plays the penalty goalkeeper on every pass;
// - its match strategy, playOnBehave (which behave never runs), needs all
//   four teammates in sight;
// - both goalkeepers keep a goal mouth 10 mm wider than the goal;
// - its straight-line goalkeepers take the reference paths and write a text
//   for most of them;
// - its tactical queries: home and strategic positions, pass point, opponent
//   threat and shoot point, the last two writing what they examine.
//
// The shared tables lay their scenes on fields of different sizes, and the
// world model keeps its field-size estimates for the whole process, so each
// case runs in a process of its own: ctest starts one for each case, and the
// test main gives each case one whenever more than one runs, by hand,
// shuffled or repeated.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GoToTables.h"
#include "GoalkeeperCases.h"
#include "Kick2Cases.h"
#include "OutputCapture.h"
#include "PenaltyMatchCases.h"
#include "SceneBuilder.h"
#include "StraightPathCases.h"
#include "TacticsProbe.h"
#include "TurningTapCases.h"
#include "WorldData.h"

using namespace skillcheck;
using namespace strategytest;

namespace {

// ---------------------------------------------------------------------------
// ax_go_to, ax_go_to_goalie and ax_go_to_quick

TEST(PenaltyGoTo, GentleTable) { checkPenaltyGoTo(); }

TEST(PenaltyGoToGoalie, GentleTable) { checkPenaltyGoToGoalie(); }

TEST(PenaltyGoToQuick, Table) { checkPenaltyGoToQuick(); }

// ---------------------------------------------------------------------------
// ax_kick_2

// The zone ends 25 mm in front of the own goal line (a ball on that line is
// inside) and reaches 10 mm beyond each post; outside it, the reference table.
INSTANTIATE_TEST_SUITE_P(Bodies, Kick2, ::testing::Values(kPenaltyGoalieSkills), ballSkillsName);

// ---------------------------------------------------------------------------
// runWithBallTo

TEST_F(TurningTap, SectorsOnTheFirstCallOfAPossession) { checkSectorsOnTheFirstCall(); }

TEST_F(TurningTap, OneTapPerPossession)
{
    outOfReach();
    ballAt(20, 90);
    player.runWithBallTo(target, 0.6);
    expectAimed();  // no tap between 40 and 140 ...
    ballAt(20, 10);
    player.runWithBallTo(target, 0.6);
    EXPECT_TRUE(isKick(player, kPi, 0.1));  // ... so it is still there
    player.runWithBallTo(target, 0.6);
    expectAimed();  // one per possession
    ballAt(20, 160);
    player.runWithBallTo(target, 0.6);
    expectAimed();
    outOfReach();  // the ball got away
    ballAt(20, 160);
    player.runWithBallTo(target, 0.6);
    EXPECT_TRUE(isKick(player, 0, 0.1));
    outOfReach();
}

// ---------------------------------------------------------------------------
// behave

class PenaltyGoalieModes : public GoalkeeperFixture, public ::testing::WithParamInterface<const char*> {};

// Whatever the play mode, the penalty goalkeeper acts and tracks the ball.
TEST_P(PenaltyGoalieModes, KeepsGoalInEveryPlayMode)
{
    load(scene(0, {0, -1770}, 0, {200, -1000}).playMode(GetParam()));
    mark();
    run.behave(world, player);
    ::Run fresh;
    EXPECT_TRUE(commandIs([&](BasicPlayer& p) { fresh.penalty_goalie(world, p); }));
    EXPECT_FALSE(unchanged());
    EXPECT_NEAR(run.ball2.x, 200, 1);
    EXPECT_NEAR(run.ball2.y, -1000, 1);
}

INSTANTIATE_TEST_SUITE_P(PlayModes, PenaltyGoalieModes,
                         ::testing::Values("play on", "kick off", "before kick off", "free kick",
                                           "goal kick"),
                         playModeName);

// ---------------------------------------------------------------------------
// playOnBehave

INSTANTIATE_TEST_SUITE_P(Ids, PenaltyLonePlay, ::testing::Values(1, 3), idName);

struct RoleOneCase {
    const char* name;
    cartesian_t me;
    double ballY;  // relative to the robot
    int target;    // uid passed to; -1: the pass point; -2: strategic position
};

class PenaltyRoleOne : public PenaltyMatch, public ::testing::WithParamInterface<RoleOneCase> {};

// Role 1 passes to id + 3 only from above y = -L/6 (-600 here).
TEST_P(PenaltyRoleOne, PassesForwardFromAboveASixth)
{
    const RoleOneCase& c = GetParam();
    SceneBuilder s = scene(1, c.me, 90, {c.me.x + 25, c.me.y + c.ballY});
    load(addTeam(s, 1, kTeamSpots));
    run.playOnBehave(world, player);
    if (c.target == -2) {
        EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.ax_go_to(local(world.getMyStrPos(1))); }));
    } else {
        const cartesian_t T = c.target < 0 ? world.getPassPoint() : world.getGlobalPosOfTeammate(c.target);
        EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.runWithBallTo(T, 1.0); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, PenaltyRoleOne,
                         ::testing::Values(RoleOneCase{"AboveASixth", {0, -580}, 0, 4},
                                           RoleOneCase{"BelowASixth", {0, -620}, 0, -1},
                                           RoleOneCase{"BallInTheOpponentHalf", {0, -10}, 16, -2}),
                         [](const ::testing::TestParamInfo<RoleOneCase>& info) {
                             return std::string(info.param.name);
                         });

// Roles 2, 3 and 4 with the ball dribble to the pass point (outside the
// shooting area), wherever the ball is.
TEST_F(PenaltyMatch, HoldersOfRolesTwoToFourDribble)
{
    for (int id : {2, 3, 4}) {
        SceneBuilder s = scene(id, {200, 100}, 90, {225, 100}).opponent(5, {-1000, -1700});
        load(addTeam(s, id, kTeamSpots));
        run.playOnBehave(world, player);
        EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.Drible_runWithBallTo(world.getPassPoint(), 1.0); }))
            << "id " << id;
        EXPECT_EQ(skillcheck::pending(player).kind, KICK);
    }
}

struct TrailCase {
    const char* name;
    int id;
    double offsetX;  // beside the holder, 30 mm behind it; 0: strategic position
    cartesian_t me;
    double heading;  // degrees
};

class PenaltyTrail : public PenaltyMatch, public ::testing::WithParamInterface<TrailCase> {};

// The holder, role 1, stands at (-200, 200).
TEST_P(PenaltyTrail, TrailTheHolder)
{
    const TrailCase& c = GetParam();
    const cartesian_t spots[5] = {{0, -1700}, {-200, 200}, {600, -600}, {-600, -600}, {600, 600}};
    SceneBuilder s = scene(c.id, c.me, c.heading, {-200, 230});
    load(addTeam(s, c.id, spots));
    ASSERT_EQ(world.getClosestTeammateTo(world.getGlobalPosOfBall(), 1), 1);
    run.playOnBehave(world, player);
    if (c.offsetX != 0) {
        const cartesian_t h = world.getGlobalPosOfTeammate(1);
        EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.ax_go_to(local({h.x + c.offsetX, h.y - 30})); }));
    } else {
        EXPECT_TRUE(commandIs([&](BasicPlayer& p) { p.ax_go_to(local(world.getMyStrPos(c.id))); }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roles, PenaltyTrail,
    ::testing::Values(TrailCase{"Role2OnPlusX", 2, 70, {0, -300}, 90},
                      TrailCase{"Role3OnMinusX", 3, -70, {0, -300}, 90},
                      TrailCase{"Role4TakesItsPosition", 4, 0, {0, -300}, 90},
                      // Behind the trailing spot, facing it along x, 155 mm short of it: 10 mm nearer the
                      // holder would fall within the go-to's 150 mm band.
                      TrailCase{"Role2SeventyOnPlusX", 2, 70, {-285, 170}, 0},
                      TrailCase{"Role3SeventyOnMinusX", 3, -70, {-115, 170}, 180}),
    caseName<TrailCase>);

// A role 2 or 3 robot whose ball owner is not found sets no command.
TEST_F(PenaltyMatch, UnseenOwnerLeavesTheCommand)
{
    for (int id : {2, 3}) {
        const int unseen = id == 2 ? 3 : 2;
        SceneBuilder s = scene(id, {0, 0}, 90, {8000, 8000}).teammate(7, {0, 900});
        load(addTeam(s, id, kTeamSpots, unseen));
        ASSERT_EQ(world.hy_number_found_teammates(), 4);
        ASSERT_EQ(world.getClosestTeammateTo(world.getGlobalPosOfBall(), 1), unseen);
        mark();
        run.playOnBehave(world, player);
        EXPECT_TRUE(unchanged()) << "id " << id;
    }
}

// An id whose partner uid would pass the int limit keeps the pass point.
TEST_F(PenaltyMatch, PartnerBeyondTheIdLimitKeepsThePassPoint) { expectPassPointAtTheIdLimit(); }

// ---------------------------------------------------------------------------
// goalie and penalty_goalie

// Both goalkeepers keep a mouth 10 mm wider than the goal and kick toward the
// midway points; only penalty_goalie picks the side by the opponent nearest
// the ball.
INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kPenaltyProgramsGoalie, kWidePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kPenaltyProgramsGoalie, kWidePenaltyGoalie})),
                         keeperKickName);

// ---------------------------------------------------------------------------
// goalie_straight and goalieStraightMove

// The same paths as the reference ones, steered with the program's go-tos,
// each with its text.
INSTANTIATE_TEST_SUITE_P(Paths, StraightPaths,
                         ::testing::Combine(::testing::Values(StraightTexts::Paths),
                                            ::testing::ValuesIn(kStraightCases)),
                         straightPathName);

// ---------------------------------------------------------------------------
// getMyHomePos, getMyStrPos, getPassPoint, isOppThreatBall and getShootPoint

TEST(TacticsBodies, LinksItsOwnBodies)
{
    for (const tacticsprobe::Case& c : tacticsprobe::check(tacticsprobe::kPenalty))
        EXPECT_TRUE(c.result) << c.name;
}

// A yellow robot on the field of the tactics probe.
SceneBuilder tacticsScene(int id, cartesian_t me, double heading)
{
    SceneBuilder s(3000, 4000, 1000, TEAM_YELLOW);
    s.me(id, me, heading);
    return s;
}

// Role 1's home lies the field length divided by 24 ahead of the centre of
// region 2, to the last bit. Each scene turns the far corner a little, so the
// length estimate takes a new value every time; the extremes, which last the
// process, spread by about a mm: no other case may follow it in one process.
TEST(PenaltyHomePos, RoleOneIsATwentyFourthOfTheLengthAheadOfRegionTwo)
{
    WorldData world(0, 1, TEAM_YELLOW);
    SceneBuilder s = tacticsScene(1, {0, 0}, 90);
    const cartesian_t corner = s.flagPosition("top_right_corner");
    for (int step = 0; step < 200; ++step) {
        s.flag("top_right_corner", s.distanceTo(corner), s.angleTo(corner) + 0.0002 * step);
        ASSERT_TRUE(loadScene(world, s));
        const double L = world.getFieldLength(0);
        ASSERT_EQ(world.getMyHomePos(1).y, world.getCenterOfRegion(2).y + L / 24) << "field length " << L;
    }
}

TEST(PenaltyPassPoint, CandidateOffTheGridScores1200)
{
    // A role-3 robot in the opponent-left corner region: only region 29 is on
    // the grid, 2.7 m away, and scores 3198; the candidates off the grid score
    // 1200 and the pass point is the field centre.
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(
        loadScene(world, tacticsScene(3, {-1450, 1950}, 90).teammate(1, {0, 0}).teammate(2, {300, 0})));
    cartesian_t pass = world.getPassPoint();
    EXPECT_EQ(pass.x, 0);
    EXPECT_EQ(pass.y, 0);
}

TEST(PenaltyOppThreatBall, WritesEachTestExamined)
{
    // Ball 50 mm away or more: nothing is examined, nothing written.
    {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(world, tacticsScene(1, {0, 0}, 90).ball({0, 50}).opponentsFoundAt({{0, 100}})));
        bool threat = true;
        EXPECT_EQ(outputOf([&] { threat = world.isOppThreatBall(); }), "");
        EXPECT_FALSE(threat);
    }
    // Facing the own goal, an opponent 60 mm behind: not the close test, then
    // the heading line, then the very-close test holds.
    {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(
            loadScene(world, tacticsScene(1, {0, 0}, 270).ball({0, -30}).opponentsFoundAt({{0, 60}})));
        bool threat = false;
        std::string out = outputOf([&] { threat = world.isOppThreatBall(); });
        std::ostringstream expected;
        expected << "getMyGlobalDirection= " << world.getMyGlobalDir() << "\npass 2\n";
        EXPECT_EQ(out, expected.str());
        EXPECT_TRUE(threat);
    }
    // An opponent behind and out of reach: only the heading line.
    {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(
            loadScene(world, tacticsScene(1, {0, 0}, 90).ball({0, 30}).opponentsFoundAt({{0, -140}})));
        bool threat = true;
        std::string out = outputOf([&] { threat = world.isOppThreatBall(); });
        std::ostringstream expected;
        expected << "getMyGlobalDirection= " << world.getMyGlobalDir() << "\n";
        EXPECT_EQ(out, expected.str());
        EXPECT_FALSE(threat);
    }
    // Four opponents out of reach, then one close ahead: a heading line for
    // each of the four, then the close test holds for the fifth.
    {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(
            world,
            tacticsScene(1, {0, 0}, 90)
                .ball({0, 30})
                .opponentsFoundAt({{-1000, 1000}, {-500, 1000}, {500, 1000}, {1000, 1000}, {0, 120}})));
        bool threat = false;
        std::string out = outputOf([&] { threat = world.isOppThreatBall(); });
        std::ostringstream heading;
        heading << "getMyGlobalDirection= " << world.getMyGlobalDir() << "\n";
        EXPECT_EQ(out, heading.str() + heading.str() + heading.str() + heading.str() + "pass 1\n");
        EXPECT_TRUE(threat);
    }
}

const std::vector<cartesian_t> kFourBehind = {{-1200, -900}, {-900, -900}, {900, -900}, {1200, -900}};
const std::vector<cartesian_t> kFiveBehind = {
    {-1200, -900}, {-900, -900}, {900, -900}, {1200, -900}, {1400, -900}};
const std::vector<cartesian_t> kOneAheadInTheMiddle = {
    {-1200, -900}, {-900, -900}, {900, -900}, {1200, -900}, {0, 1500}};

TEST(PenaltyShootPoint, WritesTheBranchTakenOnce)
{
    const struct {
        const char* what;
        SceneBuilder scene;
        const char* line;
        double aimInGoalWidths;  // aim x as a multiple of the goal width
        // clang-format off
    } cases[] = {
        {"four found, robot at x = -200", tacticsScene(1, {-200, 0}, 90).opponentsFoundAt(kFourBehind),
         "left\n", -1 / 4.5},
        {"none found, robot at x = 0", tacticsScene(1, {0, 0}, 90),
         "else\n", 0},
        {"five found, none ahead", tacticsScene(1, {200, 0}, 90).opponentsFoundAt(kFiveBehind),
         "right && left && middle\n", 0},
        {"five found, one ahead in the middle", tacticsScene(1, {200, 0}, 90).opponentsFoundAt(kOneAheadInTheMiddle),
         "right && left && !middle\n", 1 / 4.5},
    };
    // clang-format on
    for (const auto& c : cases) {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(world, c.scene));
        cartesian_t aim{0, 0};
        std::string out = outputOf([&] { aim = world.getShootPoint(); });
        EXPECT_EQ(out, c.line) << c.what;
        EXPECT_NEAR(aim.x, c.aimInGoalWidths * world.getGoalWidth(0), 1e-9) << c.what;
        EXPECT_NEAR(aim.y, world.getFieldLength(0) / 2 + 5, 1e-9) << c.what;
    }
}

}  // namespace
