// Self-localisation from the corner flags and the transforms between the
// robot-relative polar form and the team frame.
//
// Every scene here lies on one field, 3000 x 4000 mm, so the field-size
// extremes that the run carries stay within a millimetre of the truth
// whatever the order of the tests. The message gives flag distances in whole
// mm (truncated) and angles in single precision, which bounds how well a pose
// comes back: a fraction of a mm, and a hundredth of a degree where the
// geometry is well conditioned.

#include <cmath>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "ClientException.h"
#include "SceneBuilder.h"
#include "WorldData.h"

namespace {

const double kWidth = 3000;
const double kLength = 4000;
const double kGoalWidth = 1000;

SceneBuilder scene(hyTeam team, cartesian_t me, double heading)
{
    SceneBuilder s(kWidth, kLength, kGoalWidth, team);
    s.me(1, me, heading);
    return s;
}

// Difference of two headings in degrees, within -180..180.
double headingError(double actual, double expected)
{
    double d = std::fmod(actual - expected, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

const char* colourName(hyTeam team) { return team == TEAM_BLUE ? "blue" : "yellow"; }

const hyTeam kColours[] = {TEAM_YELLOW, TEAM_BLUE};

}  // namespace

TEST(Localisation, CentreFacingTheOpponentGoal)
{
    for (hyTeam team : kColours) {
        WorldData world(0, 1, team);
        SceneBuilder s = scene(team, {0, 0}, 90);
        ASSERT_TRUE(loadScene(world, s));
        // The own-right corner is seen behind, to the right.
        cartesian_t ownRight{kWidth / 2, -kLength / 2};
        EXPECT_NEAR(s.angleTo(ownRight), 143.13, 0.01);
        EXPECT_EQ(s.distanceTo(ownRight), 2500);

        // All four corners 2500 away: the fixes cancel exactly.
        cartesian_t position = world.getMyGlobalPos(1);
        EXPECT_NEAR(position.x, 0, 1e-6) << colourName(team);
        EXPECT_NEAR(position.y, 0, 1e-6) << colourName(team);
        EXPECT_NEAR(world.getMyGlobalDir(), 90, 0.02) << colourName(team);

        EXPECT_NEAR(world.getFieldLength(0), kLength, 1);
        EXPECT_NEAR(world.getFieldWidth(0), kWidth, 1);
        EXPECT_NEAR(world.getGoalWidth(0), kGoalWidth, 1);
    }
}

TEST(Localisation, PoseComesBackForBothColours)
{
    const struct {
        const char* where;
        cartesian_t position;
        double heading;
        double headingTolerance;  // degrees
    } cases[] = {
        {"centre facing +x", {0, 0}, 0, 0.02},
        {"centre facing the own goal", {0, 0}, 270, 0.02},
        {"mid-field", {700, -300}, 33, 0.1},
        {"near the own-left corner", {-1450, -1950}, 45, 0.02},
        // The heading then comes from the diagonally opposite corner.
        {"near the own-right corner", {1450, -1950}, 135, 0.02},
        {"near the own-right corner, other heading", {1450, -1950}, 10, 0.02},
        {"near the opponent-left corner", {-1450, 1950}, 300, 0.02},
        // Along the own-right touch line the own-right corner lies nearly
        // straight along the line: whole-mm distances put the arcsine next to
        // 1, where a fraction of a mm turns the heading by most of a degree.
        {"near the opponent-right corner", {1450, 1950}, 200, 1.5},
        {"on the left touch line", {-1500, 0}, 90, 0.02},
        {"on the left touch line, own half", {-1500, -700}, 20, 0.02},
        {"on the right touch line", {1500, 0}, 90, 1.5},
        {"on the right touch line, own half", {1500, -700}, 180, 3},
        {"on the own goal line", {0, -2000}, 90, 0.05},
        {"on the opponent goal line", {300, 2000}, 250, 0.05},
    };
    for (hyTeam team : kColours) {
        for (const auto& c : cases) {
            WorldData world(0, 1, team);
            ASSERT_TRUE(loadScene(world, scene(team, c.position, c.heading)));
            cartesian_t position = world.getMyGlobalPos(1);
            EXPECT_NEAR(position.x, c.position.x, 1) << colourName(team) << ", " << c.where;
            EXPECT_NEAR(position.y, c.position.y, 1) << colourName(team) << ", " << c.where;
            EXPECT_NEAR(headingError(world.getMyGlobalDir(), c.heading), 0, c.headingTolerance)
                << colourName(team) << ", " << c.where;
            double heading = world.getMyGlobalDir();
            EXPECT_GE(heading, 0);
            EXPECT_LE(heading, 360);

            // The other colour's frame is the point reflection of the own one.
            cartesian_t mirrored = world.getMyGlobalPos(0);
            EXPECT_NEAR(mirrored.x, -position.x, 1e-6) << colourName(team) << ", " << c.where;
            EXPECT_NEAR(mirrored.y, -position.y, 1e-6) << colourName(team) << ", " << c.where;
        }
    }
}

TEST(Localisation, RepeatedCallsInOneMessageAgree)
{
    WorldData world(0, 1, TEAM_BLUE);
    ASSERT_TRUE(loadScene(world, scene(TEAM_BLUE, {-400, 900}, 123)));
    cartesian_t first = world.getMyGlobalPos(1);
    double heading = world.getMyGlobalDir();
    world.getMyGlobalPos(0);  // leaves the other colour's corners placed
    cartesian_t again = world.getMyGlobalPos(1);
    EXPECT_EQ(first.x, again.x);
    EXPECT_EQ(first.y, again.y);
    EXPECT_EQ(world.getMyGlobalDir(), heading);
}

// Close to the own-right corner its bearing says little, so the heading comes
// from the diagonally opposite corner. The own-right corner alone cannot tell
// a robot pushed past it (beyond the touch line) from one in front of it, so
// only the opposite corner gets such a robot's heading right.
TEST(Localisation, NearTheOwnRightCornerTheHeadingComesFromTheOppositeCorner)
{
    const struct {
        const char* where;
        cartesian_t position;
        double heading;
        bool right;  // the heading comes back
    } cases[] = {
        {"50 mm inside both lines", {1450, -1950}, 100, true},
        {"50 mm beyond the touch line, 50 mm inside the goal line", {1550, -1950}, 100, true},
        {"50 mm beyond the touch line, 50 mm behind the goal line", {1550, -2050}, 250, true},
        // 150 mm from the goal line: the own-right corner decides, and is fooled.
        {"50 mm beyond the touch line, 150 mm inside the goal line", {1550, -1850}, 100, false},
    };
    for (hyTeam team : kColours) {
        for (const auto& c : cases) {
            WorldData world(0, 1, team);
            ASSERT_TRUE(loadScene(world, scene(team, c.position, c.heading)));
            double error = std::fabs(headingError(world.getMyGlobalDir(), c.heading));
            if (c.right)
                EXPECT_LT(error, 0.5) << colourName(team) << ", " << c.where;
            else
                EXPECT_GT(error, 10) << colourName(team) << ", " << c.where;
        }
    }
}

// An own-right corner nearer than the robot's distance to the own goal line
// is inconsistent: the arcsine has no value and the heading stays the last
// valid one.
TEST(Localisation, InconsistentCornerKeepsTheLastValidHeading)
{
    // For a yellow robot the far corner "bottom_right_corner" enters neither
    // size estimate; pushed 10 m away it moves the fix 5.9 m behind the own
    // goal line, farther than the own-right corner is.
    SceneBuilder inconsistent = scene(TEAM_YELLOW, {0, 0}, 90).flag("bottom_right_corner", 10000, 36.87);

    WorldData fresh(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(fresh, inconsistent));
    EXPECT_EQ(fresh.getMyGlobalDir(), 0);  // never valid: the start value

    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(TEAM_YELLOW, {0, 0}, 90)));
    double valid = world.getMyGlobalDir();
    ASSERT_NEAR(valid, 90, 0.02);
    ASSERT_TRUE(loadScene(world, inconsistent));
    EXPECT_EQ(world.getMyGlobalDir(), valid);
}

