#ifndef TESTS_SUPPORT_STRATEGYFIXTURE_H
#define TESTS_SUPPORT_STRATEGYFIXTURE_H

// A small world for the strategy tests: one world model fed from scenes, the
// player the strategy commands, a second player on the same world that the
// tests drive with the skill they expect (so that a test names the skill and
// its target, not the wheel tables), and the strategy object.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "BasicPlayer.h"
#include "OutputCapture.h"
#include "Run.h"
#include "SceneBuilder.h"
#include "SkillCheck.h"
#include "WorldData.h"

namespace strategytest {

// Field of the scenes, mm.
const double kWidth = 2400;
const double kLength = 3600;
const double kGoalWidth = 600;

// A team in its formation, indexed by uid: the goalkeeper, the backs in the
// own half, the forwards just past the halfway line.
const cartesian_t kTeamSpots[5] = {{0, -1700}, {-500, -700}, {500, -700}, {-700, 300}, {700, 300}};

// The two players hold the same command: the same kind and the same values of
// that kind (a command keeps the values of other kinds from earlier setters).
inline ::testing::AssertionResult sameCommand(const BasicPlayer& actual, const BasicPlayer& expected)
{
    const skillcheck::Pending a = skillcheck::pending(actual);
    const skillcheck::Pending e = skillcheck::pending(expected);
    bool same = a.kind == e.kind;
    if (same && a.kind == WHEEL_VELOCITY) {
        same = a.left == e.left && a.right == e.right;
    } else if (same && a.kind == KICK) {
        same = a.angle == e.angle && a.strength == e.strength;
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pending kind " << a.kind << " wheels (" << a.left << ", " << a.right << ") kick (" << a.angle
           << " deg, " << a.strength << "), expected kind " << e.kind << " wheels (" << e.left << ", "
           << e.right << ") kick (" << e.angle << " deg, " << e.strength << ")";
}

// The test name of a parameterised case: its `name` field.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// The test name of a play-mode case: the mode with its blanks as '_'.
inline std::string playModeName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name = info.param;
    for (char& ch : name) {
        if (ch == ' ') {
            ch = '_';
        }
    }
    return name;
}

class StrategyFixture : public ::testing::Test {
protected:
    StrategyFixture() : world(0, 1, TEAM_BLUE), player(TEAM_BLUE), expected(TEAM_BLUE)
    {
        player.setWorldData(&world);
        expected.setWorldData(&world);
    }

    // A scene on the test field for robot `id` at `me` with heading
    // `headingDegrees` (team frame), the ball at `ball`.
    static SceneBuilder scene(int id, cartesian_t me, double headingDegrees, cartesian_t ball)
    {
        SceneBuilder s(kWidth, kLength, kGoalWidth, TEAM_BLUE);
        s.me(id, me, headingDegrees).ball(ball);
        return s;
    }

    // Adds the robots of team 0..4 other than `id` as teammates at `spots`
    // (indexed by uid); the one with uid `unseen` is listed but not found.
    static SceneBuilder& addTeam(SceneBuilder& s, int id, const cartesian_t (&spots)[5], int unseen = -1)
    {
        for (int uid = 0; uid < 5; ++uid) {
            if (uid != id) {
                s.teammate(uid, spots[uid], uid != unseen);
            }
        }
        return s;
    }

    void load(const SceneBuilder& s) { ASSERT_TRUE(loadScene(world, s)); }

    // A role-1 back whose uid is the largest int of that role, so that uid + 2
    // and uid + 3 are no int: teammates 5 to 8 are found (6 on the ball,
    // which lies in reach to the right), 9 is listed unseen, an opponent far.
    // The partner it would pass to lies beyond the int limit, so it keeps the
    // pass point.
    void expectPassPointAtTheIdLimit()
    {
        const cartesian_t me = {0, -550};
        SceneBuilder s = scene(2147483646, me, 90, {me.x + 25, me.y});
        s.teammate(5, {0, -1700})
            .teammate(6, {me.x + 30, me.y})
            .teammate(7, {-700, 300})
            .teammate(8, {700, 300});
        s.teammate(9, {0, 0}, false).opponent(1, {-800, 800});
        load(s);
        ASSERT_EQ(world.getClosestTeammateTo(world.getGlobalPosOfBall(), 1), 6);
        run.playOnBehave(world, player);
        expected.runWithBallTo(world.getPassPoint(), 1.0);
        EXPECT_TRUE(sameCommand(player, expected));
    }

    // The command `skill` sets on a fresh player of this world.
    template <typename Skill>
    ::testing::AssertionResult commandIs(Skill skill)
    {
        BasicPlayer oracle(TEAM_BLUE);
        oracle.setWorldData(&world);
        skill(oracle);
        return sameCommand(player, oracle);
    }

    // A marker command (7, 7) that a pass which sets nothing leaves pending.
    void mark() { player.ax_set_velocity(7, 7); }
    ::testing::AssertionResult unchanged() const { return skillcheck::isWheels(player, 7, 7); }

    // Team-frame point to robot-relative polar, as the strategy's go-to does.
    vector_t local(cartesian_t c) { return world.globalCTolocalP(c); }

    // A straight-line goalkeeper sees scene `a` on two calls, then `b` on
    // two: whatever the parity of its call counter, its last call has the
    // ball of `a` as the older sample and that of `b` as the newer. Returns
    // what the last call wrote; what the others wrote goes to `before`.
    std::string sampledCall(void (::Run::*keeper)(WorldData&, BasicPlayer&), const SceneBuilder& a,
                            const SceneBuilder& b, std::string* before = nullptr)
    {
        std::string earlier;
        load(a);
        earlier += outputOf([&] {
            (run.*keeper)(world, player);
            (run.*keeper)(world, player);
        });
        load(b);
        earlier += outputOf([&] { (run.*keeper)(world, player); });
        if (before != nullptr) {
            *before = earlier;
        }
        return outputOf([&] { (run.*keeper)(world, player); });
    }

    WorldData world;
    BasicPlayer player;
    BasicPlayer expected;
    ::Run run;
};

}  // namespace strategytest

#endif
