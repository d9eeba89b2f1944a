// penalty-goalie links the penalty bodies.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OutputCapture.h"
#include "SceneBuilder.h"
#include "TacticsProbe.h"
#include "WorldData.h"

TEST(TacticsBodies, LinksItsOwnBodies)
{
    for (const tacticsprobe::Case& c : tacticsprobe::check(tacticsprobe::kPenalty))
        EXPECT_TRUE(c.result) << c.name;
}

// ---------------------------------------------------------------------------
// What the penalty bodies write

namespace {

SceneBuilder scene(int id, cartesian_t me, double heading)
{
    SceneBuilder s(3000, 4000, 1000, TEAM_YELLOW);
    s.me(id, me, heading);
    return s;
}

const std::vector<cartesian_t> kFourBehind = {{-1200, -900}, {-900, -900}, {900, -900}, {1200, -900}};
const std::vector<cartesian_t> kFiveBehind = {
    {-1200, -900}, {-900, -900}, {900, -900}, {1200, -900}, {1400, -900}};
const std::vector<cartesian_t> kOneAheadInTheMiddle = {
    {-1200, -900}, {-900, -900}, {900, -900}, {1200, -900}, {0, 1500}};

}  // namespace

TEST(PenaltyShootPoint, WritesTheBranchTakenOnce)
{
    const struct {
        const char* what;
        SceneBuilder scene;
        const char* line;
        double aimInGoalWidths;  // aim x as a multiple of the goal width
        // clang-format off
    } cases[] = {
        {"four found, robot at x = -200", scene(1, {-200, 0}, 90).opponentsFoundAt(kFourBehind), "left\n", -1 / 4.5},
        {"none found, robot at x = 0", scene(1, {0, 0}, 90), "else\n", 0},
        {"five found, none ahead", scene(1, {200, 0}, 90).opponentsFoundAt(kFiveBehind), "right && left && middle\n", 0},
        {"five found, one ahead in the middle", scene(1, {200, 0}, 90).opponentsFoundAt(kOneAheadInTheMiddle),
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

TEST(PenaltyOppThreatBall, WritesEachTestExamined)
{
    // Ball 50 mm away or more: nothing is examined, nothing written.
    {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(world, scene(1, {0, 0}, 90).ball({0, 50}).opponentsFoundAt({{0, 100}})));
        bool threat = true;
        EXPECT_EQ(outputOf([&] { threat = world.isOppThreatBall(); }), "");
        EXPECT_FALSE(threat);
    }
    // Facing the own goal, an opponent 60 mm behind: not the close test, then
    // the heading line, then the very-close test holds.
    {
        WorldData world(0, 1, TEAM_YELLOW);
        ASSERT_TRUE(loadScene(world, scene(1, {0, 0}, 270).ball({0, -30}).opponentsFoundAt({{0, 60}})));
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
        ASSERT_TRUE(loadScene(world, scene(1, {0, 0}, 90).ball({0, 30}).opponentsFoundAt({{0, -140}})));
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
            scene(1, {0, 0}, 90)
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

TEST(PenaltyPassPoint, CandidateOffTheGridScores1200)
{
    // A role-3 robot in the opponent-left corner region: only region 29 is on
    // the grid, 2.7 m away, and scores 3198; the candidates off the grid score
    // 1200 and the pass point is the field centre.
    WorldData world(0, 1, TEAM_YELLOW);
    ASSERT_TRUE(loadScene(world, scene(3, {-1450, 1950}, 90).teammate(1, {0, 0}).teammate(2, {300, 0})));
    cartesian_t pass = world.getPassPoint();
    EXPECT_EQ(pass.x, 0);
    EXPECT_EQ(pass.y, 0);
}

// Role 1's home lies the field length divided by 24 ahead of the centre of
// region 2, to the last bit. Each scene turns the far corner a little, so the
// length estimate takes a new value every time; the extremes, which last the
// run, spread by about a mm, so this test stays last in the file.
TEST(PenaltyHomePos, RoleOneIsATwentyFourthOfTheLengthAheadOfRegionTwo)
{
    WorldData world(0, 1, TEAM_YELLOW);
    SceneBuilder s = scene(1, {0, 0}, 90);
    const cartesian_t corner = s.flagPosition("top_right_corner");
    for (int step = 0; step < 200; ++step) {
        s.flag("top_right_corner", s.distanceTo(corner), s.angleTo(corner) + 0.0002 * step);
        ASSERT_TRUE(loadScene(world, s));
        const double L = world.getFieldLength(0);
        ASSERT_EQ(world.getMyHomePos(1).y, world.getCenterOfRegion(2).y + L / 24) << "field length " << L;
    }
}