// A point straight behind lies at -pi, not +pi: only an angle strictly beyond
// half a turn is wrapped.
TEST(Transforms, PointStraightBehindIsMinusPi)
{
    // Heading exactly 0 (never valid, see above): straight behind is -x.
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(TEAM_YELLOW, {0, 0}, 90).flag("bottom_right_corner", 10000, 36.87)));
    ASSERT_EQ(world.getMyGlobalDir(), 0);
    cartesian_t me = world.getMyGlobalPos(1);
    vector_t behind = world.globalCTolocalP(cartesian_t{me.x - 800, me.y});
    EXPECT_EQ(behind.length, 800);
    EXPECT_EQ(behind.angle, -kPi);

    vector_t ahead = world.globalCTolocalP(cartesian_t{me.x + 800, me.y});
    EXPECT_EQ(ahead.angle, 0);
    vector_t right = world.globalCTolocalP(cartesian_t{me.x, me.y - 800});
    EXPECT_NEAR(right.angle, kPi / 2, 1e-12);
    vector_t left = world.globalCTolocalP(cartesian_t{me.x, me.y + 800});
    EXPECT_NEAR(left.angle, -kPi / 2, 1e-12);
}

TEST(Transforms, FromTheCentreFacingTheOpponentGoal)
{
    WorldData world(0, 1, TEAM_BLUE);
    ASSERT_TRUE(loadScene(world, scene(TEAM_BLUE, {0, 0}, 90)));
    const double mm = 0.5;  // a hundredth of a degree at 1 m is 0.17 mm
    const double radians = 5e-4;

    cartesian_t ahead = world.localPToGlobalC(vector_t{1000, 0});
    EXPECT_NEAR(ahead.x, 0, mm);
    EXPECT_NEAR(ahead.y, 1000, mm);
    cartesian_t right = world.localPToGlobalC(vector_t{1000, kPi / 2});
    EXPECT_NEAR(right.x, 1000, mm);
    EXPECT_NEAR(right.y, 0, mm);
    cartesian_t behind = world.localPToGlobalC(vector_t{1000, kPi});
    EXPECT_NEAR(behind.x, 0, mm);
    EXPECT_NEAR(behind.y, -1000, mm);
    cartesian_t backLeft = world.localPToGlobalC(vector_t{1000, -3 * kPi / 4});
    EXPECT_NEAR(backLeft.x, -1000 / std::sqrt(2.0), mm);
    EXPECT_NEAR(backLeft.y, -1000 / std::sqrt(2.0), mm);

    vector_t toRight = world.globalCTolocalP(cartesian_t{1000, 0});
    EXPECT_NEAR(toRight.length, 1000, 1e-6);
    EXPECT_NEAR(toRight.angle, kPi / 2, radians);
    vector_t toLeft = world.globalCTolocalP(cartesian_t{-1000, 0});
    EXPECT_NEAR(toLeft.angle, -kPi / 2, radians);
    vector_t toBehindRight = world.globalCTolocalP(cartesian_t{500, -500});
    EXPECT_NEAR(toBehindRight.angle, 3 * kPi / 4, radians);
}

