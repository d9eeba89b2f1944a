// Kicking and dribbling as agent-a builds them, on scenes read through the
// world-state message. The message carries the ball's and the robots'
// distances in whole mm and the robots' angles in whole degrees, and the
// world model keeps the ball's angle as a float, so bounds on positions and
// on the ball's angle are tested just inside and just outside; bounds on the
// kick's target angle and on a measured opponent are tested exactly. The
// cases other programs run too are in Kick2Cases.h and DribbleCases.h.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "DribbleCases.h"
#include "Kick2Cases.h"
#include "SkillCheck.h"

using namespace skillcheck;

namespace {

// ---------------------------------------------------------------------------
// ax_kick_2

INSTANTIATE_TEST_SUITE_P(Bodies, Kick2, ::testing::Values(kReferenceSkills), ballSkillsName);

// ---------------------------------------------------------------------------
// runWithBallTo

TEST_F(SkillScene, RunWithBallToKicksWhenInReachElseDrivesToTheBall)
{
    const cartesian_t target = {1000, 1000};
    load(field().me(1, kCentre, 90).ball(seenFrom(kCentre, 90, 34, 0)));
    player.runWithBallTo(target, 0.6);
    EXPECT_TRUE(isKick(player, world.globalCTolocalP(target).angle, 0.6));

    load(field().me(1, kCentre, 90).ball(seenFrom(kCentre, 90, 35, 0)));
    player.runWithBallTo(target, 0.6);
    EXPECT_TRUE(isWheels(player, 80, 80));  // the go-to's 20-70 mm band, straight
}

// ---------------------------------------------------------------------------
// Dribbling

// The opponent distance limit of the side tap and the dribble with no
// opponent found are the cases penalty-kicker runs too.
INSTANTIATE_TEST_SUITE_P(Bodies, DribbleBodies, ::testing::Values(kReferenceSkills), ballSkillsName);

TEST_F(Dribble, ForwardTapsPastAnOpponentInTheWay)
{
    struct Case {
        const char* what;
        cartesian_t me;
        double oppD;
        double oppO;
        double tap;  // radians, or kPlain for the run with the ball
        // {0, 0}, or outward across a side of the tap area: the robot placed
        // where it sees itself `seenPast` mm beyond that side
        cartesian_t across = {0, 0};
        double seenPast = 0;
    };
    const Case cases[] = {
        {"opponent to the right: tap left", {0, 0}, 100, 20, -kPi / 4},
        {"opponent to the left: tap right", {0, 0}, 100, -20, kPi / 4},
        {"opponent at 44", {0, 0}, 100, 44, -kPi / 4},
        {"opponent at 46", {0, 0}, 100, 46, kPlain},
        {"opponent at -46", {0, 0}, 100, -46, kPlain},
        {"opponent 11 up the field", {0, 0}, 11, 10, -kPi / 4},
        {"opponent 9 up the field", {0, 0}, 9, 10, kPlain},
        {"robot just below y = L/2.6", {0, 1534}, 100, 20, -kPi / 4},
        {"robot just above y = L/2.6", {0, 1543}, 100, 20, kPlain},
        {"robot just above y = -L/2.2", {0, -1814}, 100, 20, -kPi / 4},
        {"robot just below y = -L/2.2", {0, -1823}, 100, 20, kPlain},
        {"robot just inside x = W/2", {1497, 0}, 100, -20, kPi / 4},
        {"robot just outside x = W/2", {1503, 0}, 100, -20, kPlain},
        {"robot just inside x = -W/2", {-1497, 0}, 100, 20, -kPi / 4},
        {"robot just outside x = -W/2", {-1503, 0}, 100, 20, kPlain},
        {"robot seen half a mm below y = L/2.6", {300, 1538.5}, 100, 20, -kPi / 4, {0, 1}, -0.5},
        {"robot seen half a mm above y = L/2.6", {300, 1538.5}, 100, 20, kPlain, {0, 1}, 0.5},
        {"robot seen half a mm above y = -L/2.2", {400, -1818.2}, 100, 20, -kPi / 4, {0, -1}, -0.5},
        {"robot seen half a mm below y = -L/2.2", {400, -1818.2}, 100, 20, kPlain, {0, -1}, 0.5},
        {"robot seen half a mm inside x = W/2", {1500, 700}, 100, -20, kPi / 4, {1, 0}, -0.5},
        {"robot seen half a mm outside x = W/2", {1500, 700}, 100, -20, kPlain, {1, 0}, 0.5},
        {"robot seen half a mm inside x = -W/2", {-1500, 700}, 100, 20, -kPi / 4, {-1, 0}, -0.5},
        {"robot seen half a mm outside x = -W/2", {-1500, 700}, 100, 20, kPlain, {-1, 0}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.across.x == 0 && c.across.y == 0) {
            load(ahead(c.me, c.oppD, c.oppO));
        } else {
            const auto sceneAt = [this, &c](cartesian_t me) { return ahead(me, c.oppD, c.oppO); };
            const auto seenPast = [this, &c]() {
                const cartesian_t me = world.getMyGlobalPos(1);
                const double L = world.getFieldLength(0);
                if (c.across.x != 0)
                    return c.across.x * me.x - world.getFieldWidth(0) / 2;
                return c.across.y > 0 ? me.y - L / 2.6 : -L / 2.2 - me.y;
            };
            ASSERT_TRUE(loadSeenPast(world, c.me, c.across, c.seenPast, sceneAt, seenPast));
        }
        const cartesian_t target = {c.me.x, 2000};
        player.Drible_runWithBallTo(target, 0.4);
        if (std::isnan(c.tap))
            expectRunTo(target, 0.4);
        else
            expectTap(c.tap);
    }
}

// The forward form reads the opponent from its place on the field. Measured at
// exactly 45 whole degrees an opponent lies on the edge of the tap sector,
// pi/4, which is outside; placed on the field and seen from the robot again it
// comes back exactly there or a hair to either side, by the last bits of the
// robot's pose, which the field-size estimate (moved by every scene of the
// process) also decides. Headings either side of 90 degrees, in half degrees,
// and distances are tried until it comes back as the case wants it.
TEST_F(Dribble, ForwardReadsTheOpponentFromItsFieldPosition)
{
    struct Case {
        const char* what;
        double oppO;     // measured, whole degrees
        bool onTheEdge;  // seen again exactly at +-pi/4, or a hair inside
        double tap;
    };
    const Case cases[] = {
        {"measured at 45, seen a hair inside", 45, false, -kPi / 4},
        {"measured at 45, seen exactly at pi/4", 45, true, kPlain},
        {"measured at -45, seen a hair inside", -45, false, kPi / 4},
        {"measured at -45, seen exactly at -pi/4", -45, true, kPlain},
    };
    ASSERT_EQ(rad(45), kPi / 4);
    ASSERT_EQ(rad(-45), -kPi / 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto seenAsWanted = [&]() {
            const double seen = world.globalCTolocalP(world.getGlobalPosOfOpp(6)).angle;
            return c.onTheEdge ? seen == rad(c.oppO) : std::fabs(seen) < kPi / 4;
        };
        bool found = false;
        for (int k = 0; k < 120 && !found; ++k) {
            const double heading = 90 + (k % 2 == 0 ? k / 2 : -(k + 1) / 2) * 0.5;
            for (int d = 100; d < 207 && !found; ++d) {
                load(field()
                         .me(1, kCentre, heading)
                         .ball(seenFrom(kCentre, heading, 20, 0))
                         .opponent(6, seenFrom(kCentre, heading, d, c.oppO)));
                found = seenAsWanted();
            }
        }
        ASSERT_TRUE(found);
        ASSERT_EQ(world.ax_opponent(6).angle, rad(c.oppO));
        // up the field, so that only its angle decides
        ASSERT_GT(world.getGlobalPosOfOpp(6).y, world.getMyGlobalPos(1).y + 10);
        player.Drible_runWithBallTo(upField, 0.4);
        if (std::isnan(c.tap))
            expectRunTo(upField, 0.4);
        else
            expectTap(c.tap);
    }
}

TEST_F(Dribble, ForwardDoesNotTapTowardATargetBehind)
{
    load(ahead({0, 0}, 100, 20));
    const cartesian_t behind = {0, -1000};
    player.Drible_runWithBallTo(behind, 0.4);
    expectRunTo(behind, 0.4);
}

TEST_F(Dribble, BallOutOfReachDrivesToIt)
{
    for (int backward = 0; backward <= 1; ++backward) {
        SCOPED_TRACE(backward);
        load(field().me(1, kCentre, 90).ball(seenFrom(kCentre, 90, 40, 0)).opponent(6, {0, 100}));
        player.ax_go_to(vector_t{200, backward != 0 ? kPi : 0.0});
        player.Drible_runWithBallTo(upField, 0.4);
        EXPECT_TRUE(isWheels(player, 80, 80));
        EXPECT_EQ(player.getBack(), 0);  // the go-to to the ball ahead wrote it
    }
}

// Rear first: the robot faces its own goal; the ball, the opponent and the
// target lie behind it.
class ReverseDribble : public Dribble {
protected:
    const cartesian_t target = {200, 2000};

