/*
 * These tests cover robot records and the list that holds them. An Agent is found only when it is
 * built with a position, asking a not-found one for its position throws ClientException, and
 * agents compare by uid alone. The list filters by side and found flag into new lists that keep
 * the source order. It looks robots up by uid, nickname or index, takes the first of several
 * matches and throws ClientException on a miss. Small helpers build positions, collect uids, catch
 * exception text and print an agent.
 */
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Agent.h"
#include "AgentList.h"
#include "ClientException.h"

namespace {

// This builds a polar position: a length in mm, an angle in radians as the debug text prints it,
// and the robot's orientation.
agentVector at(double length, double angle, int orientation)
{
    agentVector where;
    where.position.length = length;
    where.position.angle = angle;
    where.orientation = orientation;
    return where;
}

std::vector<int> uidsOf(const AgentList& list)
{
    std::vector<int> uids;
    for (const Agent& agent : list)
        uids.push_back(agent.uid());
    return uids;
}

// This runs the call and returns its ClientException text, or "no failure" when it returns
// normally; any other exception escapes and fails the test.
template <typename Call>
std::string failureOf(Call call)
{
    try {
        call();
    } catch (const ClientException& e) {
        return e.what();
    }
    return "no failure";
}

std::string textOf(const Agent& agent)
{
    std::ostringstream out;
    out << agent;
    return out.str();
}

// ---- Agents --------------------------------------------------------------

TEST(Agent, ConstructorsDecideFound)
{
    // A default Agent is a not-found teammate with uid -1 and an empty nickname.
    const Agent none;
    EXPECT_EQ(none.side(), side_TEAMMATE);
    EXPECT_EQ(none.uid(), -1);
    EXPECT_EQ(none.nickname(), "");
    EXPECT_FALSE(none.found());

    // Side, uid and nickname without a position give a robot that is known but not found.
    const Agent lost(side_OPPONENT, 6, "eve");
    EXPECT_EQ(lost.side(), side_OPPONENT);
    EXPECT_EQ(lost.uid(), 6);
    EXPECT_EQ(lost.nickname(), "eve");
    EXPECT_FALSE(lost.found());

    Agent seen(side_TEAMMATE, 2, "ann", at(120.5, -0.25, 90));
    ASSERT_TRUE(seen.found());
    EXPECT_EQ(seen.position().position.length, 120.5);
    EXPECT_EQ(seen.position().position.angle, -0.25);
    EXPECT_EQ(seen.position().orientation, 90);
    // The non-const form gives the agent's own position.
    seen.position().orientation = 7;
    // Reading through a const reference shows the change reached the agent itself.
    EXPECT_EQ(static_cast<const Agent&>(seen).position().orientation, 7);
}

TEST(Agent, PositionOfANotFoundRobotFails)
{
    Agent lost(side_TEAMMATE, 3, "bob");
    const Agent& constLost = lost;
    // Both the const and the non-const forms throw, on a listed robot and on a default one alike.
    EXPECT_EQ(failureOf([&] { lost.position(); }), "Position request on not found client");
    EXPECT_EQ(failureOf([&] { constLost.position(); }), "Position request on not found client");
    EXPECT_EQ(failureOf([] { Agent().position(); }), "Position request on not found client");
}

TEST(Agent, ComparedByUidAlone)
{
    // Agents with the same uid 4 are equal despite a different side, nickname and found state.
    // Ordering follows uid, so 4 < 5, while neither of two uid-4 agents is less than the other.
    const Agent mate(side_TEAMMATE, 4, "ann", at(1, 1, 1));
    const Agent opponent(side_OPPONENT, 4, "eve");
    const Agent other(side_TEAMMATE, 5, "ann", at(1, 1, 1));
    EXPECT_TRUE(mate == opponent);
    EXPECT_FALSE(mate != opponent);
    EXPECT_FALSE(mate == other);
    EXPECT_TRUE(mate != other);
    EXPECT_TRUE(mate < other);
    EXPECT_FALSE(other < mate);
    EXPECT_FALSE(mate < opponent);
}

TEST(Agent, DebugText)
{
    const std::string mark = "\xC2\xBA";  // º, U+00BA
    // Two spaces follow the uid, and a found robot adds its length, angle and orientation in
    // parentheses after the side.
    EXPECT_EQ(textOf(Agent()), "Agent uid=-1  nick= found=no teammate");
    EXPECT_EQ(textOf(Agent(side_OPPONENT, 6, "eve")), "Agent uid=6  nick=eve found=no opponent");
    // The angle is printed as held, in radians.
    EXPECT_EQ(textOf(Agent(side_TEAMMATE, 3, "bob", at(120.5, 0.25, 1))),
              "Agent uid=3  nick=bob found=yes teammate(120.5mm, 0.25" + mark + ", 1orient.)");
    EXPECT_EQ(textOf(Agent(side_OPPONENT, 8, "kim", at(0, 0, -90))),
              "Agent uid=8  nick=kim found=yes opponent(0mm, 0" + mark + ", -90orient.)");
}

// ---- Lists ---------------------------------------------------------------

class RobotList : public testing::Test {
protected:
    // The fixture holds four robots mixing both sides and both found states, stored in uid order
    // 1, 6, 2, 5. The filters therefore show whether they keep the source order rather than
    // sorting by uid.
    RobotList()
    {
        robots.push_back(Agent(side_TEAMMATE, 1, "ann", at(300, 0.5, 0)));
        robots.push_back(Agent(side_OPPONENT, 6, "eve"));
        robots.push_back(Agent(side_TEAMMATE, 2, "cid"));
        robots.push_back(Agent(side_OPPONENT, 5, "dan", at(900, -1, 0)));
    }