// One world model turns the very same robot-relative vectors into the frame
// message after message: each point follows the pose of its own message.
TEST(Transforms, TheSameVectorFollowsThePoseOfEachMessage)
{
    const struct {
        cartesian_t position;
        double heading;
        cartesian_t ahead;  // the point 1000 mm straight ahead
        cartesian_t right;  // the point 1000 mm to the right
    } messages[] = {
        {{0, 0}, 90, {0, 1000}, {1000, 0}},           {{0, 0}, 180, {-1000, 0}, {0, 1000}},
        {{700, -300}, 180, {-300, -300}, {700, 700}}, {{700, -300}, 180, {-300, -300}, {700, 700}},
        {{0, 0}, 90, {0, 1000}, {1000, 0}},
    };
    const double mm = 2;  // off the centre the pose comes back to a mm
    WorldData world(0, 1, TEAM_YELLOW);
    int number = 0;
    for (const auto& message : messages) {
        ++number;
        ASSERT_TRUE(loadScene(world, scene(TEAM_YELLOW, message.position, message.heading)));
        cartesian_t ahead = world.localPToGlobalC(vector_t{1000, 0});
        EXPECT_NEAR(ahead.x, message.ahead.x, mm) << "message " << number;
        EXPECT_NEAR(ahead.y, message.ahead.y, mm) << "message " << number;
        cartesian_t right = world.localPToGlobalC(vector_t{1000, kPi / 2});
        EXPECT_NEAR(right.x, message.right.x, mm) << "message " << number;
        EXPECT_NEAR(right.y, message.right.y, mm) << "message " << number;
    }
}

