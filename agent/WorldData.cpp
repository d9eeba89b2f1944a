/*
 * Holds the latest world message and answers the behaviour's queries about it. updateAll polls the
 * connection, readDatagram parses each datagram into mXmlWorldData, and mFacts.beginMessage then
 * starts fresh fact structures. Queries go through keep, which stores each value on first use: per
 * message for flags, measured sizes and closest robots, or per frame for placements, heading and
 * global points. Frame facts are dropped whenever the run-wide field-size extremes move, as
 * counted by gExtremesMoves. Global positions come from four corner flags placed on the estimated
 * field size; the regions, pass point, shoot point and stuck tests build on them.
 */
#include "WorldData.h"

#include <unistd.h>

#include <climits>
#include <cmath>
#include <iostream>
#include <istream>
#include <streambuf>
#include <string>
#include <type_traits>

#include "ClientException.h"
#include "Connection.h"
#include "XMLSerializer.h"

namespace {

// A stream buffer that reads a text where it lies, without a copy of it. It
// only reads: nothing is ever written through the pointers it is given.
class TextView : public std::streambuf {
public:
    // The text must outlive this buffer; readDatagram detaches the buffer from its stream before
    // the buffer goes out of scope.
    explicit TextView(const std::string& text)
    {
        // The const_cast only satisfies setg's char* parameters; the get area ends at text.size(),
        // so reading stops there without relying on a terminator.
        char* const start = const_cast<char*>(text.data());
        setg(start, start, start + text.size());
    }
};

// A distance (mm, never negative) truncated toward zero. One that does not fit
// an int, or is not a number, stands at INT_MAX, so that the conversion is
// always defined and any measurable distance still displaces it.
int wholeMm(double distance)
{
    // The test is written as !(d < INT_MAX) so that NaN, which fails every comparison, also takes
    // this branch; for example, 3e9 gives INT_MAX and 812.9 gives 812.
    if (!(distance < static_cast<double>(INT_MAX)))
        return INT_MAX;
    return static_cast<int>(distance);
}

// How many times an extreme of a field size has moved in this run, in any
// world model: a value worked out from the estimates holds while this count
// stands, since every estimate follows from the extremes alone.
unsigned long long gExtremesMoves = 0;

// One measurement of a field size whose extremes last the whole run and start
// from the first measurement; which = 0 gives their mean, 1 the largest, any
// other value the smallest.
double runningEstimate(double distance, int which, bool& measured, double& dMaxDistance, double& dMinDistance)
{
    // The first measurement seeds both extremes and counts as a move, so frame facts built before
    // any measurement are dropped.
    if (!measured) {
        dMaxDistance = distance;
        dMinDistance = distance;
        measured = true;
        ++gExtremesMoves;
    }
    if (distance > dMaxDistance) {
        dMaxDistance = distance;
        ++gExtremesMoves;
    }
    if (distance < dMinDistance) {
        dMinDistance = distance;
        ++gExtremesMoves;
    }
    // For example, measurements 9000, 9040 and 8980 leave a maximum of 9040 and a minimum of 8980,
    // so which = 0 gives 9010.
    if (which == 0)
        return (dMaxDistance + dMinDistance) / 2;
    if (which == 1)
        return dMaxDistance;
    return dMinDistance;
}

// Offset along one axis from the first of two corners p and q mm away from the
// robot and d mm apart on that axis.
double cornerOffset(double p, double q, double d) { return (p * p - q * q + d * d) / (2 * d); }

// The ids of the flags that the wrappers ask for, in the order of WorldData::FlagName.
const std::string kFlagIds[] = {
    "top_left_pole",       "bottom_left_pole",       "top_right_pole",       "bottom_right_pole",
    "top_left_corner",     "bottom_left_corner",     "top_right_corner",     "bottom_right_corner",
    "top_left_goal",       "bottom_left_goal",       "top_right_goal",       "bottom_right_goal",
    "top_left_small_area", "bottom_left_small_area", "top_right_small_area", "bottom_right_small_area",
    "top_center",          "middle_center",          "bottom_center",
};

// Region bounds as numerators: columns over W/10, rows over L/6.
const int kColumnFrom[5] = {-5, -3, -1, 1, 3};
// Column 0 spans -W/2 to -3W/10 and column 2 spans -W/10 to W/10; rows split the length into
// sixths from -L/2 to L/2.
const int kColumnTo[5] = {-3, -1, 1, 3, 5};
const int kRowFrom[6] = {-3, -2, -1, 0, 1, 2};
const int kRowTo[6] = {-2, -1, 0, 1, 2, 3};
// Region ids are row * 5 + column, so id 0 is the corner at -x, -y and id 29 the corner at +x, +y.
const int kRegions = 30;

// A point lying exactly on a boundary line counts as on the field.
bool offField(cartesian_t position, double width, double length)
{
    return position.x < -width / 2 || position.x > width / 2 || position.y < -length / 2 ||
           position.y > length / 2;
}

// A field player ranked by distance to a point.
struct agent1 {
    int id;
    double distToPoint;  // mm
    cartesian_t c;       // team frame
};

// A region scored as a pass target: lower value is better.
struct region {
    int ID;            // region id, or -1
    double teammate1;  // mm from the closest field player to its centre
    double teammate2;  // mm from the second closest
    double value;
};

}  // namespace

WorldData::WorldData(int sleep, int tries, _hyteam team)
    : mXmlWorldData(), pConnection(nullptr), iSleep(sleep), iTries(tries), mAgentTeam(team), gmlc{0, 0},
      gmrc{0, 0}, golc{0, 0}, gorc{0, 0}, mlc{0, 0}, mrc{0, 0}, olc{0, 0}, orc{0, 0}, MyGlobalDir(0)
{
    // Running beginMessage on the still-empty message gives the fact structures a defined state
    // before the first updateAll.
    mFacts.beginMessage(mXmlWorldData);
}

WorldData::~WorldData() = default;

void WorldData::MessageFacts::reset(const WorldDataApplication& message)
{
    me = message.Me();
    others = message.All();
    // Each subset list is refilled from the list passed to it, keeping the agents whose given
    // member equals the given value; every keyed or optional cache is then emptied.
    teammates.fillWith(others, side_TEAMMATE, &Agent::side);
    opponents.fillWith(others, side_OPPONENT, &Agent::side);
    foundOthers.fillWith(others, true, &Agent::found);
    foundTeammates.fillWith(teammates, true, &Agent::found);
    foundOpponents.fillWith(opponents, true, &Agent::found);
    flags.clear();
    fieldLength.reset();
    fieldWidth.reset();
    goalWidth.reset();
    closestTeammate.clear();
    closestOpponent.clear();
}

