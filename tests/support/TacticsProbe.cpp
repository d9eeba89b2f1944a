#include "TacticsProbe.h"

#include <cmath>

#include "OutputCapture.h"
#include "SceneBuilder.h"
#include "WorldData.h"

namespace tacticsprobe {

namespace {

const double kWidth = 3000;
const double kLength = 4000;
const double kGoalWidth = 1000;

SceneBuilder scene(int id, cartesian_t me, double heading)
{
    SceneBuilder s(kWidth, kLength, kGoalWidth, TEAM_YELLOW);
    s.me(id, me, heading);
    return s;
}

::testing::AssertionResult same(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "wrote \"" << actual << "\", expected \"" << expected << "\"";
}

}  // namespace

std::vector<Case> check(Bodies bodies)
{
    std::vector<Case> cases;
    const int column = bodies;
    WorldData world(0, 1, TEAM_YELLOW);

    // Formation: every role's home, and its strategic position with the ball
    // away from all of them.
    if (!loadScene(world, scene(1, {-200, -500}, 80).ball({400, 600}))) {
        cases.push_back({"formation scene", ::testing::AssertionFailure() << "did not load"});
        return cases;
    }
    const double W = world.getFieldWidth(0);
    const double L = world.getFieldLength(0);
    // clang-format off
    const cartesian_t home[3][5] = {
        {{0, -(L / 2 - 10)}, {-0.1 * W, -5 * L / 12 + 20}, {0.1 * W, -5 * L / 12 + 20}, {-0.4 * W, -L / 12},
         {0.4 * W, -L / 12}},
        {{0, -(L / 2 - 10)}, {-0.1 * W, -5 * L / 12 + 20}, {0.1 * W, -5 * L / 12 + 18}, {-0.4 * W, -L / 12},
         {0.4 * W, -L / 12}},
        {{0, -(L / 2 - 10)}, {0, -3 * L / 8}, {-0.2 * W, -L / 12}, {0.2 * W, -L / 12}, {0, 5 * L / 12}},
    };
    // clang-format on
    const float atrx[3][5] = {
        {0, 0.25f, 0.25f, 0.4f, 0.4f}, {0, 0.25f, 0.25f, 0.4f, 0.4f}, {0, 0.3f, 0.2f, 0.2f, 0.3f}};
    const float atry[3][5] = {
        {0, 0.1f, 0.1f, 0.45f, 0.45f}, {0, 0.05f, 0, 0.45f, 0.45f}, {0, 0.05f, 0.9f, 0.9f, 0.45f}};
    const cartesian_t ball = world.getGlobalPosOfBall();
    for (int role = 0; role < 5; ++role) {
        const cartesian_t h = home[column][role];
        const cartesian_t strategic{h.x + atrx[column][role] * (ball.x - h.x),
                                    h.y + atry[column][role] * (ball.y - h.y)};
        cases.push_back(
            {"getMyHomePos role " + std::to_string(role), near(world.getMyHomePos(role), h, 1e-6)});
        cases.push_back(
            {"getMyStrPos role " + std::to_string(role), near(world.getMyStrPos(role), strategic, 1e-6)});
    }
    cases.push_back({"getMyHomePos role 5", near(world.getMyHomePos(5), {0, 0}, 0)});
    cases.push_back({"getMyStrPos role -1", near(world.getMyStrPos(-1), {0, 0}, 0)});

    // Pass point of a role-1 robot in region 7 whose best region is the one
    // straight ahead (12), the second best 13. Two teammates found: every
    // candidate scores the robot's own distance.
    loadScene(world, scene(1, {100, -1000}, 90).teammate(2, {-1200, 1500}).teammate(3, {1200, 1500}));
    const cartesian_t straightAhead[3] = {world.getCenterOfRegion(13), world.getCenterOfRegion(13),
                                          world.getCenterOfRegion(12)};
    cases.push_back({"getPassPoint role 1, best straight ahead",
                     near(world.getPassPoint(), straightAhead[column], 1e-9)});

    // Pass point where the weights decide, for a role-3 robot in region 7 with
    // the whole team seen: teammate 4 stands on the centre of region 11, its
    // next field player 544 mm away; teammates 1 and 2 stand 400 mm either
    // side of the centre of region 13. Equal weights: 544 against 800, region
    // 11; the closest counting a fifth: 544 against 480, region 13.
    loadScene(world, scene(3, {-250, -750}, 90)
                         .teammate(0, {0, -1900})
                         .teammate(4, {-600, -1000.0 / 3})
                         .teammate(1, {600, 400 - 1000.0 / 3})
                         .teammate(2, {600, -400 - 1000.0 / 3}));
    const cartesian_t weighted[3] = {world.getCenterOfRegion(11), world.getCenterOfRegion(11),
                                     world.getCenterOfRegion(13)};
    cases.push_back({"getPassPoint role 3, weights", near(world.getPassPoint(), weighted[column], 1e-9)});

    // An opponent 90 mm from the ball at the robot's feet, ahead of it.
    loadScene(world, scene(1, {0, 0}, 90)
                         .ball({0, 30})
                         .opponent(5, {0, 0}, false)
                         .opponent(6, {0, 120})
                         .opponent(7, {0, 0}, false)
                         .opponent(8, {0, 0}, false)
                         .opponent(9, {0, 0}, false));
    bool threat = false;
    std::string out = outputOf([&] { threat = world.isOppThreatBall(); });
    const char* threatLines[3] = {"", "", "pass 1\n"};
    cases.push_back({"isOppThreatBall, close opponent ahead",
                     threat ? same(out, threatLines[column]) : ::testing::AssertionFailure() << "no threat"});

    // Four opponents found, the robot right of the goal's middle: it aims right.
    loadScene(world, scene(1, {200, 0}, 90)
                         .opponent(5, {-600, -900})
                         .opponent(6, {-300, -900})
                         .opponent(7, {300, -900})
                         .opponent(8, {600, -900})
                         .opponent(9, {0, 0}, false));
    cartesian_t aim{0, 0};
    out = outputOf([&] { aim = world.getShootPoint(); });
    const char* shootLines[3] = {"", "", "right\n"};
    cases.push_back({"getShootPoint, four opponents found, robot at x = 200",
                     near(aim, {world.getGoalWidth(0) / 4.5, world.getFieldLength(0) / 2 + 5}, 1e-9)});
    cases.push_back({"getShootPoint line", same(out, shootLines[column])});
    return cases;
}

::testing::AssertionResult near(cartesian_t actual, cartesian_t expected, double tolerance)
{
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << "), expected ("
                                         << expected.x << ", " << expected.y << ")";
}

}  // namespace tacticsprobe