// The ball and two robots that stand where the robot sees them at the very
// same vectors, message after message, while the robot moves and turns: each
// comes to the frame point of its own message, and the robots by their uid.
TEST(Transforms, TheBallAndTheRobotsFollowThePoseOfEachMessage)
{
    // Ahead 500 mm, 400 mm to the right and 600 mm to the left of the robot.
    const vector_t ball{500, 0};
    const vector_t mate{400, kPi / 2};
    const vector_t opponent{600, -kPi / 2};
    const struct {
        cartesian_t position;
        double heading;
    } poses[] = {{{0, 0}, 90}, {{300, -200}, 90}, {{300, -200}, 180}, {{300, -200}, 180}, {{0, 0}, 90}};
    WorldData world(0, 1, TEAM_YELLOW);
    int number = 0;
    for (const auto& pose : poses) {
        ++number;
        const double h = toRadians(pose.heading);
        // The point at a robot-relative vector: the bearing is the heading less the angle.
        auto at = [&](vector_t v) {
            return cartesian_t{pose.position.x + v.length * std::cos(h - v.angle),
                               pose.position.y + v.length * std::sin(h - v.angle)};
        };
        // Teammate 2 and opponent 6 stand elsewhere, so that a point kept for
        // one uid cannot stand in for another.
        ASSERT_TRUE(loadScene(world, scene(TEAM_YELLOW, pose.position, pose.heading)
                                         .ball(at(ball))
                                         .teammate(2, {-1000, 1500})
                                         .teammate(3, at(mate))
                                         .opponent(6, {1000, 1500})
                                         .opponent(7, at(opponent))));
        const std::pair<const char*, std::pair<cartesian_t, cartesian_t>> points[] = {
            {"ball", {world.getGlobalPosOfBall(), at(ball)}},
            {"teammate 2", {world.getGlobalPosOfTeammate(2), {-1000, 1500}}},
            {"teammate 3", {world.getGlobalPosOfTeammate(3), at(mate)}},
            {"opponent 6", {world.getGlobalPosOfOpp(6), {1000, 1500}}},
            {"opponent 7", {world.getGlobalPosOfOpp(7), at(opponent)}}};
        // Robots come in whole degrees: half a degree at 1.9 m is 17 mm.
        for (const auto& [what, point] : points) {
            EXPECT_NEAR(point.first.x, point.second.x, 20) << what << ", message " << number;
            EXPECT_NEAR(point.first.y, point.second.y, 20) << what << ", message " << number;
        }
    }
}