void WorldData::FrameFacts::reset(unsigned long long moves)
{
    // The snapshot ties these facts to the current extremes; frame() compares it before every use.
    extremesMoves = moves;
    ownPlacement.reset();
    otherPlacement.reset();
    heading.reset();
    ball.reset();
    teammatePoints.clear();
    opponentPoints.clear();
    fieldPlayers.reset();
}

void WorldData::KeptFacts::beginMessage(const WorldDataApplication& message)
{
    mMessage.reset(message);
    mFrame.reset(gExtremesMoves);
}

WorldData::FrameFacts& WorldData::KeptFacts::frame()
{
    // If any extreme moved since the snapshot, every frame fact was built on an older W or L, so
    // all of them are dropped and rebuilt on demand; for example, a placement kept at count 7 is
    // discarded once getFieldWidth raises the maximum to count 8.
    if (mFrame.extremesMoves != gExtremesMoves)
        mFrame.reset(gExtremesMoves);
    return mFrame;
}

template <typename Facts>
Facts& WorldData::KeptFacts::structure()
{
    // The choice is made at compile time, so frame facts always pass the staleness check and
    // message facts never do.
    if constexpr (std::is_same_v<Facts, FrameFacts>)
        return frame();
    else
        return message();
}

// ---------------------------------------------------------------------------
// Kept values: every part of the two structures is filled here, by keep.

template <typename Facts, typename Value, typename Work>
Value WorldData::keep(std::optional<Value> Facts::*part, Work work)
{
    // A filled optional is returned at once. Otherwise work runs, and the structure is fetched
    // again for the store, because work may call getFieldWidth and move the extremes, which resets
    // mFrame.
    if (const std::optional<Value>& known = mFacts.structure<Facts>().*part)
        return *known;
    const Value value = work();
    mFacts.structure<Facts>().*part = value;
    return value;
}

template <typename Facts, typename Kept, typename Key, typename Work>
auto WorldData::keep(Kept Facts::*part, const Key& key, Work work)
{
    // find yields a pointer to a stored value for the key, or a null pointer; add then records the
    // value under the new key.
    if (const auto* known = (mFacts.structure<Facts>().*part).find(key))
        return *known;
    const auto value = work();
    (mFacts.structure<Facts>().*part).add(key, value);
    return value;
}

vector_t WorldData::knownFlag(FlagName name)
{
    static_assert(sizeof kFlagIds / sizeof kFlagIds[0] == static_cast<std::size_t>(FlagName::Count),
                  "an id for every flag name");
    // Each flag is looked up at most once per message, whichever wrapper asks for it first.
    return keep(&MessageFacts::flags, name,
                [this, name] { return hyFlag(kFlagIds[static_cast<std::size_t>(name)]); });
}

double WorldData::measuredFieldLength()
{
    // The measurement is the distance between the top-right and top-left corner flags, taken once
    // per message; getFieldLength folds it into the run's extremes on each call.
    return keep(&MessageFacts::fieldLength,
                [this] { return getDistanceBetween(hyTopRightCorner(), hyTopLeftCorner()); });
}

double WorldData::measuredFieldWidth()
{
    return keep(&MessageFacts::fieldWidth,
                [this] { return getDistanceBetween(hyBottomLeftCorner(), hyTopLeftCorner()); });
}

double WorldData::measuredGoalWidth()
{
    return keep(&MessageFacts::goalWidth,
                [this] { return getDistanceBetween(ax_mygoal_pole2(), ax_mygoal_pole1()); });
}

int WorldData::closestTo(AgentSide side, vector_t point)
{
    const bool teammates = side == side_TEAMMATE;
    AgentList MessageFacts::*const found =
        teammates ? &MessageFacts::foundTeammates : &MessageFacts::foundOpponents;
    // The cache is keyed by the point's polar form, so asking again about the same point within
    // one message reuses the answer, while a point that differs in length or angle is computed
    // anew.
    return keep(teammates ? &MessageFacts::closestTeammate : &MessageFacts::closestOpponent,
                PolarKey(point.length, point.angle),
                [this, found, point]() mutable { return ClosestInList(point, mFacts.message().*found); });
}

WorldData::Placement WorldData::keptPlacement(bool ownColour)
{
    // The own and the other colour's placements are kept separately, each once per frame.
    return keep(ownColour ? &FrameFacts::ownPlacement : &FrameFacts::otherPlacement,
                [this, ownColour] { return computePlacement(ownColour); });
}

double WorldData::keptHeading()
{
    return keep(&FrameFacts::heading, [this] {
        const Placement own = keptPlacement(true);
        const Placement other = keptPlacement(false);
        return pickHeading(own, other);
    });
}

cartesian_t WorldData::keptBallPoint(vector_t seen)
{
    return keep(&FrameFacts::ball, [this, seen] { return localPToGlobalC(seen); });
}

cartesian_t WorldData::keptRobotPoint(AgentSide side, int uid, vector_t seen)
{
    return keep(side == side_TEAMMATE ? &FrameFacts::teammatePoints : &FrameFacts::opponentPoints, uid,
                [this, seen] { return localPToGlobalC(seen); });
}

WorldData::FieldPlayers WorldData::keptFieldPlayers(int me, int first)
{
    return keep(&FrameFacts::fieldPlayers, [this, me, first] { return rankedFieldPlayers(me, first); });
}

// ---------------------------------------------------------------------------
// Update

void WorldData::setConnection(Connection* connection) { pConnection = connection; }

int WorldData::getISleep() { return iSleep; }

bool WorldData::updateAll()
{
    // Polls up to iTries times, sleeping iSleep µs after each miss, and the first datagram
    // received decides the result; with zero tries it returns false without polling. For example,
    // 3 tries at 1000 µs wait about 3 ms before giving up.
    int remaining = iTries;
    while (remaining != 0) {
        if (pConnection->Receive())
            return readDatagram(pConnection->getData());
        // A negative count polls until data comes; it is left as it is rather
        // than counted down past the smallest int.
        if (remaining > 0)
            --remaining;
        // usleep takes an unsigned count, in which a negative sleep would be
        // about 71 minutes: a negative sleep sleeps not at all.
        usleep(iSleep > 0 ? static_cast<useconds_t>(iSleep) : 0);
    }
    std::cout << "updated false" << std::endl;
    return false;
}

