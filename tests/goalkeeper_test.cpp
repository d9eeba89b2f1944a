// The goalkeeper of agent-a (goalie) and its penalty goalkeeper: waiting,
// clearing, tracking the ball along the guard line and kicking.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "GoalkeeperCases.h"

using namespace strategytest;

namespace {

class Goalkeeper : public GoalkeeperFixture {
protected:
    // Half the goal mouth of agent-a's goalkeepers (goal width + 3).
    double halfMouth() { return GoalkeeperFixture::halfMouth(3); }

    void pass(cartesian_t me, double heading, cartesian_t ball, bool penalty = false)
    {
        keeperPass(penalty ? &::Run::penalty_goalie : &::Run::goalie, me, heading, ball);
    }
};

// ---------------------------------------------------------------------------
// Ball in the opponent half

struct TurnCase {
    const char* name;
    double heading;  // degrees; the turning point lies at bearing 0
    int turn;        // -1 left, 0 stop, 1 right
};

class WaitingGoalkeeper : public Goalkeeper, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(WaitingGoalkeeper, FacesAlongItsLine)
{
    load(scene(0, {0, -1770}, 90, {300, -800}));
    run.goalie(world, player);  // a sample in the own half
    const cartesian_t ball1 = run.ball1;
    const cartesian_t ball2 = run.ball2;