// A teammate and an opponent may come with the same uid: each side keeps its
// own frame point, whichever side is asked first, and asked again.
TEST(Transforms, ATeammateAndAnOpponentOfOneUidKeepTheirOwnPoints)
{
    const cartesian_t mate{-800, 600};
    const cartesian_t opponent{900, -400};
    const SceneBuilder s = scene(TEAM_YELLOW, {300, -200}, 90).teammate(3, mate).opponent(3, opponent);
    WorldData world(0, 1, TEAM_YELLOW);
    for (bool mateFirst : {true, false}) {
        ASSERT_TRUE(loadScene(world, s));
        const cartesian_t first = mateFirst ? world.getGlobalPosOfTeammate(3) : world.getGlobalPosOfOpp(3);
        const cartesian_t second = mateFirst ? world.getGlobalPosOfOpp(3) : world.getGlobalPosOfTeammate(3);
        const cartesian_t again = mateFirst ? world.getGlobalPosOfTeammate(3) : world.getGlobalPosOfOpp(3);
        EXPECT_EQ(again.x, first.x);
        EXPECT_EQ(again.y, first.y);
        const cartesian_t& gotMate = mateFirst ? first : second;
        const cartesian_t& gotOpponent = mateFirst ? second : first;
        const char* order = mateFirst ? "teammate first" : "opponent first";
        // Robots come in whole degrees: half a degree at 1.2 m is 11 mm.
        EXPECT_NEAR(gotMate.x, mate.x, 15) << order;
        EXPECT_NEAR(gotMate.y, mate.y, 15) << order;
        EXPECT_NEAR(gotOpponent.x, opponent.x, 15) << order;
        EXPECT_NEAR(gotOpponent.y, opponent.y, 15) << order;
    }
}

// A world model copies: the copy holds the message and what was worked out
// from it, and reads each later datagram through a stream of its own, while
// the original keeps its message until it reads one itself.
TEST(Transforms, ACopyOfTheWorldModelGoesOnByItself)
{
    static_assert(std::is_copy_constructible_v<WorldData>, "a world model copies");
    const SceneBuilder first = scene(TEAM_YELLOW, {300, -200}, 90).ball({0, 500}).teammate(3, {-800, 600});
    const SceneBuilder second =
        scene(TEAM_YELLOW, {-400, 700}, 180).ball({900, -300}).teammate(3, {500, 100});
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, first));
    const cartesian_t ball = world.getGlobalPosOfBall();
    const cartesian_t mate = world.getGlobalPosOfTeammate(3);

    WorldData copy(world);
    EXPECT_EQ(copy.getGlobalPosOfBall().x, ball.x);
    EXPECT_EQ(copy.getGlobalPosOfBall().y, ball.y);
    EXPECT_EQ(copy.getGlobalPosOfTeammate(3).x, mate.x);
    EXPECT_EQ(copy.getGlobalPosOfTeammate(3).y, mate.y);

    // The copy's message may move the shared extremes a little: the original
    // answers for its own message as a model that reads it now does.
    ASSERT_TRUE(loadScene(copy, second));
    const cartesian_t copyBall = copy.getGlobalPosOfBall();
    EXPECT_NEAR(copyBall.x, 900, 2);
    EXPECT_NEAR(copyBall.y, -300, 2);
    WorldData reader(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(reader, first));
    EXPECT_EQ(world.getGlobalPosOfBall().x, reader.getGlobalPosOfBall().x);
    EXPECT_EQ(world.getGlobalPosOfBall().y, reader.getGlobalPosOfBall().y);
    EXPECT_EQ(world.getGlobalPosOfTeammate(3).x, reader.getGlobalPosOfTeammate(3).x);
    EXPECT_EQ(world.getGlobalPosOfTeammate(3).y, reader.getGlobalPosOfTeammate(3).y);

    ASSERT_TRUE(loadScene(world, second));
    EXPECT_EQ(world.getGlobalPosOfBall().x, copyBall.x);
    EXPECT_EQ(world.getGlobalPosOfBall().y, copyBall.y);
}