bool WorldData::readDatagram(const std::string& text)
{
    // The stream parses the datagram in place through the view. The buffer is detached again
    // before the view goes out of scope, so the stream never keeps a pointer to it.
    TextView view(text);
    mDatagramStream.stream.rdbuf(&view);
    XMLItem root = XMLSerializer::documentToRoot(mDatagramStream.stream);
    mDatagramStream.stream.rdbuf(nullptr);
    // The message is cleared before the read, so a failed read leaves no values from the previous
    // message.
    mXmlWorldData = WorldDataApplication();
    // A datagram that is not well-formed XML is a message that did not read,
    // not an empty world in which the robot would be lost.
    const bool read = root.getItemType() != XML_ERROREOUS && mXmlWorldData.read(root);
    // The facts restart on every datagram, whether it read or not, so no cached value from an
    // earlier message survives.
    mFacts.beginMessage(mXmlWorldData);
    if (read)
        return true;
    std::cout << "Error processing XML data" << std::endl;
    return false;
}

// ---------------------------------------------------------------------------
// Message queries

double WorldData::ax_time() { return mXmlWorldData.mTime; }

std::string WorldData::hyPlayMode() { return mXmlWorldData.mPlayMode; }

bool WorldData::ax_is_game_on()
{
    // Both "play on" and "warn ending" count as the game running.
    return mXmlWorldData.mPlayMode == "play on" || mXmlWorldData.mPlayMode == "warn ending";
}

vector_t WorldData::ax_ball()
{
    if (ax_i_am_lost())
        throw ClientException("World::ax_ball() request on lost agent");
    vector_t ball;
    ball.length = static_cast<double>(mXmlWorldData.mBall.mDist);
    ball.angle = static_cast<double>(mXmlWorldData.mBall.mAngle);
    return ball;
}

// ---------------------------------------------------------------------------
// Flags

// NOLINTNEXTLINE(performance-unnecessary-value-param): the flag query takes its id by value
vector_t WorldData::hyFlag(std::string id) { return mXmlWorldData.getVector(mXmlWorldData.getFlag(id)); }

vector_t WorldData::hyTopLeftPole() { return knownFlag(FlagName::TopLeftPole); }
vector_t WorldData::hyBottomLeftPole() { return knownFlag(FlagName::BottomLeftPole); }
vector_t WorldData::hyTopRightPole() { return knownFlag(FlagName::TopRightPole); }
vector_t WorldData::hyBottomRightPole() { return knownFlag(FlagName::BottomRightPole); }
vector_t WorldData::hyTopLeftCorner() { return knownFlag(FlagName::TopLeftCorner); }
vector_t WorldData::hyBottomLeftCorner() { return knownFlag(FlagName::BottomLeftCorner); }
vector_t WorldData::hyTopRightCorner() { return knownFlag(FlagName::TopRightCorner); }
vector_t WorldData::hyBottomRightCorner() { return knownFlag(FlagName::BottomRightCorner); }
vector_t WorldData::hyTopLeftGoalArea() { return knownFlag(FlagName::TopLeftGoalArea); }
vector_t WorldData::hyBottomLeftGoalArea() { return knownFlag(FlagName::BottomLeftGoalArea); }
vector_t WorldData::hyTopRightGoalArea() { return knownFlag(FlagName::TopRightGoalArea); }
vector_t WorldData::hyBottomRightGoalArea() { return knownFlag(FlagName::BottomRightGoalArea); }
vector_t WorldData::hyTopLeftSmallArea() { return knownFlag(FlagName::TopLeftSmallArea); }
vector_t WorldData::hyBottomLeftSmallArea() { return knownFlag(FlagName::BottomLeftSmallArea); }
vector_t WorldData::hyTopRightSmallArea() { return knownFlag(FlagName::TopRightSmallArea); }
vector_t WorldData::hyBottomRightSmallArea() { return knownFlag(FlagName::BottomRightSmallArea); }
vector_t WorldData::hyTopCenter() { return knownFlag(FlagName::TopCenter); }
vector_t WorldData::hyMiddleField() { return knownFlag(FlagName::MiddleField); }
vector_t WorldData::hyBottomCenter() { return knownFlag(FlagName::BottomCenter); }

// Blue defends the goal of the "right" poles; every other colour the "left" one.
vector_t WorldData::ax_mygoal_pole1()
{
    return mAgentTeam == TEAM_BLUE ? hyBottomRightPole() : hyTopLeftPole();
}
vector_t WorldData::ax_mygoal_pole2()
{
    return mAgentTeam == TEAM_BLUE ? hyTopRightPole() : hyBottomLeftPole();
}
vector_t WorldData::ax_opgoal_pole1()
{
    return mAgentTeam == TEAM_BLUE ? hyBottomLeftPole() : hyTopRightPole();
}
vector_t WorldData::ax_opgoal_pole2()
{
    return mAgentTeam == TEAM_BLUE ? hyTopLeftPole() : hyBottomRightPole();
}

// Blue's own corners are the "right" ones, "bottom" on its -x side; every
// other colour's are the "left" ones, "top" on its -x side.
WorldData::CornerFlags WorldData::cornerFlags(bool ownColour) const
{
    // The fields are ordered ownLeft, ownRight, opponentLeft, opponentRight; for a blue robot, its
    // own left corner is therefore the bottom-right flag.
    static constexpr CornerFlags kBlue{FlagName::BottomRightCorner, FlagName::TopRightCorner,
                                       FlagName::BottomLeftCorner, FlagName::TopLeftCorner};
    static constexpr CornerFlags kOther{FlagName::TopLeftCorner, FlagName::BottomLeftCorner,
                                        FlagName::TopRightCorner, FlagName::BottomRightCorner};
    // Flipping either the colour or the request swaps the tables; for example, a yellow robot
    // asking with ownColour false gets kBlue.
    return (mAgentTeam == TEAM_BLUE) == ownColour ? kBlue : kOther;
}