    void loadBehind(cartesian_t me, double oppD, double oppO)
    {
        load(behind(me, oppD, oppO));
        player.ax_go_to(vector_t{200, kPi});  // drives rear first
        ASSERT_EQ(player.getBack(), 1);
    }
    // The robot at the centre with `heading` and the scene above; returns a
    // point 1000 mm away that it sees at `degrees`, from where it places itself.
    cartesian_t loadRearFirst(double heading, double degrees)
    {
        load(field()
                 .me(1, kCentre, heading)
                 .ball(seenFrom(kCentre, heading, 20, 180))
                 .opponent(6, seenFrom(kCentre, heading, 100, 150)));
        const cartesian_t me = world.getMyGlobalPos(1);
        const double bearing = rad(world.getMyGlobalDir() - degrees);
        return cartesian_t{me.x + 1000 * std::cos(bearing), me.y + 1000 * std::sin(bearing)};
    }
};

TEST_F(ReverseDribble, TapsPastAnOpponentBehind)
{
    struct Case {
        const char* what;
        cartesian_t me;
        double oppD;
        double oppO;
        double tap;
    };
    const Case cases[] = {
        {"opponent at 150 taps to -135", {0, 0}, 100, 150, rad(-135)},
        {"opponent exactly behind taps to -135", {0, 0}, 100, 180, rad(-135)},
        {"opponent at -150 taps to 135", {0, 0}, 100, -150, rad(135)},
        {"opponent at -136", {0, 0}, 100, -136, rad(135)},
        {"opponent at 136", {0, 0}, 100, 136, rad(-135)},
        {"opponent exactly at 135", {0, 0}, 100, 135, kPlain},
        {"opponent exactly at -135", {0, 0}, 100, -135, kPlain},
        {"opponent 9 up the field", {0, 0}, 9, 180, kPlain},
        {"opponent 11 up the field", {0, 0}, 11, 180, rad(-135)},
        {"robot just above y = L/2.6", {0, 1543}, 100, 170, kPlain},
        {"robot just below y = L/2.6", {0, 1534}, 100, 170, rad(-135)},
        {"robot just outside x = W/2", {1503, 0}, 100, 170, kPlain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadBehind(c.me, c.oppD, c.oppO);
        player.reverse_Drible_runWithBallTo(target, 0.4);
        if (std::isnan(c.tap))
            expectRunTo(target, 0.4);
        else
            expectTap(c.tap);
    }
}

// Exactly behind is 180 degrees; a measured -180 lies outside both tap sectors.
TEST_F(ReverseDribble, OpponentMeasuredAtMinus180GivesNoTap)
{
    std::string text = field()
                           .me(1, kCentre, 270)
                           .ball(seenFrom(kCentre, 270, 20, 180))
                           .opponent(6, seenFrom(kCentre, 270, 100, 180))
                           .xml();
    const std::string measured = "<angle>180</angle>";  // the robots' whole degrees
    ASSERT_NE(text.find(measured), std::string::npos);
    text.replace(text.find(measured), measured.size(), "<angle>-180</angle>");
    ASSERT_TRUE(loadScene(world, text));
    ASSERT_EQ(toDegrees(world.ax_opponent(6).angle), -180.0);
    player.ax_go_to(vector_t{200, kPi});
    player.reverse_Drible_runWithBallTo(target, 0.4);
    expectRunTo(target, 0.4);
}

// The backward form taps only toward a target more than 90 degrees off the
// robot's heading, to either side; 90 and 180 exactly are not behind. The
// robot stands at the centre rear first, the ball behind it, an opponent 100 mm
// away at 150 degrees, up the field from the robot for every heading used here.
TEST_F(ReverseDribble, TapsOnlyTowardATargetBehind)
{
    struct Case {
        const char* what;
        double heading;  // degrees; the first one tried for an exact angle
        double g;        // the target as the robot sees it, degrees
        bool exact;
        bool tap;
    };
    // clang-format off
    const Case cases[] = {
        {"target at 90.5", 200, 90.5, false, true},
        {"target exactly at 90", 200, 90, true, false},
        {"target at 89.5", 200, 89.5, false, false},
        {"target at 179.5", 200, 179.5, false, true},
        {"target exactly at 180", 200, 180, true, false},
        {"target at -179.5", 170, -179.5, false, true},
        {"target exactly at -180", 170, -180, true, false},
        {"target at -90.5", 200, -90.5, false, true},
        {"target exactly at -90", 200, -90, true, false},
        {"target at -89.5", 200, -89.5, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whether a point is seen at exactly a whole angle depends on the last
        // bits of the heading that the robot works out: headings a tenth of a
        // degree apart are tried until one gives it.
        double heading = c.heading;
        cartesian_t to = loadRearFirst(heading, c.g);
        const auto seen = [&]() { return toDegrees(world.globalCTolocalP(to).angle); };
        for (int tries = 1; c.exact && seen() != c.g && tries < 100; ++tries) {
            heading += 0.1;
            to = loadRearFirst(heading, c.g);
        }
        const double g = seen();
        if (c.exact)
            ASSERT_EQ(g, c.g) << "heading " << heading;
        else
            ASSERT_NEAR(g, c.g, 0.1);
        player.ax_go_to(vector_t{200, kPi});
        ASSERT_EQ(player.getBack(), 1);
        player.reverse_Drible_runWithBallTo(to, 0.4);
        if (c.tap)
            expectTap(rad(-135));
        else
            expectRunTo(to, 0.4);
    }
}

TEST_F(ReverseDribble, NoTapTowardATargetAhead)
{
    loadBehind({0, 0}, 100, 170);
    const cartesian_t ahead = {0, -1000};
    player.reverse_Drible_runWithBallTo(ahead, 0.4);
    expectRunTo(ahead, 0.4);
}

// The two forms follow `back` and hand over to each other, once.
TEST_F(ReverseDribble, FormsHandOverByDriveDirection)
{
    struct Scene {
        const char* what;
        double heading;
        double ballRel;
        double oppO;
    };
    // Scenes in which the forward and the backward form decide differently.
    const Scene scenes[] = {
        {"opponent behind: only the backward form taps", 270, 180, 170},
        {"opponent ahead: only the forward form taps", 90, 0, 20},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.what);
        load(field()
                 .me(1, kCentre, s.heading)
                 .ball(seenFrom(kCentre, s.heading, 20, s.ballRel))
                 .opponent(6, seenFrom(kCentre, s.heading, 100, s.oppO)));
        const cartesian_t to = s.heading == 90 ? upField : target;
        for (int backward = 0; backward <= 1; ++backward) {
            SCOPED_TRACE(backward);
            BasicPlayer forward = twin();
            BasicPlayer reverse = twin();
            forward.ax_go_to(vector_t{200, backward != 0 ? kPi : 0.0});
            reverse.ax_go_to(vector_t{200, backward != 0 ? kPi : 0.0});
            forward.Drible_runWithBallTo(to, 0.4);
            reverse.reverse_Drible_runWithBallTo(to, 0.4);
            EXPECT_TRUE(sameCommand(forward, reverse));
            // The form that ran is the one `back` names.
            const bool tapped = pending(forward).kind == KICK && pending(forward).strength == 0.2f;
            EXPECT_EQ(tapped, (s.heading == 270) == (backward == 1));
        }
    }
}

// ---------------------------------------------------------------------------
// Spin-back and attack

TEST_F(SkillScene, CanSpinbackWithinFifteenDegreesOfAheadOrBehind)
{
    struct Case {
        double dist;
        double angle;  // degrees
        bool expected;
    };
    // clang-format off
    const Case cases[] = {
        {20, 0, true},     {20, 14.9, true},  {20, 15.1, false},  {20, -14.9, true},   {20, -15.1, false},
        {20, 165.1, true}, {20, 164.9, false}, {20, -165.1, true}, {20, -164.9, false}, {20, 179, true},
        {20, 90, false},   {35, 0, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dist << " mm at " << c.angle << " deg");
        load(field().me(1, kCentre, 90).ball(seenFrom(kCentre, 90, c.dist, c.angle)));
        EXPECT_EQ(player.ax_can_spinback(), c.expected);
    }
}

TEST_F(SkillScene, SpinbackByDistance)
{
    struct Case {
        const char* what;
        double dist;
        double angle;  // degrees
    };
    const Case cases[] = {
        {"29 ahead backs off", 29, 10},
        {"29 behind drives forward", 29, 100},
        {"29 just ahead of square backs off", 29, 89.9},
        {"30 kicks", 30, 10},
        {"33 kicks", 33, -170},
        {"34 drives to the ball", 34, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(field().me(1, kCentre, 90).ball(seenFrom(kCentre, 90, c.dist, c.angle)));
        const vector_t ball = world.ax_ball();
        player.ax_spinback();
        if (c.dist < 30) {
            const double speed = (ball.angle > kPi / 2 || ball.angle < -kPi / 2) ? 31 : -31;
            EXPECT_TRUE(isWheels(player, speed, speed));
            EXPECT_EQ(speed > 0, c.angle > 90);
        } else if (c.dist < 34) {
            EXPECT_TRUE(isKick(player, ball.angle - kPi, 0.09));
        } else {
            BasicPlayer expected = twin();
            expected.ax_go_to(ball);
            EXPECT_TRUE(sameCommand(player, expected));
        }
    }
}

TEST_F(SkillScene, ForceSpinbackSpinsOnlyWhenItCan)
{
    load(field().me(1, kCentre, 90).ball(seenFrom(kCentre, 90, 31, 5)));
    player.ax_force_spinback();
    EXPECT_TRUE(isKick(player, world.ax_ball().angle - kPi, 0.09));

    load(field().me(1, kCentre, 90).ball(seenFrom(kCentre, 90, 31, 60)));
    player.ax_force_spinback();
    BasicPlayer expected = twin();
    expected.ax_go_to(world.ax_ball());
    EXPECT_TRUE(sameCommand(player, expected));
}

TEST_F(SkillScene, AttackKicksBetweenThePosts)
{
    struct Case {
        double top;
        double bottom;
        double kick;  // degrees
    };
    // clang-format off
    const Case cases[] = {
        {20, 40, 30}, {100, 120, 90}, {-10, 30, 0}, {120, -10, 90}, {-10, 120, 0},
        {-100, -120, -90}, {-120, 10, 90}, {0, 40, 0}, {-20, -40, -30},
    };
    // clang-format on
    load(field().me(1, kCentre, 90).ball(seenFrom(kCentre, 90, 20, 0)));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.top << ", " << c.bottom);
        player.attack(vector_t{500, rad(c.top)}, vector_t{500, rad(c.bottom)}, vector_t{20, 0});
        EXPECT_TRUE(isKick(player, rad(c.kick), 100.0));
    }
    load(field().me(1, kCentre, 90).ball(seenFrom(kCentre, 90, 40, 0)));
    player.attack(vector_t{500, rad(20)}, vector_t{500, rad(40)}, vector_t{200, rad(45)});
    EXPECT_TRUE(isWheels(player, 110, 65));  // the go-to toward the given ball
}

}  // namespace