    pass({0, -1770}, GetParam().heading, {300, 500});
    switch (GetParam().turn) {
    case -1:
        EXPECT_TRUE(skillcheck::isWheels(player, -31, 31));
        break;
    case 1:
        EXPECT_TRUE(skillcheck::isWheels(player, 31, -31));
        break;
    default:
        EXPECT_TRUE(skillcheck::isWheels(player, 0, 0));
        break;
    }
    EXPECT_EQ(run.ball1.x, ball1.x);
    EXPECT_EQ(run.ball1.y, ball1.y);
    EXPECT_EQ(run.ball2.x, ball2.x);
    EXPECT_EQ(run.ball2.y, ball2.y);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, WaitingGoalkeeper,
    ::testing::Values(TurnCase{"LineFarRight", 90, 1}, TurnCase{"LineJustBeyond10Right", 10.1, 1},
                      TurnCase{"LineJustWithin10Right", 9.9, 0}, TurnCase{"FacingAlongTheLine", 0, 0},
                      TurnCase{"LineJustWithin10Left", 350.1, 0}, TurnCase{"LineJustBeyond10Left", 349.9, -1},
                      TurnCase{"LineFarLeft", 270, -1}),
    caseName<TurnCase>);

// Around the two boundary angles the goalkeeper sets a command of its own
// rather than sending an older one again. (The scene's self-localisation puts
// the turning point at about 9.98 and -10.02 degrees, not exactly at +-10.)
TEST_F(Goalkeeper, WaitingAtTheBoundaryAngleSetsACommand)
{
    for (double heading : {10.0, 350.0}) {
        load(scene(0, {0, -1770}, heading, {300, 500}));
        mark();
        run.goalie(world, player);
        EXPECT_FALSE(unchanged()) << "heading " << heading;
    }
}

TEST_F(Goalkeeper, WaitingOutsideTheBoxDrivesToItsPlace)
{
    for (cartesian_t me : {cartesian_t{15, -1770}, cartesian_t{0, -1755}, cartesian_t{0, -1785}}) {
        pass(me, 90, {300, 500});
        expected.ax_go_to_goalie(goalerPlace());
        EXPECT_TRUE(sameCommand(player, expected)) << me.x << ", " << me.y;
    }
}

// The halfway line belongs to the own half: a ball just below it is tracked,
// just above it the goalkeeper waits.
TEST_F(Goalkeeper, HalfwayLineStartsTheWaiting)
{
    pass({0, -1770}, 0, {100, -5});
    EXPECT_NEAR(run.ball2.y, -5, 1);
    pass({0, -1770}, 0, {100, 5});
    EXPECT_NEAR(run.ball2.y, -5, 1) << "no sample while waiting";
}

// A ball on the halfway line itself is in the own half: both goalkeepers take
// a new sample, and with the ball at their feet they kick it rather than walk
// back to the waiting place. A robot at the centre sees the four corners at
// one distance, which places it at (0, 0) exactly, and a ball at distance 0
// lies exactly where the robot stands.
TEST_F(Goalkeeper, BallOnTheHalfwayLineIsTracked)
{
    for (bool penalty : {false, true}) {
        const char* keeper = penalty ? "penalty_goalie" : "goalie";
        pass({0, -1770}, 0, {100, -1000}, penalty);
        pass({0, 0}, 90, {0, 0}, penalty);
        ASSERT_EQ(world.getGlobalPosOfBall().y, 0.0) << "the scene puts the ball just off the line";
        EXPECT_NEAR(run.ball1.y, -1000, 1) << keeper;
        EXPECT_EQ(run.ball2.x, 0.0) << keeper;
        EXPECT_EQ(run.ball2.y, 0.0) << keeper;
        EXPECT_EQ(skillcheck::pending(player).kind, KICK) << keeper;
    }
}

// ---------------------------------------------------------------------------
// Tracking

struct TrackCase {
    const char* name;
    cartesian_t first;   // ball of the first pass
    cartesian_t second;  // ball of the second pass
    double crossing;     // expected target x, mm (NAN: the ball's x)
    double tolerance;
    int edge;    // +1 / -1: clamped to that edge of the mouth
    bool level;  // the first sample takes the y of the second, to the last bit
};

class Tracking : public Goalkeeper, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(Tracking, TargetsWhereThePathCrossesItsLine)
{
    const TrackCase& c = GetParam();
    pass({0, -1770}, 0, c.first);
    load(scene(0, {0, -1770}, 0, c.second));
    if (c.level) {
        // Measured positions seldom share a y exactly; a path along the goal
        // line has its crossing at infinity.
        run.ball2.y = world.getGlobalPosOfBall().y;
    }
    run.goalie(world, player);
    if (c.edge != 0) {
        EXPECT_EQ(run.pre.x, c.edge * halfMouth());
    } else if (std::isnan(c.crossing)) {
        EXPECT_EQ(run.pre.x, run.ball2.x);
    } else {
        EXPECT_NEAR(run.pre.x, c.crossing, c.tolerance);
    }
    EXPECT_EQ(run.pre.y, goalerPlace().y);
    expected.ax_go_to_goalie(run.pre);
    EXPECT_TRUE(sameCommand(player, expected));
}

INSTANTIATE_TEST_SUITE_P(Paths, Tracking,
                         ::testing::Values(
                             // not moved beyond focus: shadow the ball
                             TrackCase{"BallStill", {150, -1000}, {150, -1000}, NAN, 0, 0, false},
                             // moving away from the own goal, or only across the field: the ball's x
                             TrackCase{"BallMovingAway", {0, -1000}, {200, -950}, NAN, 0, 0, false},
                             TrackCase{"BallMovingOnlyAcross", {200, -1000}, {100, -1000}, NAN, 0, 0, true},
                             TrackCase{"Diagonal", {0, -1000}, {20, -1100}, 158, 4, 0, false},
                             TrackCase{"StraightDown", {100, -1000}, {100, -1200}, 100, 1.5, 0, false},
                             TrackCase{"CrossingAtCentre", {-79, -1000}, {-69, -1100}, 0, 4, 0, false},
                             TrackCase{"BeyondPlusEdge", {0, -1000}, {100, -1100}, 0, 0, 1, false},
                             TrackCase{"BeyondMinusEdge", {0, -1000}, {-100, -1100}, 0, 0, -1, false},
                             // a crossing at (goal width + 6) / 2 lies beyond agent-a's mouth
                             TrackCase{"JustBeyondTheMouth", {261, -1370}, {299, -1750}, 0, 0, 1, false}),
                         [](const ::testing::TestParamInfo<TrackCase>& info) {
                             return std::string(info.param.name);
                         });

// A new ::Run holds zeros: its first tracking pass pairs the ball with the
// field centre.
TEST_F(Goalkeeper, FirstTrackingPassStartsFromTheCentre)
{
    pass({0, -1770}, 0, {100, -1000});
    EXPECT_EQ(run.ball1.x, 0.0);
    EXPECT_EQ(run.ball1.y, 0.0);
    EXPECT_NEAR(run.pre.x, 179, 1);
}

TEST_F(Goalkeeper, PenaltyGoalieSharesTheHistory)
{
    pass({0, -1770}, 0, {100, -1000});
    const cartesian_t first = run.ball2;
    pass({0, -1770}, 0, {-200, -800}, true);
    EXPECT_EQ(run.ball1.x, first.x);
    EXPECT_EQ(run.ball1.y, first.y);
    EXPECT_NEAR(run.ball2.x, -200, 1);
}

// ---------------------------------------------------------------------------
// Ball behind the goalkeeper

TEST_F(Goalkeeper, BallBehindIsClearedOrChased)
{
    for (bool penalty : {false, true}) {
        pass({0, -1770}, 0, {100, -1000}, penalty);
        const cartesian_t stored = run.ball2;
        pass({0, -1770}, 0, {50, -1785}, penalty);  // 52 mm away: out of reach
        expected.ax_go_to_goalie(world.getGlobalPosOfBall());
        EXPECT_TRUE(sameCommand(player, expected));
        pass({0, -1770}, 0, {20, -1790}, penalty);  // 28 mm away: in reach
        EXPECT_TRUE(skillcheck::isKick(player, local({0, 0}).angle, 1.0));
        EXPECT_EQ(run.ball2.x, stored.x) << "the history waits";
        EXPECT_EQ(run.ball2.y, stored.y);
    }
}

// The clearing looks at the stored sample: with the last sample outside the
// mouth the goalkeeper tracks instead, and still kicks toward the centre.
TEST_F(Goalkeeper, BallBehindWithTheLastSampleWideIsTracked)
{
    for (double wide : {500.0, -500.0}) {
        pass({0, -1770}, 0, {wide, -1000});
        pass({0, -1770}, 0, {50, -1785});
        EXPECT_NEAR(run.ball2.x, 50, 1);
        EXPECT_NEAR(run.ball1.x, wide, 1);

        pass({0, -1770}, 0, {wide, -1000});
        pass({0, -1770}, 0, {20, -1790});
        EXPECT_TRUE(skillcheck::isKick(player, local({0, 0}).angle, 1.0));
    }
}

// ---------------------------------------------------------------------------
// Goal mouth and kicks in front of the goalkeeper: the goal width plus 3 mm
// for both, and goalie's kick points the region centres.

INSTANTIATE_TEST_SUITE_P(Bodies, GoalMouth, ::testing::Values(kReferenceGoalie, kReferencePenaltyGoalie),
                         keeperBodyName);
INSTANTIATE_TEST_SUITE_P(Sides, GoalkeeperKick,
                         ::testing::ValuesIn(keeperKicks({kReferenceGoalie, kReferencePenaltyGoalie})),
                         keeperKickName);

}  // namespace