// All four corner wrappers use the own colour's mapping.
vector_t WorldData::ax_mycorner_flag1() { return knownFlag(cornerFlags(true).ownLeft); }
vector_t WorldData::ax_mycorner_flag2() { return knownFlag(cornerFlags(true).ownRight); }
vector_t WorldData::ax_opcorner_flag1() { return knownFlag(cornerFlags(true).opponentLeft); }
vector_t WorldData::ax_opcorner_flag2() { return knownFlag(cornerFlags(true).opponentRight); }

// ---------------------------------------------------------------------------
// Robots

int WorldData::ax_my_id() { return mFacts.message().me.uid(); }

// The robot is lost exactly when the message does not report it as found.
bool WorldData::ax_i_am_lost() { return !mFacts.message().me.found(); }

vector_t WorldData::ax_me() { return mFacts.message().me.position().position; }

vector_t WorldData::ax_teammate(int uid) { return mFacts.message().teammates.ByUid(uid).position().position; }

vector_t WorldData::ax_opponent(int uid) { return mFacts.message().opponents.ByUid(uid).position().position; }

agentVector WorldData::hy_agent(int uid) { return mFacts.message().foundOthers.ByUid(uid).position(); }

bool WorldData::ax_teammate_is_found(int uid)
{
    // The robot's own id is answered from me rather than from the teammates list.
    if (uid == ax_my_id())
        return mFacts.message().me.found();
    return mFacts.message().teammates.ByUid(uid).found();
}

bool WorldData::ax_opponent_is_found(int uid) { return mFacts.message().opponents.ByUid(uid).found(); }

int WorldData::hy_number_found_teammates()
{
    return static_cast<int>(mFacts.message().foundTeammates.size());
}

int WorldData::hy_number_found_opponents()
{
    return static_cast<int>(mFacts.message().foundOpponents.size());
}

namespace {

std::vector<int> uidsOf(const AgentList& list)
{
    std::vector<int> uids;
    for (const Agent& agent : list)
        uids.push_back(agent.uid());
    return uids;
}

}  // namespace

std::vector<int> WorldData::hy_found_teammates() { return uidsOf(mFacts.message().foundTeammates); }

std::vector<int> WorldData::hy_found_opponents() { return uidsOf(mFacts.message().foundOpponents); }

