// Match play of agent-a: the mode dispatch, the role rules of one pass and the
// penalty kicker. Each case builds the scene a robot sees, runs one pass and
// compares the command left pending with the skill the rule names. The mode
// dispatch, the backs' passes and the forwards' support are the cases agent-b
// and agent-c run too (MatchPlayCases.h).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MatchPlayCases.h"

using namespace strategytest;

namespace {

// ---------------------------------------------------------------------------
// Mode dispatch

INSTANTIATE_TEST_SUITE_P(PlayModes, MatchDispatch, ::testing::ValuesIn(kModeCases), caseName<ModeCase>);

TEST_F(MatchPlay, GoalkeeperHistoryStaysOutsideTheGame)
{
    load(scene(0, {0, -1770}, 90, {200, -1000}).playMode("kick off").teammate(1, {0, -500}));
    run.behave(world, player);
    EXPECT_EQ(run.ball2.x, 0.0);
    EXPECT_EQ(run.ball2.y, 0.0);
    EXPECT_EQ(run.pre.x, 0.0);
}

TEST_F(MatchPlay, TestBehaveDoesNothing)
{
    load(scene(1, {0, -600}, 90, {25, -600}));
    mark();
    run.testBehave(world, player);
    EXPECT_TRUE(unchanged());
}

// ---------------------------------------------------------------------------
// Lone rules: no teammate found

struct LoneCase {
    const char* name;
    int id;
    cartesian_t me;
    bool towardShootPoint;  // else toward (0, L/2)
};

class LoneRules : public MatchPlay, public ::testing::WithParamInterface<LoneCase> {};

// Every field player runs with the ball at strength 1.0: toward the shoot
// point only in the shooting area, toward the opponent goal centre otherwise
// (also when the shooting area answers -1). Teammates listed but not found do
// not count.
TEST_P(LoneRules, FieldPlayersRunWithTheBall)
{
    const LoneCase& c = GetParam();
    const int mate = c.id % 5 == 2 ? c.id + 1 : c.id / 5 * 5 + 2;
    load(scene(c.id, c.me, 90, {c.me.x + 25, c.me.y}).teammate(mate, {0, -1000}, false));
    run.playOnBehave(world, player);
    const cartesian_t target = c.towardShootPoint ? world.getShootPoint() : oppGoalCentre();
    expected.runWithBallTo(target, 1.0);
    EXPECT_TRUE(sameCommand(player, expected));
    EXPECT_EQ(skillcheck::pending(player).kind, KICK);

    BasicPlayer other(TEAM_BLUE);
    other.setWorldData(&world);
    other.runWithBallTo(c.towardShootPoint ? oppGoalCentre() : world.getShootPoint(), 1.0);
    EXPECT_FALSE(sameCommand(player, other)) << "the two targets must be told apart";
}

INSTANTIATE_TEST_SUITE_P(Roles, LoneRules,
                         ::testing::Values(LoneCase{"Role1", 1, {200, 0}, false},
                                           LoneCase{"Role2", 2, {200, 0}, false},
                                           LoneCase{"Role3", 3, {200, 0}, false},
                                           LoneCase{"Role4", 4, {200, 0}, false},
                                           LoneCase{"Id9", 9, {200, 0}, false},
                                           // shoot_area 1: inside the attacking quarter, wide view
                                           LoneCase{"Role3ShootingArea", 3, {200, 1200}, true},
                                           LoneCase{"Id6ShootingArea", 6, {200, 1200}, true},
                                           // shoot_area -1: attacking quarter, narrow view
                                           LoneCase{"Role4NarrowView", 4, {1000, 1000}, false}),
                         caseName<LoneCase>);

TEST_F(MatchPlay, LoneGoalkeeperKeepsGoal)
{
    for (int id : {0, 5}) {
        ::Run fresh;
        load(scene(id, {0, -1770}, 0, {200, -1000}));
        run = ::Run();
        run.playOnBehave(world, player);
        fresh.goalie(world, expected);
        EXPECT_TRUE(sameCommand(player, expected)) << "id " << id;
        EXPECT_EQ(run.ball2.x, fresh.ball2.x);
        EXPECT_EQ(run.ball2.y, fresh.ball2.y);
        EXPECT_NE(run.ball2.y, 0.0) << "the goalkeeper tracked the ball";
    }
}

// ---------------------------------------------------------------------------
// Side conflict

struct ConflictCase {
    const char* name;
    int id;
    cartesian_t me;
    bool mirrorX;      // the escape mirrors x (side line), else y (end line)
    const char* text;  // written on the escaping pass
};

class SideConflict : public MatchPlay, public ::testing::WithParamInterface<ConflictCase> {};

// The 41st pass out of bounds escapes, writes "sides_conflict" once and runs
// no role rule, the goalkeeper's neither (its ball history stays).
TEST_P(SideConflict, EscapeEndsThePass)
{
    const ConflictCase& c = GetParam();
    load(scene(c.id, {0, -600}, 90, {0, -500}));
    run.playOnBehave(world, player);  // in bounds: both counters start again
    for (int pass = 1; pass <= 40; ++pass) {
        load(scene(c.id, c.me, 90, {0, -500}));
        const std::string out = outputOf([&] { run.playOnBehave(world, player); });
        ASSERT_EQ(out, "") << "pass " << pass;
    }
    const cartesian_t ball1 = run.ball1;
    const cartesian_t ball2 = run.ball2;
    load(scene(c.id, c.me, 90, {150, -300}));
    const std::string out = outputOf([&] { run.playOnBehave(world, player); });
    EXPECT_EQ(out, std::string(c.text) + "sides_conflict\n");

    const cartesian_t me = world.getMyGlobalPos(1);
    expected.ax_go_to(c.mirrorX ? cartesian_t{-me.x, me.y} : cartesian_t{me.x, -me.y});
    EXPECT_TRUE(sameCommand(player, expected));
    EXPECT_EQ(run.ball1.x, ball1.x);
    EXPECT_EQ(run.ball1.y, ball1.y);
    EXPECT_EQ(run.ball2.x, ball2.x);
    EXPECT_EQ(run.ball2.y, ball2.y);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SideConflict,
    ::testing::Values(
        ConflictCase{"FieldPlayerAtSideLine", 1, {1250, 0}, true, "\n[Conflict][tmp: 41]\n[Escaped]"},
        ConflictCase{"GoalkeeperAtSideLine", 0, {1250, -1000}, true, "\n[Conflict][tmp: 41]\n[Escaped]"},
        ConflictCase{
            "FieldPlayerBeyondEndLine", 3, {0, 1850}, false, "\n\t\t\t\tconflict with sides!\n[Escaped]"},
        ConflictCase{
            "GoalkeeperBeyondEndLine", 0, {0, -1850}, false, "\n\t\t\t\tconflict with sides!\n[Escaped]"}),
    [](const ::testing::TestParamInfo<ConflictCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Ball owner with fewer than four teammates found

// With one to three teammates found every field player takes itself for the
// holder, and roles 1 and 2 keep the pass point even with an opponent far away.
TEST_F(MatchPlay, PartialTeamEveryoneHolds)
{
    load(scene(1, {0, -600}, 90, {25, -600})
             .teammate(2, {600, -600})
             .teammate(3, {-500, 100})
             .opponent(7, {0, -400}));
    ASSERT_EQ(world.hy_number_found_teammates(), 2);
    run.playOnBehave(world, player);
    expected.runWithBallTo(world.getPassPoint(), 1.0);
    EXPECT_TRUE(sameCommand(player, expected));

    BasicPlayer toMate(TEAM_BLUE);
    toMate.setWorldData(&world);
    toMate.runWithBallTo(world.getGlobalPosOfTeammate(3), 1.0);
    EXPECT_FALSE(sameCommand(player, toMate));
}

TEST_F(MatchPlay, PartialTeamForwardHoldsFarFromTheBall)
{
    // Role 3 is the holder although its teammate stands on the ball.
    load(scene(3, {-700, 200}, 90, {400, 0}).teammate(4, {400, 0}).opponent(6, {-1000, 1500}));
    run.playOnBehave(world, player);
    expected.Drible_runWithBallTo(world.getPassPoint(), 1.0);
    EXPECT_TRUE(sameCommand(player, expected));
}

struct HalfCase {
    const char* name;
    double ballY;
    bool runs;  // runs with the ball, else heads for the strategic position
};

class BackHolder : public MatchPlay, public ::testing::WithParamInterface<HalfCase> {};

// A role 1 or 2 holder carries the ball only in the own half (y < 0); on the
// halfway line it heads for its strategic position. The robot stands at the
// centre, where it sees the four corners at one distance and is placed at
// (0, 0) exactly, with the ball straight ahead of or behind it, so that a
// ball at its feet lies exactly on the line.
TEST_P(BackHolder, CarriesOnlyInTheOwnHalf)
{
    const double ballY = GetParam().ballY;
    for (int id : {1, 2}) {
        load(scene(id, {0, 0}, 90, {0, ballY}).teammate(id == 1 ? 2 : 1, {600, -900}));
        // The ball is seen on the side of the line that the case names, or exactly on it.
        const double seenY = world.getGlobalPosOfBall().y;
        ASSERT_EQ((seenY > 0) - (seenY < 0), (ballY > 0) - (ballY < 0))
            << "the ball is seen at y = " << seenY;
        run.playOnBehave(world, player);
        BasicPlayer oracle(TEAM_BLUE);
        oracle.setWorldData(&world);
        if (GetParam().runs) {
            oracle.runWithBallTo(world.getPassPoint(), 1.0);
        } else {
            oracle.ax_go_to(local(world.getMyStrPos(id)));
        }
        EXPECT_TRUE(sameCommand(player, oracle)) << "id " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(BallY, BackHolder,
                         ::testing::Values(HalfCase{"OwnHalf", -6, true},
                                           HalfCase{"OnTheHalfwayLine", 0, false},
                                           HalfCase{"OpponentHalf", 6, false}),
                         caseName<HalfCase>);

// ---------------------------------------------------------------------------
// Stuck rules

class StuckSelf : public MatchPlay, public ::testing::WithParamInterface<HalfCase> {};

// A holder that has stood still off the field turns on its left wheel, but
// only while the ball is above y = -L/5 (-720 here). The world model places
// the ball to within a millimetre or so, hence the check of the side it sees.
TEST_P(StuckSelf, TurnsOnlyWithTheBallAboveAFifth)
{
    const SceneBuilder s = scene(1, {0, -1810}, 90, {0, GetParam().ballY}).teammate(2, {800, 0});
    for (int pass = 0; pass < 105; ++pass) {
        load(s);
        run.playOnBehave(world, player);
    }
    ASSERT_EQ(world.getGlobalPosOfBall().y > -L() / 5, GetParam().runs) << world.getGlobalPosOfBall().y;
    if (GetParam().runs) {
        EXPECT_TRUE(skillcheck::isWheels(player, 0, 45));
    } else {
        expected.runWithBallTo(world.getPassPoint(), 1.0);
        EXPECT_TRUE(sameCommand(player, expected));
    }
}

INSTANTIATE_TEST_SUITE_P(BallY, StuckSelf,
                         ::testing::Values(HalfCase{"AboveAFifth", -700, true},
                                           HalfCase{"JustAboveAFifth", -719.5, true},
                                           HalfCase{"JustBelowAFifth", -720.5, false},
                                           HalfCase{"BelowAFifth", -740, false}),
                         caseName<HalfCase>);

class StuckHolder : public MatchPlay, public ::testing::WithParamInterface<HalfCase> {};

// The supporter of a holder that has stood still drives to a point 20 mm
// beyond the ball, while the ball is above y = -L/5. The supporter sees the
// ball 135 mm away, 25 degrees to its left: 20 mm beyond takes the target past
// the go-to's 150 mm band limit, 10 mm would not.
TEST_P(StuckHolder, SupporterPushesThrough)
{
    const double y = GetParam().ballY;
    const SceneBuilder s = scene(2, {57, y - 122}, 90, {0, y})
                               .teammate(0, {0, -1700})
                               .teammate(1, {0, y - 50})
                               .teammate(3, {-800, 300})
                               .teammate(4, {800, 300});
    for (int pass = 0; pass < 80; ++pass) {
        load(s);
        run.playOnBehave(world, player);
    }
    ASSERT_EQ(world.getClosestTeammateTo(world.getGlobalPosOfBall(), 2), 2);
    ASSERT_EQ(world.ax_ball().length, 135);
    ASSERT_EQ(world.getGlobalPosOfBall().y > -L() / 5, GetParam().runs) << world.getGlobalPosOfBall().y;
    BasicPlayer toPosition(TEAM_BLUE);
    toPosition.setWorldData(&world);
    toPosition.ax_go_to(local(world.getMyStrPos(2)));
    if (GetParam().runs) {
        vector_t beyond = world.ax_ball();
        beyond.length += 20;
        expected.ax_go_to(beyond);
        EXPECT_TRUE(sameCommand(player, expected));
        EXPECT_FALSE(sameCommand(player, toPosition));
    } else {
        EXPECT_TRUE(sameCommand(player, toPosition));
    }
}

INSTANTIATE_TEST_SUITE_P(BallY, StuckHolder,
                         ::testing::Values(HalfCase{"AboveAFifth", -680, true},
                                           HalfCase{"JustAboveAFifth", -719.5, true},
                                           HalfCase{"JustBelowAFifth", -720.5, false},
                                           HalfCase{"BelowAFifth", -760, false}),
                         caseName<HalfCase>);

// ---------------------------------------------------------------------------
// Roles 1 and 2: the holder's pass with all four teammates found

INSTANTIATE_TEST_SUITE_P(Targets, BackPass,
                         ::testing::Combine(::testing::Values(kReferenceMatch),
                                            ::testing::ValuesIn(kPassCases)),
                         passCaseName);

// An id whose partner uid would pass the int limit keeps the pass point.
TEST_F(MatchPlay, PartnerBeyondTheIdLimitKeepsThePassPoint) { expectPassPointAtTheIdLimit(); }

// ---------------------------------------------------------------------------
// Roles 3 and 4

INSTANTIATE_TEST_SUITE_P(Holders, ForwardSupport, ::testing::ValuesIn(kSupportCases), caseName<SupportCase>);

struct ShotCase {
    const char* name;
    cartesian_t me;
    int area;  // the expected shoot_area
};

class ForwardHolder : public MatchPlay, public ::testing::WithParamInterface<ShotCase> {};

// The holder of role 3 or 4 shoots in the shooting area, runs to the point in
// front of the goal when the view is narrow, and dribbles to the pass point
// elsewhere, wherever the ball is.
TEST_P(ForwardHolder, ShootsRunsOrDribbles)
{
    const ShotCase& c = GetParam();
    for (int id : {3, 4}) {
        const cartesian_t spots[5] = {{0, -1700}, {-500, -1000}, {500, -1000}, {-900, -300}, {900, -300}};
        SceneBuilder s = scene(id, c.me, 90, {c.me.x + 25, c.me.y}).opponent(5, {-1000, -1700});
        for (int uid = 0; uid < 5; ++uid) {
            if (uid != id) {
                s.teammate(uid, spots[uid]);
            }
        }
        load(s);
        ASSERT_EQ(world.shoot_area(), c.area);
        run.playOnBehave(world, player);
        BasicPlayer oracle(TEAM_BLUE);
        oracle.setWorldData(&world);
        if (c.area == 1) {
            oracle.runWithBallTo(world.getShootPoint(), 1.0);
        } else if (c.area == -1) {
            oracle.runWithBallTo({0, L() / 2 + L() / (-7)}, 1.0);
        } else {
            oracle.Drible_runWithBallTo(world.getPassPoint(), 1.0);
        }
        EXPECT_TRUE(sameCommand(player, oracle)) << "id " << id;
        EXPECT_EQ(skillcheck::pending(player).kind, KICK);
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, ForwardHolder,
                         ::testing::Values(ShotCase{"Shoot", {200, 1200}, 1},
                                           ShotCase{"NarrowView", {1000, 1000}, -1},
                                           ShotCase{"Dribble", {200, 0}, 0}),
                         [](const ::testing::TestParamInfo<ShotCase>& info) {
                             return std::string(info.param.name);
                         });

// A negative id gives a role outside 0..4: the robot drives to the ball.
TEST_F(MatchPlay, NegativeIdChasesTheBall)
{
    load(scene(-1, {0, 0}, 90, {25, 0}).teammate(2, {600, -600}));
    run.playOnBehave(world, player);
    expected.ax_go_to(world.ax_ball());
    EXPECT_TRUE(sameCommand(player, expected));
    EXPECT_EQ(skillcheck::pending(player).kind, WHEEL_VELOCITY);
}

// ---------------------------------------------------------------------------
// Penalty kicker

TEST_F(MatchPlay, PenaltyKickerShootsOnlyWithinReach)
{
    // 34 mm is within reach (below 34.5), 35 mm is not.
    load(scene(1, {0, 1000}, 90, {0, 1034}));
    run.kicker_penalty(world, player);
    expected.shootTOgoal();
    EXPECT_TRUE(sameCommand(player, expected));
    EXPECT_EQ(skillcheck::pending(player).kind, KICK);

    load(scene(1, {0, 1000}, 90, {0, 1035}));
    run.kicker_penalty(world, player);
    expected.ax_go_to(world.ax_ball());
    EXPECT_TRUE(sameCommand(player, expected));
    EXPECT_EQ(skillcheck::pending(player).kind, WHEEL_VELOCITY);
}

}  // namespace