// Two messages in which no heading is ever valid give the very same heading,
// 0: the point ahead still follows the position of each message.
TEST(Transforms, TheSameVectorFollowsThePositionUnderTheSameHeading)
{
    WorldData world(0, 1, TEAM_YELLOW);
    const cartesian_t positions[] = {{0, 0}, {0, 300}, {0, 0}};
    for (cartesian_t position : positions) {
        ASSERT_TRUE(
            loadScene(world, scene(TEAM_YELLOW, position, 90).flag("bottom_right_corner", 10000, 36.87)));
        ASSERT_EQ(world.getMyGlobalDir(), 0);
        cartesian_t me = world.getMyGlobalPos(1);
        cartesian_t ahead = world.localPToGlobalC(vector_t{1000, 0});
        EXPECT_EQ(ahead.x, me.x + 1000) << position.y;
        EXPECT_EQ(ahead.y, me.y) << position.y;
    }
}

TEST(Transforms, OwnPositionHasNoDirection)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(TEAM_YELLOW, {200, 300}, 60)));
    vector_t self = world.globalCTolocalP(world.getMyGlobalPos(1));
    EXPECT_EQ(self.length, 0);
    EXPECT_TRUE(std::isnan(self.angle));
}

// Within one message both transforms use the same pose, so a point survives
// the round trip in any direction around the robot.
TEST(Transforms, RoundTripAroundTheRobot)
{
    const struct {
        cartesian_t position;
        double heading;
    } poses[] = {{{0, 0}, 90}, {{700, -300}, 33}, {{-1200, 1500}, 350}, {{100, -1800}, 181}, {{0, 0}, 0}};
    for (hyTeam team : kColours) {
        for (const auto& pose : poses) {
            WorldData world(0, 1, team);
            ASSERT_TRUE(loadScene(world, scene(team, pose.position, pose.heading)));
            cartesian_t me = world.getMyGlobalPos(1);
            for (int degrees = -180; degrees < 180; degrees += 15) {
                double a = toRadians(degrees);
                cartesian_t target{me.x + 600 * std::cos(a), me.y + 600 * std::sin(a)};
                vector_t local = world.globalCTolocalP(target);
                EXPECT_GE(local.angle, -kPi);
                EXPECT_LE(local.angle, kPi);
                cartesian_t back = world.localPToGlobalC(local);
                EXPECT_NEAR(back.x, target.x, 1e-6) << colourName(team) << " bearing " << degrees;
                EXPECT_NEAR(back.y, target.y, 1e-6) << colourName(team) << " bearing " << degrees;
            }
        }
    }
}

TEST(Transforms, BallAndRobotsInTheTeamFrame)
{
    for (hyTeam team : kColours) {
        WorldData world(0, 1, team);
        SceneBuilder s = scene(team, {-300, -600}, 70);
        s.ball({200, 100}).teammate(2, {-300, 400}).opponent(7, {500, -600});
        ASSERT_TRUE(loadScene(world, s));
        cartesian_t ball = world.getGlobalPosOfBall();
        EXPECT_NEAR(ball.x, 200, 2) << colourName(team);
        EXPECT_NEAR(ball.y, 100, 2) << colourName(team);
        // Robots come in whole degrees: half a degree at a metre is 9 mm.
        cartesian_t mate = world.getGlobalPosOfTeammate(2);
        EXPECT_NEAR(mate.x, -300, 10) << colourName(team);
        EXPECT_NEAR(mate.y, 400, 10) << colourName(team);
        cartesian_t opponent = world.getGlobalPosOfOpp(7);
        EXPECT_NEAR(opponent.x, 500, 10) << colourName(team);
        EXPECT_NEAR(opponent.y, -600, 10) << colourName(team);
    }
}

TEST(Transforms, LostRobotHasNoBallPosition)
{
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(TEAM_YELLOW, {0, 0}, 90).lost()));
    try {
        world.getGlobalPosOfBall();
        ADD_FAILURE() << "no exception";
    } catch (const ClientException& e) {
        EXPECT_STREQ(e.what(), "World::ax_ball() request on lost agent");
    }
}

