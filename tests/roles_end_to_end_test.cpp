// The built programs against the scripted server: agent-a in every role sends
// the command of that role's rule, and the penalty programs act in a play
// mode in which a match program sends its previous command again.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AgentGame.h"
#include "StrategyFixture.h"
#include "XMLSerializer.h"

using namespace strategytest;

namespace {

const int kTries = 50;
const int kSleepMicros = 2000;

// The scripted server's default table makes the agent yellow.
SceneBuilder yellowScene(int id, cartesian_t me, double heading, cartesian_t ball)
{
    SceneBuilder s(kWidth, kLength, kGoalWidth, TEAM_YELLOW);
    s.me(id, me, heading).ball(ball);
    return s;
}

std::string datagramOf(const BasicPlayer& player)
{
    Command command = player.pendingCommand();
    std::ostringstream text;
    XMLSerializer::writeNestedNode(&text, &command, 0);
    return text.str() + std::string(1, '\0');
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `text` with every number (an optional minus, digits, an optional fraction
// and an optional exponent) replaced by '#'; the numbers go to `numbers`.
std::string maskNumbers(const std::string& text, std::vector<double>& numbers)
{
    std::string masked;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const bool startsNumber = isDigit(text[i]) || (text[i] == '-' && i + 1 < n && isDigit(text[i + 1]));
        if (!startsNumber) {
            masked += text[i++];
            continue;
        }
        const std::size_t start = i;
        if (text[i] == '-') {
            ++i;
        }
        while (i < n && isDigit(text[i])) {
            ++i;
        }
        if (i + 1 < n && text[i] == '.' && isDigit(text[i + 1])) {
            i += 2;
            while (i < n && isDigit(text[i])) {
                ++i;
            }
        }
        if (i < n && text[i] == 'e') {
            std::size_t j = i + 1;
            if (j < n && (text[j] == '-' || text[j] == '+')) {
                ++j;
            }
            if (j < n && isDigit(text[j])) {
                while (j < n && isDigit(text[j])) {
                    ++j;
                }
                i = j;
            }
        }
        numbers.push_back(std::strtod(text.substr(start, i - start).c_str(), nullptr));
        masked += '#';
    }
    return masked;
}

// The same text with the same numbers, each within `tolerance`: this process
// has measured other fields before, so its field-size estimates, and the
// angles built on them, may differ from a fresh agent's in the last digits.
::testing::AssertionResult sameDatagram(const std::string& actual, const std::string& expected,
                                        double tolerance)
{
    std::vector<double> a;
    std::vector<double> e;
    const std::string actualText = maskNumbers(actual, a);
    const std::string expectedText = maskNumbers(expected, e);
    bool same = actualText == expectedText && a.size() == e.size();
    for (std::size_t i = 0; same && i < a.size(); ++i) {
        same = std::fabs(a[i] - e[i]) <= tolerance;
    }
    if (same) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "sent " << actual << ", expected " << expected;
}

class RolesEndToEnd : public StrategyFixture {
protected:
    RolesEndToEnd() : yellowWorld(0, 1, TEAM_YELLOW), yellowPlayer(TEAM_YELLOW)
    {
        yellowPlayer.setWorldData(&yellowWorld);
    }

    // The command that `skill` sets in the scene, as this process computes it.
    template <typename Skill>
    std::string expectedDatagram(const SceneBuilder& s, Skill skill)
    {
        EXPECT_TRUE(loadScene(yellowWorld, s));
        skill(yellowWorld, yellowPlayer);
        return datagramOf(yellowPlayer);
    }

    WorldData yellowWorld;
    BasicPlayer yellowPlayer;
};

const cartesian_t kSpots[5] = {{0, -1700}, {-500, -700}, {500, -700}, {-700, 300}, {700, 300}};

SceneBuilder teamScene(int id, cartesian_t me, cartesian_t ball, const cartesian_t (&spots)[5])
{
    SceneBuilder s = yellowScene(id, me, 90, ball);
    for (int uid = 0; uid < 5; ++uid) {
        if (uid != id) {
            s.teammate(uid, spots[uid]);
        }
    }
    return s;
}

TEST_F(RolesEndToEnd, AgentAPlaysEachRole)
{
    struct Role {
        int id;
        SceneBuilder scene;
    };
    const cartesian_t forwards[5] = {{0, -1700}, {800, -1600}, {900, -1500}, {-800, -800}, {-600, -1150}};
    std::vector<Role> roles = {
        // the goalkeeper waits in its place, the line to its right: slow turn right
        {0, teamScene(0, {0, -1770}, {300, 500}, kSpots)},
        // backs with the ball and a distant opponent pass forward to id + 2
        {1, teamScene(1, {0, -600}, {25, -600}, kSpots).opponent(6, {-41, -600})},
        // with the opponent 40 away, role 2 passes back to id - 1
        {2, teamScene(2, {0, -600}, {25, -600}, kSpots).opponent(6, {-40, -600})},
        // role 3 stands beside a role-4 holder
        {3, teamScene(3, {-750, -950}, {-600, -1120}, forwards)},
        // role 4 with the ball in the shooting area shoots
        {4, teamScene(4, {200, 1200}, {225, 1200}, kSpots)},
    };
    for (const Role& role : roles) {
        SCOPED_TRACE("role " + std::to_string(role.id));
        AgentGame game("agent-a", kTries, kSleepMicros);
        ASSERT_TRUE(game.waitUntilPlaying());
        const std::optional<std::string> sent = game.exchange(role.scene.xml());
        ASSERT_TRUE(sent.has_value());

        std::string expected;
        switch (role.id) {
        case 0:
            expected = wheelsDatagram(31, -31);
            break;
        case 1:
        case 2: {
            const int mate = role.id == 1 ? 3 : 1;
            expected = expectedDatagram(role.scene, [&](WorldData& w, BasicPlayer& p) {
                p.runWithBallTo(w.getGlobalPosOfTeammate(mate), 1.0);
            });
            break;
        }
        case 3:
            expected = expectedDatagram(role.scene, [](WorldData& w, BasicPlayer& p) {
                const cartesian_t h = w.getGlobalPosOfTeammate(4);
                p.ax_go_to(w.globalCTolocalP({h.x - 60, h.y}));
            });
            break;
        default:
            expected = expectedDatagram(
                role.scene, [](WorldData& w, BasicPlayer& p) { p.runWithBallTo(w.getShootPoint(), 1.0); });
            break;
        }
        EXPECT_TRUE(sameDatagram(*sent, expected, 0.01));
        EXPECT_NE(*sent, emptyCommandDatagram());
        const AgentResult result = game.finish();
        EXPECT_EQ(result.status, 0);
    }
}

// Outside "play on" and "warn ending" agent-a sends its previous command
// again; the penalty programs act on every pass.
TEST_F(RolesEndToEnd, PenaltyProgramsActWhenMatchProgramsWait)
{
    // Goalkeeper in its place, ball in the opponent half: turn toward the line.
    const SceneBuilder lineRight = yellowScene(0, {0, -1770}, 90, {300, 500});
    SceneBuilder lineLeft = yellowScene(0, {0, -1770}, 270, {300, 500});
    lineLeft.playMode("kick off");

    {
        AgentGame game("agent-a", kTries, kSleepMicros);
        ASSERT_TRUE(game.waitUntilPlaying());
        EXPECT_EQ(game.exchange(lineRight.xml()), wheelsDatagram(31, -31));
        EXPECT_EQ(game.exchange(lineLeft.xml()), wheelsDatagram(31, -31)) << "the previous command";
        EXPECT_EQ(game.finish().status, 0);
    }
    {
        SceneBuilder first = lineRight;
        first.playMode("kick off");
        AgentGame game("penalty-goalie", kTries, kSleepMicros);
        ASSERT_TRUE(game.waitUntilPlaying());
        EXPECT_EQ(game.exchange(first.xml()), wheelsDatagram(31, -31));
        EXPECT_EQ(game.exchange(lineLeft.xml()), wheelsDatagram(-31, 31));
        EXPECT_EQ(game.finish().status, 0);
    }
    {
        // The ball 35 mm away, out of reach, 60 degrees to one side: the
        // penalty go-to pivots on one wheel toward it (31 on the outer wheel).
        const double x = 35 * std::cos(30 * 3.141592653589793 / 180);
        const double y = 1000 + 35 * std::sin(30 * 3.141592653589793 / 180);
        SceneBuilder right = yellowScene(1, {0, 1000}, 90, {x, y});
        SceneBuilder left = yellowScene(1, {0, 1000}, 90, {-x, y});
        right.playMode("kick off");
        left.playMode("free kick");
        AgentGame game("penalty-kicker", kTries, kSleepMicros);
        ASSERT_TRUE(game.waitUntilPlaying());
        EXPECT_EQ(game.exchange(right.xml()), wheelsDatagram(31, 0));
        EXPECT_EQ(game.exchange(left.xml()), wheelsDatagram(0, 31));
        EXPECT_EQ(game.finish().status, 0);
    }
}

}  // namespace