std::vector<int> WorldData::hy_found_players() { return uidsOf(mFacts.message().foundOthers); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the query takes the nickname by value
int WorldData::hy_teammate_by_nickname(std::string nickname)
{
    return mFacts.message().teammates[nickname].uid();
}

// ---------------------------------------------------------------------------
// Closest robot

int WorldData::ax_closest_teammate_to(vector_t point) { return closestTo(side_TEAMMATE, point); }

int WorldData::ax_closest_opponent_to(vector_t point) { return closestTo(side_OPPONENT, point); }

int WorldData::ax_closest_teammate_to_ball() { return ax_closest_teammate_to(ax_ball()); }

int WorldData::ax_closest_opponent_to_ball() { return ax_closest_opponent_to(ax_ball()); }

int WorldData::ax_closest_teammate_to_opponent(int id) { return ax_closest_teammate_to(ax_opponent(id)); }

int WorldData::ax_closest_opponent_to_teammate(int id) { return ax_closest_opponent_to(ax_teammate(id)); }

int WorldData::ax_closest_teammate_to_teammate(int id) { return ax_closest_teammate_to(ax_teammate(id)); }

int WorldData::ax_closest_opponent_to_opponent(int id) { return ax_closest_opponent_to(ax_opponent(id)); }

vector_t WorldData::ax_closest_player()
{
    if (ax_i_am_lost())
        throw ClientException("World::ax_closest_player() request when agent is lost");
    vector_t me = ax_me();
    int closest = ClosestInList(me, mFacts.message().foundOthers);
    // With no other robot found, the result is the robot's own relative position.
    if (closest == -1)
        return ax_me();
    return mFacts.message().others.ByUid(closest).position().position;
}

int WorldData::ClosestInList(vector_t& point, AgentList& list)
{
    // An empty list gives -1, which callers must check before looking the id up.
    if (list.empty())
        return -1;
    auto distanceTo = [&point](const Agent& agent) {
        return ax_subtract(agent.position().position, point).length;
    };
    const Agent& first = *list.begin();
    int choice = first.uid();
    // Comparisons are made against whole millimetres: with the first agent at 500.7 mm the minimum
    // is 500, so a later agent at 500.4 mm does not replace it, while one at 499.9 mm does. Only a
    // strictly smaller distance replaces, so ties keep the earlier agent.
    int runningMinimum = wholeMm(distanceTo(first));
    for (const Agent& agent : list) {
        double distance = distanceTo(agent);
        if (distance < runningMinimum) {
            choice = agent.uid();
            runningMinimum = wholeMm(distance);
        }
    }
    return choice;
}

// ---------------------------------------------------------------------------
// Field size: each estimate's extremes take in the measured distance on every
// call.

double WorldData::getFieldLength(int which)
{
    // The extremes are function statics, shared by every WorldData and kept for the whole run;
    // this is why each move is counted in gExtremesMoves.
    static bool measured = false;
    static double dMaxDistance = 0;
    static double dMinDistance = 0;
    return runningEstimate(measuredFieldLength(), which, measured, dMaxDistance, dMinDistance);
}

double WorldData::getFieldWidth(int which)
{
    static bool measured = false;
    static double dMaxDistance = 0;
    static double dMinDistance = 0;
    return runningEstimate(measuredFieldWidth(), which, measured, dMaxDistance, dMinDistance);
}

double WorldData::getGoalWidth(int which)
{
    static bool measured = false;
    static double dMaxDistance = 0;
    static double dMinDistance = 0;
    return runningEstimate(measuredGoalWidth(), which, measured, dMaxDistance, dMinDistance);
}

// ---------------------------------------------------------------------------
// Self-localisation and frame transforms

WorldData::Placement WorldData::computePlacement(bool ownColour)
{
    // The global corners use the mean size estimates, with the origin at the field centre and the
    // own goal line at y = -L/2; for example, W = 4000 and L = 6000 put the own-left corner at
    // (-2000, -3000). The relative corner vectors come from this message's flags.
    const CornerFlags flags = cornerFlags(ownColour);
    const double W = getFieldWidth(0);
    const double L = getFieldLength(0);
    Placement placed;
    placed.gmlc = cartesian_t{W / -2, L / -2};
    placed.mlc = knownFlag(flags.ownLeft);
    placed.gmrc = cartesian_t{W / 2, L / -2};
    placed.mrc = knownFlag(flags.ownRight);
    placed.golc = cartesian_t{W / -2, L / 2};
    placed.olc = knownFlag(flags.opponentLeft);
    placed.gorc = cartesian_t{W / 2, L / 2};
    placed.orc = knownFlag(flags.opponentRight);
    placed.position = averageOfFixes(placed);
    return placed;
}

WorldData::Placement WorldData::writeCornerFields(bool ownColour)
{
    // Each call overwrites all eight corner members with the kept placement of the requested
    // colour.
    const Placement placement = keptPlacement(ownColour);
    gmlc = placement.gmlc;
    gmrc = placement.gmrc;
    golc = placement.golc;
    gorc = placement.gorc;
    mlc = placement.mlc;
    mrc = placement.mrc;
    olc = placement.olc;
    orc = placement.orc;
    return placement;
}

void WorldData::calcPosOfFlagsWithOutDe() { writeCornerFields(true); }

void WorldData::calcPosOfFlagsWithOutDe_inv() { writeCornerFields(false); }

// Four fixes, each from three corners; they pair up so that every axis
// averages two independent estimates.
cartesian_t WorldData::averageOfFixes(const Placement& c)
{
    const double mlc = c.mlc.length;
    const double mrc = c.mrc.length;
    const double olc = c.olc.length;
    const double orc = c.orc.length;
    cartesian_t temp1;
    temp1.x = c.golc.x + cornerOffset(olc, orc, std::fabs(c.gorc.x - c.golc.x));
    temp1.y = c.gmlc.y + cornerOffset(mlc, olc, std::fabs(c.gmlc.y - c.golc.y));
    cartesian_t temp2;
    temp2.x = c.gmrc.x - cornerOffset(mrc, mlc, std::fabs(c.gmlc.x - c.gmrc.x));
    temp2.y = c.gorc.y - cornerOffset(orc, mrc, std::fabs(c.gorc.y - c.gmrc.y));
    cartesian_t temp3;
    // For example, a robot at the centre of a 4000 by 6000 field sees mlc = mrc, so the offset is
    // (0 + 4000²) / 8000 = 2000 and x = -2000 + 2000 = 0.
    temp3.x = c.gmlc.x + cornerOffset(mlc, mrc, std::fabs(c.gmrc.x - c.gmlc.x));
    temp3.y = c.golc.y - cornerOffset(olc, mlc, std::fabs(c.golc.y - c.gmlc.y));
    cartesian_t temp4;
    temp4.x = c.gorc.x - cornerOffset(orc, olc, std::fabs(c.golc.x - c.gorc.x));
    temp4.y = c.gmrc.y + cornerOffset(mrc, orc, std::fabs(c.gmrc.y - c.gorc.y));

    cartesian_t position;
    // Each axis averages four estimates, each built from a different pair of corners.
    position.x = (((temp1.x + temp2.x) + temp3.x) + temp4.x) / 4;
    position.y = (((temp1.y + temp2.y) + temp3.y) + temp4.y) / 4;
    return position;
}

// a == 1 selects the own colour, and any other value the other colour; either way the corner
// members are rewritten.
cartesian_t WorldData::getMyGlobalPos(int a) { return writeCornerFields(a == 1).position; }

// The heading that the own-right corner of a placement gives for a robot at
// some y: the corner's bearing below the x axis taken from its relative angle.
double WorldData::headingFromOwnRightCorner(double cornerY, double robotY, vector_t corner)
{
    double b = std::fabs(cornerY - robotY);
    double r = corner.length;
    double A = toDegrees(corner.angle);
    if (A < 0)
        A += 360;
    // For example, b = 3000 and r = 6000 give t = 30°; with A = -20°, wrapped to 340, the heading
    // is 310. A ratio b / r above 1 makes asin return NaN.
    double t = toDegrees(std::asin(b / r));
    double alfa = A - t;
    if (alfa < 0)
        alfa += 360;
    return alfa;
}

double WorldData::pickHeading(const Placement& own, const Placement& other)
{
    const double fromOwnRight = headingFromOwnRightCorner(own.gmrc.y, own.position.y, own.mrc);
    // The other colour's own-right corner is the diagonally opposite one, and
    // its frame is the own one turned half a turn.
    double fromOpposite = headingFromOwnRightCorner(other.gmrc.y, other.position.y, other.mrc);
    // A single wrap is applied: 250 becomes 430 and then 70, while exactly 180 becomes 360 and
    // stays.
    fromOpposite += 180;
    if (fromOpposite > 360)
        fromOpposite -= 360;

    // Close to the own-right corner its bearing is unreliable.
    const cartesian_t P = own.position;
    const cartesian_t corner = own.gmrc;
    // The test is strict: within 100 mm of the corner's global point on both axes, the opposite
    // corner's estimate is used instead.
    if (corner.x - 100 < P.x && P.x < corner.x + 100 && corner.y - 100 < P.y && P.y < corner.y + 100)
        return fromOpposite;
    return fromOwnRight;
}

double WorldData::getMyGlobalDir()
{
    // The corner fields are left with the own colour's mapping.
    writeCornerFields(true);
    // A NaN heading, as asin gives when the measurements disagree, leaves the last good value in
    // MyGlobalDir, which starts at 0.
    const double alfa = keptHeading();
    if (!std::isnan(alfa))
        MyGlobalDir = alfa;
    return MyGlobalDir;
}

cartesian_t WorldData::localPToGlobalC(vector_t v)
{
    const cartesian_t P = getMyGlobalPos(1);
    const double dir = getMyGlobalDir();
    const double rel = toDegrees(v.angle);

    // Each step gives dir - rel modulo 360; only its cosine and sine count.
    double relPositive = rel < 0 ? rel + 360 : rel;
    // The global bearing is dir - rel: with dir = 90, rel = 30 gives 60, and rel = -30 gives 330,
    // then -240, then 120 through the next step; with dir = 10 and rel = 30 the result -20 becomes
    // 340.
    double bearing = dir - relPositive;
    if (bearing <= 0 && rel < 0)
        bearing = dir + std::fabs(rel);
    if (bearing <= 0 && rel > 0)
        bearing = 360 - std::fabs(bearing);
    if (rel == 0)
        bearing = dir;
    if (rel == 180 || rel == -180)
        bearing = dir - 180;

    cartesian_t point;
    // For example, a point 1000 mm away on bearing 60 lies at P + (500, 866).
    point.x = P.x + v.length * std::cos(toRadians(bearing));
    point.y = P.y + v.length * std::sin(toRadians(bearing));
    return point;
}

vector_t WorldData::globalCTolocalP(cartesian_t c)
{
    cartesian_t P = getMyGlobalPos(1);
    double dx = c.x - P.x;
    double dy = c.y - P.y;
    double len = std::sqrt(dx * dx + dy * dy);

    // beta is the global bearing to c in [0, 360): acos gives 0 to 180, and a negative dy mirrors
    // it.
    double beta = toDegrees(std::acos(dx / len));
    if (std::asin(dy / len) < 0)
        beta = 360 - beta;

    double dir = getMyGlobalDir();
    // The inverse of localPToGlobalC, wrapped into [-180, 180]: with dir = 90, a target straight
    // along +x (beta 0) lies at a relative angle of +90.
    double alfa = dir - beta;
    if (alfa > 180)
        alfa -= 360;
    if (alfa < -180)
        alfa += 360;

    vector_t local;
    local.length = len;
    local.angle = toRadians(alfa);
    return local;
}

// The ball point is kept once per frame; like ax_ball, it throws while the robot is lost.
cartesian_t WorldData::getGlobalPosOfBall() { return keptBallPoint(ax_ball()); }

cartesian_t WorldData::getGlobalPosOfTeammate(int uid)
{
    return keptRobotPoint(side_TEAMMATE, uid, ax_teammate(uid));
}

cartesian_t WorldData::getGlobalPosOfOpp(int uid)
{
    return keptRobotPoint(side_OPPONENT, uid, ax_opponent(uid));
}

// ---------------------------------------------------------------------------
// Regions and formation

int WorldData::getIdOfRegion(cartesian_t obj)
{
    double W = getFieldWidth(0);
    double L = getFieldLength(0);
    // For example, with W = 4000 and L = 6000 the point (500, -1200) lies in column 3 (400 to
    // 1200) and row 1 (-2000 to -1000), so its id is 8; a point off the field gives -1.
    for (int id = 0; id < kRegions; ++id) {
        int row = id / 5;
        int column = id % 5;
        // Closed on every side: a shared bound goes to the lower id.
        if (obj.x >= W * kColumnFrom[column] / 10 && obj.x <= W * kColumnTo[column] / 10 &&
            obj.y >= L * kRowFrom[row] / 6 && obj.y <= L * kRowTo[row] / 6)
            return id;
    }
    return -1;
}

cartesian_t WorldData::getCenterOfRegion(int i)
{
    // Out-of-range ids, including -1, give the field centre.
    if (i < 0 || i >= kRegions)
        return cartesian_t{0, 0};
    double W = getFieldWidth(0);
    double L = getFieldLength(0);
    int row = i / 5;
    int column = i % 5;
    cartesian_t centre;
    // For example, with W = 4000 and L = 6000, region 8 has its centre at (800, -1500).
    centre.x = (W * kColumnFrom[column] / 10 + W * kColumnTo[column] / 10) / 2;
    centre.y = (L * kRowFrom[row] / 6 + L * kRowTo[row] / 6) / 2;
    return centre;
}

cartesian_t WorldData::homePosition(int role, const HomeSpot (&fieldPlayers)[4])
{
    if (role < 0 || role > 4)
        return cartesian_t{0, 0};
    double L = getFieldLength(0);
    if (role == 0)
        return cartesian_t{0, -(L / 2 - 10)};  // just in front of the own goal's middle
    const HomeSpot& spot = fieldPlayers[role - 1];
    cartesian_t a = getCenterOfRegion(spot.regionA);
    cartesian_t b = getCenterOfRegion(spot.regionB);
    cartesian_t home;
    home.x = (a.x + b.x) / 2;
    // The y shift adds fixed millimetres and a share of the length; for example, L = 6000 with
    // yShiftTwentyFourths = 2 adds 500 mm.
    home.y = (a.y + b.y) / 2 + spot.yShiftMm + L * spot.yShiftTwentyFourths / 24;
    return home;
}

cartesian_t WorldData::strategicPosition(int role, const float (&atrx)[5], const float (&atry)[5])
{
    cartesian_t ball = getGlobalPosOfBall();
    cartesian_t home = getMyHomePos(role);
    if (role < 0 || role > 4)
        return home;
    cartesian_t position;
    // Attraction factors move the spot from home toward the ball: 0 stays home and 1 goes to the
    // ball. For example, atrx = 0.5 with home x = 1000 and ball x = 0 gives 500.
    position.x = home.x + atrx[role] * (ball.x - home.x);
    position.y = home.y + atry[role] * (ball.y - home.y);
    return position;
}

// ---------------------------------------------------------------------------
// Closest teammate and pass point

WorldData::FieldPlayers WorldData::rankedFieldPlayers(int me, int first)
{
    // The robots are looked up in slot order.
    FieldPlayers players;
    for (int k = 0; k < 4; ++k) {
        // The slots hold uids first + 1 to first + 4; the robot itself uses its own global
        // position, and a robot that is not found is set far away at (9999, 9999).
        const int uid = first + k + 1;
        if (ax_teammate_is_found(uid) && uid == me)
            players.c[k] = getMyGlobalPos(1);
        else if (ax_teammate_is_found(uid))
            players.c[k] = getGlobalPosOfTeammate(uid);
        else
            players.c[k] = cartesian_t{9999, 9999};
    }
    return players;
}

int WorldData::getClosestTeammateTo(cartesian_t cc, int n)
{
    // Unless the whole team is seen, the robot takes itself for the closest.
    if (hy_number_found_teammates() != 4 || n < 1 || n > 4)
        return ax_my_id();

    const int me = ax_my_id();
    // Field players are ids 1 to 4 or 6 to 9; the goalkeeper, 0 or 5, is left out.
    const int first = me < 5 ? 0 : 5;
    // The list is kept once per frame without me or first as a key; both follow from the id in the
    // same message.
    const FieldPlayers players = keptFieldPlayers(me, first);
    agent1 slots[5];  // slots 1 to 4: the field players, goalkeeper excluded
    for (int k = 1; k <= 4; ++k) {
        slots[k].id = first + k;
        slots[k].c = players.c[k - 1];
    }
    for (int k = 1; k <= 4; ++k)
        slots[k].distToPoint = getDistanceBetween(cc, slots[k].c);
    // After pass i, slot i holds a smallest distance among slots i to 4, so slot n is the n-th
    // closest.
    for (int i = 1; i <= 4; ++i) {
        for (int j = 4; j > i; --j) {
            if (slots[j].distToPoint < slots[i].distToPoint) {
                agent1 held = slots[i];
                slots[i] = slots[j];
                slots[j] = held;
            }
        }
    }
    return slots[n].id;
}

cartesian_t WorldData::passPoint(double inf1, double inf2, bool wingsAvoidStraightAhead)
{
    // The target is the centre of the opponent goal, 2 mm beyond its line.
    cartesian_t cCenterOfOppGoal{0, getFieldLength(0) / 2 + 2};
    const int i = getIdOfRegion(getMyGlobalPos(1));

    // The three regions of the next row ahead by plain id arithmetic.
    region candidates[3];
    for (int k = 0; k < 3; ++k) {
        // The candidates are ids i + 4 to i + 6, around the region straight ahead; for example, i
        // = 7 (row 1, column 2) gives 11, 12 and 13.
        int id = i + 4 + k;
        candidates[k].ID = (id < 0 || id >= kRegions) ? -1 : id;
        candidates[k].teammate1 = 1000;
        candidates[k].teammate2 = 1000;
        candidates[k].value = 0;
    }
    // Even with two or three teammates found, getClosestTeammateTo returns the robot's own id, so
    // both distances below are then measured from the robot itself.
    if (hy_number_found_teammates() < 2)
        return cCenterOfOppGoal;

    const int me = ax_my_id();
    auto distanceOf = [this, me](int uid, cartesian_t centre) {
        cartesian_t position = uid == me ? getMyGlobalPos(1) : getGlobalPosOfTeammate(uid);
        return getDistanceBetween(position, centre);
    };
    for (region& candidate : candidates) {
        if (candidate.ID == -1)
            continue;
        cartesian_t centre = getCenterOfRegion(candidate.ID);
        int closest = getClosestTeammateTo(centre, 1);
        if (ax_teammate_is_found(closest))
            candidate.teammate1 = distanceOf(closest, centre);
        int second = getClosestTeammateTo(centre, 2);
        if (ax_teammate_is_found(second))
            candidate.teammate2 = distanceOf(second, centre);
    }
    for (region& candidate : candidates)
        candidate.value = candidate.teammate1 * inf1 + candidate.teammate2 * inf2;
    for (int a = 0; a < 3; ++a) {
        for (int b = a + 1; b < 3; ++b) {
            if (candidates[a].value > candidates[b].value) {
                region held = candidates[a];
                candidates[a] = candidates[b];
                candidates[b] = held;
            }
        }
    }

    const int role = me % 5;
    // Roles 1 and 2, when asked, pass over the region straight ahead (i + 5) if it scores best and
    // take the runner-up.
    if (wingsAvoidStraightAhead && (role == 1 || role == 2) && candidates[0].ID == i + 5)
        return getCenterOfRegion(candidates[1].ID);
    return getCenterOfRegion(candidates[0].ID);
}

// ---------------------------------------------------------------------------
// Stuck detection

bool WorldData::isMeStopped()
{
    // The statics are set on the first call and shared by every WorldData; the count holds
    // consecutive calls in which the robot moved less than 1.5 mm.
    static cartesian_t cMyOldPos = getMyGlobalPos(1);
    static int cycle = 0;

    cartesian_t position = getMyGlobalPos(1);
    if (getDistanceBetween(cMyOldPos, position) < 1.5) {
        // The count saturates at INT_MAX rather than overflowing.
        if (cycle < INT_MAX)
            ++cycle;
    } else {
        cycle = 0;
    }

    // After more than 100 still calls, the robot reports itself stuck when it is off the field, or
    // when it has role 3 and a found teammate or opponent lies within 45 mm.
    if (cycle > 100) {
        const bool roleThree = ax_my_id() % 5 == 3;
        if (hy_number_found_teammates() > 0) {
            int iClosestTeammate = ax_closest_teammate_to(ax_me());
            if (ax_teammate_is_found(iClosestTeammate) &&
                getDistanceBetween(getGlobalPosOfTeammate(iClosestTeammate), getMyGlobalPos(1)) < 45 &&
                roleThree)
                return true;
        }
        if (hy_number_found_opponents() > 0) {
            int iClosestOpponent = ax_closest_opponent_to(ax_me());
            if (ax_opponent_is_found(iClosestOpponent) &&
                getDistanceBetween(getGlobalPosOfOpp(iClosestOpponent), getMyGlobalPos(1)) < 45 && roleThree)
                return true;
        }
        if (offField(position, getFieldWidth(0), getFieldLength(0)))
            return true;
    }
    // The old position is refreshed only on a false answer, so after a true one the next call
    // still measures from the older point.
    cMyOldPos = getMyGlobalPos(1);
    return false;
}

bool WorldData::isBotStopped(int id)
{
    if (!(hy_number_found_teammates() > 0))
        return false;
    if (id == ax_my_id() || !ax_teammate_is_found(id))
        return false;

    // One old position and one count serve every id, and both are set from the first id asked.
    static cartesian_t cOldPos = getGlobalPosOfTeammate(id);
    static int cycle = 0;

    cartesian_t position = getGlobalPosOfTeammate(id);
    if (getDistanceBetween(cOldPos, position) < 5) {
        if (cycle < INT_MAX)
            ++cycle;
    } else {
        cycle = 0;
    }

    // More than 70 calls with under 5 mm of movement, followed by a neighbour within 45 mm or a
    // position off the field, count as stuck.
    if (cycle > 70) {
        if (hy_number_found_teammates() > 0) {
            int iClosestTeammate = getClosestTeammateTo(position, 1);
            if (ax_teammate_is_found(iClosestTeammate)) {
                cartesian_t closest = iClosestTeammate == ax_my_id()
                                          ? getMyGlobalPos(1)
                                          : getGlobalPosOfTeammate(iClosestTeammate);
                if (getDistanceBetween(closest, getGlobalPosOfTeammate(id)) < 45)
                    return true;
            }
        }
        if (hy_number_found_opponents() > 0) {
            int iClosestOpponent = ax_closest_opponent_to(ax_teammate(id));
            if (ax_opponent_is_found(iClosestOpponent) &&
                getDistanceBetween(getGlobalPosOfOpp(iClosestOpponent), position) < 45)
                return true;
        }
        if (offField(position, getFieldWidth(0), getFieldLength(0)))
            return true;
    }
    cOldPos = getGlobalPosOfTeammate(id);
    return false;
}

// ---------------------------------------------------------------------------
// Shooting and ball prediction

cartesian_t WorldData::shootPoint(bool traceBranch)
{
    const int goalie_depth = 5;
    bool left = true;
    bool right = true;
    bool middle = true;
    // An id above 4 puts the opponents at 0 to 4; otherwise they are 5 to 9.
    const int OppIds = ax_my_id() > 4 ? 0 : 5;
    const double L = getFieldLength(0);
    const double GW = getGoalWidth(0);
    cartesian_t aim{0, L / 2 + goalie_depth};
    const cartesian_t me = getMyGlobalPos(1);

    // Without the whole opponent team in sight, aim at the own side of the goal.
    if (me.x > 15)
        left = false;
    else if (me.x < -15)
        right = false;
    else {
        left = false;
        right = false;
    }

    // When all five opponents are seen, each lane is cleared again and closed only by an opponent
    // farther up the field than the robot: the right lane is 15 < x < GW/2, the left lane -GW/2 <
    // x < -15, and the middle |x| ≤ 15.
    if (hy_number_found_opponents() == 5) {
        left = true;
        right = true;
        middle = true;
        for (int u = OppIds; u <= OppIds + 4; ++u) {
            if (!ax_opponent_is_found(u))
                continue;
            cartesian_t op = getGlobalPosOfOpp(u);
            const bool ahead = op.y > me.y;
            if (15 < op.x && op.x < GW / 2 && ahead)
                right = false;
            else if (-GW / 2 < op.x && op.x < -15 && ahead)
                left = false;
            if (-15 <= op.x && op.x <= 15 && -GW / 2 < op.x && op.x < GW / 2 && ahead)
                middle = false;
        }
    }

    auto trace = [traceBranch](const char* branch) {
        if (traceBranch)
            std::cout << branch << std::endl;
    };
    if (right && left && !middle) {
        trace("right && left && !middle");
        // For example, with GW = 1000 a side aim lies at x = ±222.2.
        if (me.x > 15)
            aim.x = GW / 4.5;
        else if (me.x < -15)
            aim.x = -GW / 4.5;
        else
            aim.x = 0;
    } else if (right && left && middle) {
        trace("right && left && middle");
        aim.x = 0;
    } else if (right) {
        trace("right");
        aim.x = GW / 4.5;
    } else if (left) {
        trace("left");
        aim.x = -GW / 4.5;
    } else {
        trace("else");
        aim.x = 0;
    }
    return aim;
}

int WorldData::shoot_area()
{
    double A = getBetweenAngles(ax_opgoal_pole1(), ax_opgoal_pole2());
    double L = getFieldLength(0);
    // Y works out to L/4; for example, 1500 for L = 6000.
    double Y = L / 2 + L / (-4);
    double y = getMyGlobalPos(1).y;
    // The result is 1 beyond Y when the opponent posts span at least 25°, -1 beyond Y when they
    // span less, and 0 otherwise.
    if (A >= 25 && y > Y)
        return 1;
    if (y > Y)
        return -1;
    return 0;
}

double WorldData::getBetweenAngles(vector_t vector_1, vector_t vector_2)
{
    double a = toDegrees(vector_1.angle);
    double b = toDegrees(vector_2.angle);
    // Both behind the robot, on either side: measured through the back.
    if (std::fabs(a) >= 90 && std::fabs(b) >= 90 && ((a > 0 && b < 0) || (a < 0 && b > 0)))
        return 360 - (std::fabs(a) + std::fabs(b));
    if ((a >= 0 && b >= 0) || (a <= 0 && b <= 0))
        return std::fabs(a - b);
    if ((a <= 0 && b >= 0) || (a >= 0 && b <= 0))
        return std::fabs(a) + std::fabs(b);
    // This is reached only when an angle is NaN, since NaN fails every comparison above.
    return 0;
}

bool WorldData::oppThreatensBall(bool traceTests)
{
    const int OppIds = ax_my_id() > 4 ? 0 : 5;
    // The check applies only while the ball is within 50 mm of the robot and at least one opponent
    // is found.
    if (!(ax_ball().length < 50) || !(hy_number_found_opponents() > 0))
        return false;
    for (int u = OppIds; u <= OppIds + 4; ++u) {
        if (!ax_opponent_is_found(u))
            continue;
        double d = getDistanceBetween(getGlobalPosOfOpp(u), getGlobalPosOfBall());
        double relative = toDegrees(ax_opponent(u).angle);
        // A close opponent that is not behind the robot.
        if (d < 150 && relative >= -135 && relative <= 135) {
            if (traceTests)
                std::cout << "pass 1\n";
            return true;
        }
        if (traceTests)
            std::cout << "getMyGlobalDirection= " << getMyGlobalDir() << std::endl;
        // A very close opponent while the robot faces its own half.
        if (d < 100) {
            double heading = getMyGlobalDir();
            if (heading > 180 && heading < 360) {
                if (traceTests)
                    std::cout << "pass 2\n";
                return true;
            }
        }
    }
    return false;
}

cartesian_t WorldData::getOriginalPredictionPoint(cartesian_t cPreBall, cartesian_t cCurBall,
                                                  double dPreCycle, double dCurCycle)
{
    double dt = dCurCycle - dPreCycle;
    double vy = (cCurBall.y - cPreBall.y) / dt;
    double vx = (cCurBall.x - cPreBall.x) / dt;
    double speed = std::sqrt(vy * vy + vx * vx);         // mm per time unit
    // The stop distance grows linearly with speed. For example, a ball moving from (0, 0) to (30,
    // 40) in one time unit has speed 50, covers 102.98 mm along (0.6, 0.8), and stops at about
    // (91.79, 122.39).
    double dCoveredDistance = 0.16003 * speed + 94.983;  // mm
    double ux = 0;
    double uy = 0;
    // A still ball gives a zero direction, so the predicted stop is the current ball point.
    if (speed != 0) {
        ux = vx / speed;
        uy = vy / speed;
    }
    cartesian_t stop;
    stop.x = cCurBall.x + ux * dCoveredDistance;
    stop.y = cCurBall.y + uy * dCoveredDistance;
    return stop;
}