TEST(Localisation, MissingCornerFails)
{
    WorldData world(0, 1, TEAM_BLUE);
    ASSERT_TRUE(loadScene(world, scene(TEAM_BLUE, {0, 0}, 90).withoutFlag("bottom_right_corner")));
    try {
        world.getMyGlobalPos(1);
        ADD_FAILURE() << "no exception";
    } catch (const ClientException& e) {
        EXPECT_STREQ(e.what(), "Logic error in flag request");
    }
}

// One world model reads message after message, as the main loop does: each
// message places the robot, the ball and the teammate anew, from its own
// flags. A message without a corner flag fails, and the next complete one
// reads again.
TEST(Localisation, EachMessageOfOneWorldModelPlacesTheRobotAnew)
{
    const struct {
        const char* what;
        cartesian_t position;
        double heading;
        double headingTolerance;    // degrees
        const char* missingCorner;  // nullptr: all four corners in the message
    } messages[] = {
        {"centre", {0, 0}, 90, 0.02, nullptr},
        {"mid-field", {700, -300}, 33, 0.1, nullptr},
        {"without a corner", {700, -300}, 33, 0, "bottom_right_corner"},
        {"near the own-left corner", {-1450, -1950}, 45, 0.02, nullptr},
        {"on the left touch line", {-1500, -700}, 20, 0.02, nullptr},
        {"without another corner", {0, 0}, 90, 0, "top_left_corner"},
        {"on the own goal line", {0, -2000}, 90, 0.05, nullptr},
        {"centre again", {0, 0}, 90, 0.02, nullptr},
    };
    for (hyTeam team : kColours) {
        WorldData world(0, 1, team);
        for (const auto& m : messages) {
            SceneBuilder s = scene(team, m.position, m.heading);
            // The ball and the teammate move with the robot.
            const cartesian_t ball{m.position.x + 300, m.position.y + 200};
            const cartesian_t mate{m.position.x - 400, m.position.y + 500};
            s.ball(ball).teammate(2, mate);
            if (m.missingCorner)
                s.withoutFlag(m.missingCorner);
            ASSERT_TRUE(loadScene(world, s));
            if (m.missingCorner) {
                for (int call = 0; call < 2; ++call) {
                    try {
                        world.getMyGlobalPos(1);
                        ADD_FAILURE() << colourName(team) << ", " << m.what << ": no exception";
                    } catch (const ClientException& e) {
                        EXPECT_STREQ(e.what(), "Logic error in flag request")
                            << colourName(team) << ", " << m.what;
                    }
                }
                continue;
            }
            for (int call = 0; call < 2; ++call) {
                cartesian_t position = world.getMyGlobalPos(1);
                EXPECT_NEAR(position.x, m.position.x, 1) << colourName(team) << ", " << m.what;
                EXPECT_NEAR(position.y, m.position.y, 1) << colourName(team) << ", " << m.what;
                EXPECT_NEAR(headingError(world.getMyGlobalDir(), m.heading), 0, m.headingTolerance)
                    << colourName(team) << ", " << m.what;
                cartesian_t ballAt = world.getGlobalPosOfBall();
                EXPECT_NEAR(ballAt.x, ball.x, 2) << colourName(team) << ", " << m.what;
                EXPECT_NEAR(ballAt.y, ball.y, 2) << colourName(team) << ", " << m.what;
                // Robots come in whole degrees: half a degree at 640 mm is 6 mm.
                cartesian_t mateAt = world.getGlobalPosOfTeammate(2);
                EXPECT_NEAR(mateAt.x, mate.x, 10) << colourName(team) << ", " << m.what;
                EXPECT_NEAR(mateAt.y, mate.y, 10) << colourName(team) << ", " << m.what;
            }
        }
    }
}