    AgentList robots;
};

struct FilterCase {
    const char* name;
    // The filter builds a new list from the given one; uids is what the result must hold, in
    // order.
    std::function<AgentList(const AgentList&)> filter;
    std::vector<int> uids;
};

class RobotListFilter : public RobotList, public testing::WithParamInterface<FilterCase> {};

TEST_P(RobotListFilter, KeepsTheSourceOrder)
{
    // After filtering, the fixture still has four robots, so filters leave their source untouched,
    // and an empty list gives an empty result.
    EXPECT_EQ(uidsOf(GetParam().filter(robots)), GetParam().uids);
    EXPECT_TRUE(GetParam().filter(AgentList()).empty());
    EXPECT_EQ(robots.size(), 4u);
}

// findBy takes a value and an Agent getter and keeps each robot whose getter returns that value;
// uid 42 matches none.
INSTANTIATE_TEST_SUITE_P(
    Filters, RobotListFilter,
    testing::Values(
        FilterCase{"Opponents", [](const AgentList& l) { return l.From(side_OPPONENT); }, {6, 5}},
        FilterCase{"Teammates", [](const AgentList& l) { return l.From(side_TEAMMATE); }, {1, 2}},
        FilterCase{"NotFound", [](const AgentList& l) { return l.WithFound(false); }, {6, 2}},
        FilterCase{"Found", [](const AgentList& l) { return l.WithFound(true); }, {1, 5}},
        FilterCase{
            "FoundOpponents", [](const AgentList& l) { return l.From(side_OPPONENT).WithFound(true); }, {5}},
        FilterCase{"ByNickname",
                   [](const AgentList& l) { return l.findBy(std::string("cid"), &Agent::nickname); },
                   {2}},
        FilterCase{"NoMatch", [](const AgentList& l) { return l.findBy(42, &Agent::uid); }, {}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(RobotList, LookUpsReturnTheListsOwnElement)
{
    // ByUid(6) is the second stored robot and "dan" is the fourth, compared by address.
    EXPECT_EQ(&robots.ByUid(6), &*(robots.begin() + 1));
    EXPECT_EQ(&robots["dan"], &*(robots.begin() + 3));
    EXPECT_EQ(robots["ann"].uid(), 1);
    EXPECT_EQ(robots[2].nickname(), "cid");
}

TEST_F(RobotList, NotFoundRobotIsFoundByUidButHasNoPosition)
{
    // eve is in the list but not found, so the lookup succeeds while asking for her position
    // throws.
    Agent& eve = robots.ByUid(6);
    EXPECT_FALSE(eve.found());
    EXPECT_EQ(failureOf([&] { eve.position(); }), "Position request on not found client");
    // The world model's way: a temporary filtered list, used in one expression.
    EXPECT_EQ(robots.From(side_OPPONENT).ByUid(5).position().position.length, 900);
}

TEST_F(RobotList, FailedLookUps)
{
    // A miss throws with the value in the text. Uid 1 is only a teammate, so it misses among
    // opponents, nickname lookup is case-sensitive, and an empty nickname misses too.
    EXPECT_EQ(failureOf([&] { robots.ByUid(7); }), "Requested uid 7 was not found");
    EXPECT_EQ(failureOf([&] { robots.ByUid(-1); }), "Requested uid -1 was not found");
    EXPECT_EQ(failureOf([&] { robots.From(side_OPPONENT).ByUid(1); }), "Requested uid 1 was not found");
    EXPECT_EQ(failureOf([] { AgentList().ByUid(7); }), "Requested uid 7 was not found");
    EXPECT_EQ(failureOf([&] { robots["Ann"]; }), "Requested nickname Ann don't exist");
    EXPECT_EQ(failureOf([&] { robots[""]; }), "Requested nickname  don't exist");
}

TEST_F(RobotList, SeveralMatchesGiveTheFirst)
{
    // A second uid-6 "eve" is appended last, yet both lookups still return the earlier one at
    // position 1.
    robots.push_back(Agent(side_TEAMMATE, 6, "eve", at(10, 0, 0)));
    EXPECT_EQ(&robots.ByUid(6), &*(robots.begin() + 1));
    EXPECT_EQ(&robots["eve"], &*(robots.begin() + 1));
}

TEST_F(RobotList, CopiesShareNothing)
{
    // The copy owns its agents, so a change through it leaves robots alone. A change through a
    // temporary filtered list doesn't reach robots either, so filtering copies the agents too.
    AgentList copy(robots);
    copy.ByUid(1).position().orientation = 33;
    robots.From(side_TEAMMATE).ByUid(1).position().orientation = 44;
    EXPECT_EQ(robots.ByUid(1).position().orientation, 0);
    EXPECT_EQ(copy.ByUid(1).position().orientation, 33);
}

}  // namespace
