#include "WorldData.h"

#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <iostream>
#include <istream>
#include <streambuf>
#include <string>

#include "ClientException.h"
#include "Connection.h"
#include "XMLSerializer.h"

namespace {

// A stream buffer that reads a text where it lies, without a copy of it. It
// only reads: nothing is ever written through the pointers it is given.
class TextView : public std::streambuf {
public:
    explicit TextView(const std::string& text)
    {
        char* const start = const_cast<char*>(text.data());
        setg(start, start, start + text.size());
    }
};

const double kPi = 3.141592653589793;

double toDegrees(double radians) { return radians * 180 / kPi; }

double toRadians(double degrees) { return degrees * kPi / 180; }

// A distance (mm, never negative) truncated toward zero. One that does not fit
// an int, or is not a number, stands at INT_MAX, so that the conversion is
// always defined and any measurable distance still displaces it.
int wholeMm(double distance)
{
    if (!(distance < static_cast<double>(INT_MAX)))
        return INT_MAX;
    return static_cast<int>(distance);
}

// One measurement of a field size whose extremes last the whole run and start
// from the first measurement; which = 0 gives their mean, 1 the largest, any
// other value the smallest.
double runningEstimate(double distance, int which, bool& measured, double& dMaxDistance, double& dMinDistance)
{
    if (!measured) {
        dMaxDistance = distance;
        dMinDistance = distance;
        measured = true;
    }
    if (distance > dMaxDistance)
        dMaxDistance = distance;
    if (distance < dMinDistance)
        dMinDistance = distance;
    if (which == 0)
        return (dMaxDistance + dMinDistance) / 2;
    if (which == 1)
        return dMaxDistance;
    return dMinDistance;
}

// Offset along one axis from the first of two corners p and q mm away from the
// robot and d mm apart on that axis.
double cornerOffset(double p, double q, double d) { return (p * p - q * q + d * d) / (2 * d); }

// Works out a value of the held message on its first use, out of line: that
// keeps the test of every later use small enough to be inlined where it is
// made (one corner placement asks for the field size eight times).
template <typename Slot, typename Compute>
__attribute__((noinline)) void workOut(Slot& slot, unsigned long long message, Compute compute)
{
    slot.value = compute();
    slot.message = message;
}

// Fills the list of slot for the message with the agents of from for which
// (agent.*getter)() == value, in the room the list kept from earlier messages.
// Out of line, like workOut, so that the test of every later use stays small.
template <typename Slot, typename Key>
__attribute__((noinline)) void refill(Slot& slot, unsigned long long message, const AgentList& from,
                                      Key value, Key (Agent::*getter)() const)
{
    slot.value.fillWith(from, value, getter);
    slot.message = message;
}

// The result kept for inputs with the very same bits, else the one that
// compute works out from them, kept in its place. Bits rather than values:
// -0.0 and 0.0 differ and a NaN matches only itself, so that the kept result
// is always what computing again would give.
template <typename Kept, typename Inputs, typename Compute>
auto keptOrComputed(Kept& kept, const Inputs& inputs, Compute compute)
{
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is compared
    if (!kept.kept || std::memcmp(&kept.inputs, &inputs, sizeof inputs) != 0) {
        kept.result = compute(inputs);
        kept.inputs = inputs;
        kept.kept = true;
    }
    return kept.result;
}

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
const int kColumnTo[5] = {-3, -1, 1, 3, 5};
const int kRowFrom[6] = {-3, -2, -1, 0, 1, 2};
const int kRowTo[6] = {-2, -1, 0, 1, 2, 3};
const int kRegions = 30;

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
      gmrc{0, 0}, golc{0, 0}, gorc{0, 0}, mlc{0, 0}, mrc{0, 0}, olc{0, 0}, orc{0, 0}, MyGlobalDir(0),
      mMessageNumber(1)
{
}

WorldData::~WorldData() = default;

template <typename Value, typename Compute>
Value& WorldData::ofMessage(OfMessage<Value>& slot, Compute compute)
{
    if (slot.message != mMessageNumber)
        workOut(slot, mMessageNumber, compute);
    return slot.value;
}

// ---------------------------------------------------------------------------
// Update

void WorldData::setConnection(Connection* connection) { pConnection = connection; }

int WorldData::getISleep() { return iSleep; }

bool WorldData::updateAll()
{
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
    // One stream for each thread, made once rather than for every message:
    // making a stream takes a copy of the global locale.
    thread_local std::istream stream(nullptr);
    TextView view(text);
    stream.rdbuf(&view);
    XMLItem root = XMLSerializer::documentToRoot(stream);
    stream.rdbuf(nullptr);
    // Whatever was worked out for the previous message holds no longer. Its
    // lists are emptied rather than dropped, so that the next message fills
    // the room they have.
    ++mMessageNumber;
    std::vector<Flag> flags = std::move(mXmlWorldData.mFlags);
    AgentList others = std::move(mXmlWorldData.mOthers);
    mXmlWorldData = WorldDataApplication();
    flags.clear();
    others.clear();
    mXmlWorldData.mFlags = std::move(flags);
    mXmlWorldData.mOthers = std::move(others);
    // A datagram that is not well-formed XML is a message that did not read,
    // not an empty world in which the robot would be lost.
    if (root.getItemType() != XML_ERROREOUS && mXmlWorldData.read(root))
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

vector_t WorldData::hyFlag(std::string id) { return mXmlWorldData.getVector(mXmlWorldData.getFlag(id)); }

vector_t WorldData::knownFlag(FlagName name)
{
    static_assert(sizeof kFlagIds / sizeof kFlagIds[0] == static_cast<std::size_t>(FlagName::Count),
                  "an id for every flag name");
    const std::string& id = kFlagIds[static_cast<int>(name)];
    return ofMessage(mFlagVectors[static_cast<int>(name)],
                     [this, &id] { return mXmlWorldData.getVector(mXmlWorldData.getFlag(id)); });
}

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
vector_t WorldData::ax_mycorner_flag1()
{
    return mAgentTeam == TEAM_BLUE ? hyBottomRightCorner() : hyTopLeftCorner();
}
vector_t WorldData::ax_mycorner_flag2()
{
    return mAgentTeam == TEAM_BLUE ? hyTopRightCorner() : hyBottomLeftCorner();
}
vector_t WorldData::ax_opcorner_flag1()
{
    return mAgentTeam == TEAM_BLUE ? hyBottomLeftCorner() : hyTopRightCorner();
}
vector_t WorldData::ax_opcorner_flag2()
{
    return mAgentTeam == TEAM_BLUE ? hyTopLeftCorner() : hyBottomRightCorner();
}

// ---------------------------------------------------------------------------
// Robots

AgentList& WorldData::teammates()
{
    if (mTeammates.message != mMessageNumber)
        refill(mTeammates, mMessageNumber, mXmlWorldData.mOthers, side_TEAMMATE, &Agent::side);
    return mTeammates.value;
}

AgentList& WorldData::opponents()
{
    if (mOpponents.message != mMessageNumber)
        refill(mOpponents, mMessageNumber, mXmlWorldData.mOthers, side_OPPONENT, &Agent::side);
    return mOpponents.value;
}

AgentList& WorldData::foundTeammates()
{
    if (mFoundTeammates.message != mMessageNumber)
        refill(mFoundTeammates, mMessageNumber, teammates(), true, &Agent::found);
    return mFoundTeammates.value;
}

AgentList& WorldData::foundOpponents()
{
    if (mFoundOpponents.message != mMessageNumber)
        refill(mFoundOpponents, mMessageNumber, opponents(), true, &Agent::found);
    return mFoundOpponents.value;
}

// The own entry is read in place rather than copied out by Me().

int WorldData::ax_my_id() { return mXmlWorldData.mMe.uid(); }

bool WorldData::ax_i_am_lost() { return !mXmlWorldData.mMe.found(); }

vector_t WorldData::ax_me() { return mXmlWorldData.mMe.position().position; }

vector_t WorldData::ax_teammate(int uid) { return teammates().ByUid(uid).position().position; }

vector_t WorldData::ax_opponent(int uid) { return opponents().ByUid(uid).position().position; }

agentVector WorldData::hy_agent(int uid) { return mXmlWorldData.All().WithFound(true).ByUid(uid).position(); }

bool WorldData::ax_teammate_is_found(int uid)
{
    if (uid == ax_my_id())
        return mXmlWorldData.mMe.found();
    return teammates().ByUid(uid).found();
}

bool WorldData::ax_opponent_is_found(int uid) { return opponents().ByUid(uid).found(); }

int WorldData::hy_number_found_teammates() { return static_cast<int>(foundTeammates().size()); }

int WorldData::hy_number_found_opponents() { return static_cast<int>(foundOpponents().size()); }

namespace {

std::vector<int> uidsOf(const AgentList& list)
{
    std::vector<int> uids;
    for (const Agent& agent : list)
        uids.push_back(agent.uid());
    return uids;
}

}  // namespace

std::vector<int> WorldData::hy_found_teammates() { return uidsOf(foundTeammates()); }

std::vector<int> WorldData::hy_found_opponents() { return uidsOf(foundOpponents()); }

std::vector<int> WorldData::hy_found_players() { return uidsOf(mXmlWorldData.All().WithFound(true)); }

int WorldData::hy_teammate_by_nickname(std::string nickname) { return teammates()[nickname].uid(); }

// ---------------------------------------------------------------------------
// Closest robot

// The found robots of a side are those of the held message, so the closest of
// them depends on nothing but the message and the point.

int WorldData::ax_closest_teammate_to(vector_t point)
{
    return keptOrComputed(mClosestTeammate, Sought{mMessageNumber, point}, [this](const Sought& sought) {
        vector_t from = sought.point;
        return ClosestInList(from, foundTeammates());
    });
}

int WorldData::ax_closest_opponent_to(vector_t point)
{
    return keptOrComputed(mClosestOpponent, Sought{mMessageNumber, point}, [this](const Sought& sought) {
        vector_t from = sought.point;
        return ClosestInList(from, foundOpponents());
    });
}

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
    AgentList candidates = mXmlWorldData.All().WithFound(true);
    int closest = ClosestInList(me, candidates);
    if (closest == -1)
        return ax_me();
    return mXmlWorldData.All().ByUid(closest).position().position;
}

int WorldData::ClosestInList(vector_t& point, AgentList& list)
{
    if (list.empty())
        return -1;
    auto distanceTo = [&point](const Agent& agent) {
        return ax_subtract(agent.position().position, point).length;
    };
    const Agent& first = *list.begin();
    int choice = first.uid();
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
// Field size: each estimate measures the distance between two flags once per
// message, and its extremes take that distance in on every call.

double WorldData::getFieldLength(int which)
{
    static bool measured = false;
    static double dMaxDistance = 0;
    static double dMinDistance = 0;
    double distance =
        ofMessage(mFieldLength, [this] { return getDistanceBetween(hyTopRightCorner(), hyTopLeftCorner()); });
    return runningEstimate(distance, which, measured, dMaxDistance, dMinDistance);
}

double WorldData::getFieldWidth(int which)
{
    static bool measured = false;
    static double dMaxDistance = 0;
    static double dMinDistance = 0;
    double distance = ofMessage(
        mFieldWidth, [this] { return getDistanceBetween(hyBottomLeftCorner(), hyTopLeftCorner()); });
    return runningEstimate(distance, which, measured, dMaxDistance, dMinDistance);
}

double WorldData::getGoalWidth(int which)
{
    static bool measured = false;
    static double dMaxDistance = 0;
    static double dMinDistance = 0;
    double distance =
        ofMessage(mGoalWidth, [this] { return getDistanceBetween(ax_mygoal_pole2(), ax_mygoal_pole1()); });
    return runningEstimate(distance, which, measured, dMaxDistance, dMinDistance);
}

// ---------------------------------------------------------------------------
// Self-localisation and frame transforms

void WorldData::placeCorners(bool blueMapping)
{
    // Own-left, own-right, opponent-left, opponent-right.
    static const FlagName kBlue[4] = {FlagName::BottomRightCorner, FlagName::TopRightCorner,
                                      FlagName::BottomLeftCorner, FlagName::TopLeftCorner};
    static const FlagName kOther[4] = {FlagName::TopLeftCorner, FlagName::BottomLeftCorner,
                                       FlagName::TopRightCorner, FlagName::BottomRightCorner};
    const FlagName* flags = blueMapping ? kBlue : kOther;

    // Each size is asked for once: asked again, it would take in the same
    // measurement of this message, which moves neither extreme, and give the
    // same estimate. A missing flag still throws where it did.
    const double W = getFieldWidth(0);
    gmlc.x = W / -2;
    const double L = getFieldLength(0);
    // The values below depend on nothing but the message, the mapping and
    // the two estimates: after a placement of the same, they stand already.
    const Placement placement{mMessageNumber, blueMapping, W, L};
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are what is compared
    if (mLastPlacement.has_value() && std::memcmp(&*mLastPlacement, &placement, sizeof placement) == 0)
        return;
    mLastPlacement.reset();
    gmlc.y = L / -2;
    mlc = knownFlag(flags[0]);
    gmrc.x = W / 2;
    gmrc.y = L / -2;
    mrc = knownFlag(flags[1]);
    golc.x = W / -2;
    golc.y = L / 2;
    olc = knownFlag(flags[2]);
    gorc.x = W / 2;
    gorc.y = L / 2;
    orc = knownFlag(flags[3]);
    mLastPlacement = placement;
}

void WorldData::calcPosOfFlagsWithOutDe() { placeCorners(mAgentTeam == TEAM_BLUE); }

void WorldData::calcPosOfFlagsWithOutDe_inv() { placeCorners(mAgentTeam != TEAM_BLUE); }

// Four fixes, each from three corners; they pair up so that every axis
// averages two independent estimates.
cartesian_t WorldData::averageOfFixes(const CornerDistances& c)
{
    cartesian_t temp1;
    temp1.x = c.golc.x + cornerOffset(c.olc, c.orc, std::fabs(c.gorc.x - c.golc.x));
    temp1.y = c.gmlc.y + cornerOffset(c.mlc, c.olc, std::fabs(c.gmlc.y - c.golc.y));
    cartesian_t temp2;
    temp2.x = c.gmrc.x - cornerOffset(c.mrc, c.mlc, std::fabs(c.gmlc.x - c.gmrc.x));
    temp2.y = c.gorc.y - cornerOffset(c.orc, c.mrc, std::fabs(c.gorc.y - c.gmrc.y));
    cartesian_t temp3;
    temp3.x = c.gmlc.x + cornerOffset(c.mlc, c.mrc, std::fabs(c.gmrc.x - c.gmlc.x));
    temp3.y = c.golc.y - cornerOffset(c.olc, c.mlc, std::fabs(c.golc.y - c.gmlc.y));
    cartesian_t temp4;
    temp4.x = c.gorc.x - cornerOffset(c.orc, c.olc, std::fabs(c.golc.x - c.gorc.x));
    temp4.y = c.gmrc.y + cornerOffset(c.mrc, c.orc, std::fabs(c.gmrc.y - c.gorc.y));

    cartesian_t position;
    position.x = (((temp1.x + temp2.x) + temp3.x) + temp4.x) / 4;
    position.y = (((temp1.y + temp2.y) + temp3.y) + temp4.y) / 4;
    return position;
}

cartesian_t WorldData::getMyGlobalPos(int a)
{
    if (a == 1)
        calcPosOfFlagsWithOutDe();
    else
        calcPosOfFlagsWithOutDe_inv();
    const CornerDistances corners{gmlc, gmrc, golc, gorc, mlc.length, mrc.length, olc.length, orc.length};
    return keptOrComputed(mPositions[a == 1 ? 0 : 1], corners, averageOfFixes);
}

// The heading that the own-right corner of a placement gives for a robot at
// some y: the corner's bearing below the x axis taken from its relative angle.
double WorldData::headingFromOwnRightCorner(const CornerBearing& bearing)
{
    double b = std::fabs(bearing.cornerY - bearing.robotY);
    double r = bearing.corner.length;
    double A = toDegrees(bearing.corner.angle);
    if (A < 0)
        A += 360;
    double t = toDegrees(std::asin(b / r));
    double alfa = A - t;
    if (alfa < 0)
        alfa += 360;
    return alfa;
}

double WorldData::getMyGlobalDir()
{
    cartesian_t P = getMyGlobalPos(1);
    // The heading picked depends on nothing but the own colour's placement,
    // which stands now, and the other colour's one with the same field size:
    // asked again in this message, a size takes in the same measurement,
    // which moves neither extreme. After a pick for the very same placement,
    // the rest would give that pick again and change nothing: the corners end
    // in the placement they hold already, and both mappings read the same
    // four flags, all found this message. The key is a copy: working the pick
    // out places the corners anew.
    const Placement placement = *mLastPlacement;
    double alfa = keptOrComputed(mHeadingPick, placement, [this, &P](const Placement&) {
        double fromOwnRight =
            keptOrComputed(mHeadings[0], CornerBearing{gmrc.y, P.y, mrc}, headingFromOwnRightCorner);

        // The same from the diagonally opposite corner, in the other colour's
        // frame, turned back half a turn.
        cartesian_t Q = getMyGlobalPos(0);
        double alfa2 =
            keptOrComputed(mHeadings[1], CornerBearing{gmrc.y, Q.y, mrc}, headingFromOwnRightCorner);
        alfa2 += 180;
        if (alfa2 > 360)
            alfa2 -= 360;

        P = getMyGlobalPos(1);
        // Close to the own-right corner its bearing is unreliable.
        if (gmrc.x - 100 < P.x && P.x < gmrc.x + 100 && gmrc.y - 100 < P.y && P.y < gmrc.y + 100)
            return alfa2;
        return fromOwnRight;
    });
    if (!std::isnan(alfa))
        MyGlobalDir = alfa;
    return MyGlobalDir;
}

// The point seen at sight.seen by a robot at sight.from with heading
// sight.heading (degrees).
cartesian_t WorldData::pointSeenFrom(const Sighting& sight)
{
    const double dir = sight.heading;
    const double rel = toDegrees(sight.seen.angle);

    // Each step gives dir - rel modulo 360; only its cosine and sine count.
    double relPositive = rel < 0 ? rel + 360 : rel;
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
    point.x = sight.from.x + sight.seen.length * std::cos(toRadians(bearing));
    point.y = sight.from.y + sight.seen.length * std::sin(toRadians(bearing));
    return point;
}

// A mix of the bits of the vector's length and angle, so that the few
// vectors of one pass seldom share a slot.
std::size_t WorldData::sightingSlot(vector_t v)
{
    std::uint64_t length;
    std::uint64_t angle;
    std::memcpy(&length, &v.length, sizeof length);
    std::memcpy(&angle, &v.angle, sizeof angle);
    const std::uint64_t mixed = (length ^ (angle * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
    return static_cast<std::size_t>(mixed >> 32) % kSightingSlots;
}

cartesian_t WorldData::localPToGlobalC(vector_t v)
{
    cartesian_t P = getMyGlobalPos(1);
    double dir = getMyGlobalDir();
    return pointSeen(Sighting{P, dir, v});
}

cartesian_t WorldData::pointSeen(const Sighting& sight)
{
    return keptOrComputed(mSightings[sightingSlot(sight.seen)], sight, pointSeenFrom);
}

vector_t WorldData::globalCTolocalP(cartesian_t c)
{
    cartesian_t P = getMyGlobalPos(1);
    double dx = c.x - P.x;
    double dy = c.y - P.y;
    double len = std::sqrt(dx * dx + dy * dy);

    double beta = toDegrees(std::acos(dx / len));
    if (std::asin(dy / len) < 0)
        beta = 360 - beta;

    double dir = getMyGlobalDir();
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

cartesian_t WorldData::getGlobalPosOfBall() { return localPToGlobalC(ax_ball()); }

cartesian_t WorldData::getGlobalPosOfTeammate(int uid) { return localPToGlobalC(ax_teammate(uid)); }

cartesian_t WorldData::getGlobalPosOfOpp(int uid) { return localPToGlobalC(ax_opponent(uid)); }

// ---------------------------------------------------------------------------
// Regions and formation

int WorldData::getIdOfRegion(cartesian_t obj)
{
    double W = getFieldWidth(0);
    double L = getFieldLength(0);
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
    if (i < 0 || i >= kRegions)
        return cartesian_t{0, 0};
    double W = getFieldWidth(0);
    double L = getFieldLength(0);
    int row = i / 5;
    int column = i % 5;
    cartesian_t centre;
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
    position.x = home.x + atrx[role] * (ball.x - home.x);
    position.y = home.y + atry[role] * (ball.y - home.y);
    return position;
}

// ---------------------------------------------------------------------------
// Closest teammate and pass point

WorldData::FieldPlayers& WorldData::fieldPlayers(int me, int first)
{
    FieldPlayers& players = mFieldPlayers;
    if (players.message != mMessageNumber) {
        // The first ranking in this message looks the robots up in slot
        // order, so that a look-up that throws does so where it always has.
        // The own position and the heading are asked for where the first slot
        // needs them: asked again, they would place the corners as they stand
        // already, take in the field sizes already taken in this message and
        // store the heading that is stored already.
        players.message = 0;
        bool placed = false;
        bool headed = false;
        for (int k = 0; k < 4; ++k) {
            int uid = first + k + 1;
            if (ax_teammate_is_found(uid) && uid == me) {
                players.kind[k] = FieldPlayers::Kind::Me;
            } else if (ax_teammate_is_found(uid)) {
                players.kind[k] = FieldPlayers::Kind::Seen;
                players.seen[k] = ax_teammate(uid);
            } else {
                players.kind[k] = FieldPlayers::Kind::Away;
                continue;
            }
            if (!placed) {
                players.from = getMyGlobalPos(1);
                placed = true;
            }
            if (players.kind[k] == FieldPlayers::Kind::Seen && !headed) {
                players.heading = getMyGlobalDir();
                headed = true;
            }
        }
        players.needsPosition = placed;
        players.needsHeading = headed;
        if (!placed)
            players.from = cartesian_t{0, 0};
        if (!headed)
            players.heading = 0;
        players.placeFrom(players.from, players.heading, *this);
        players.message = mMessageNumber;
        return players;
    }
    // Later rankings in the same message find the same robots in the same
    // lists; only the own position and heading can have moved since, when
    // another world model moved the field-size extremes that both share.
    const cartesian_t from = players.needsPosition ? getMyGlobalPos(1) : cartesian_t{0, 0};
    const double heading = players.needsHeading ? getMyGlobalDir() : 0;
    // NOLINTBEGIN(bugprone-suspicious-memory-comparison): the bits are what is compared
    const bool moved = std::memcmp(&from, &players.from, sizeof from) != 0 ||
                       std::memcmp(&heading, &players.heading, sizeof heading) != 0;
    // NOLINTEND(bugprone-suspicious-memory-comparison)
    if (moved) {
        players.from = from;
        players.heading = heading;
        players.placeFrom(from, heading, *this);
    }
    return players;
}

void WorldData::FieldPlayers::placeFrom(cartesian_t position, double dir, WorldData& world)
{
    for (int k = 0; k < 4; ++k) {
        if (kind[k] == Kind::Me)
            c[k] = position;
        else if (kind[k] == Kind::Seen)
            c[k] = world.pointSeen(Sighting{position, dir, seen[k]});
        else
            c[k] = cartesian_t{9999, 9999};
    }
}

int WorldData::getClosestTeammateTo(cartesian_t cc, int n)
{
    // Unless the whole team is seen, the robot takes itself for the closest.
    if (hy_number_found_teammates() != 4 || n < 1 || n > 4)
        return ax_my_id();

    const int me = ax_my_id();
    const int first = me < 5 ? 0 : 5;
    const FieldPlayers& players = fieldPlayers(me, first);
    agent1 slots[5];  // slots 1 to 4: the field players, goalkeeper excluded
    for (int k = 1; k <= 4; ++k) {
        slots[k].id = first + k;
        slots[k].c = players.c[k - 1];
    }
    for (int k = 1; k <= 4; ++k)
        slots[k].distToPoint = getDistanceBetween(cc, slots[k].c);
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
    cartesian_t cCenterOfOppGoal{0, getFieldLength(0) / 2 + 2};
    const int i = getIdOfRegion(getMyGlobalPos(1));

    // The three regions of the next row ahead by plain id arithmetic.
    region candidates[3];
    for (int k = 0; k < 3; ++k) {
        int id = i + 4 + k;
        candidates[k].ID = (id < 0 || id >= kRegions) ? -1 : id;
        candidates[k].teammate1 = 1000;
        candidates[k].teammate2 = 1000;
        candidates[k].value = 0;
    }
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
    if (wingsAvoidStraightAhead && (role == 1 || role == 2) && candidates[0].ID == i + 5)
        return getCenterOfRegion(candidates[1].ID);
    return getCenterOfRegion(candidates[0].ID);
}

// ---------------------------------------------------------------------------
// Stuck detection

bool WorldData::isMeStopped()
{
    static cartesian_t cMyOldPos = getMyGlobalPos(1);
    static int cycle = 0;

    cartesian_t position = getMyGlobalPos(1);
    if (getDistanceBetween(cMyOldPos, position) < 1.5) {
        if (cycle < INT_MAX)
            ++cycle;
    } else {
        cycle = 0;
    }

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
    cMyOldPos = getMyGlobalPos(1);
    return false;
}

bool WorldData::isBotStopped(int id)
{
    if (!(hy_number_found_teammates() > 0))
        return false;
    if (id == ax_my_id() || !ax_teammate_is_found(id))
        return false;

    static cartesian_t cOldPos = getGlobalPosOfTeammate(id);
    static int cycle = 0;

    cartesian_t position = getGlobalPosOfTeammate(id);
    if (getDistanceBetween(cOldPos, position) < 5) {
        if (cycle < INT_MAX)
            ++cycle;
    } else {
        cycle = 0;
    }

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
    double Y = L / 2 + L / (-4);
    double y = getMyGlobalPos(1).y;
    if (A >= 25 && y > Y)
        return 1;
    if (y > Y)
        return -1;
    return 0;
}

double WorldData::getBetweenAngles(vector_t vector_1, vector_t vector_2)
{
    double a = vector_1.angle * 180 / kPi;
    double b = vector_2.angle * 180 / kPi;
    // Both behind the robot, on either side: measured through the back.
    if (std::fabs(a) >= 90 && std::fabs(b) >= 90 && ((a > 0 && b < 0) || (a < 0 && b > 0)))
        return 360 - (std::fabs(a) + std::fabs(b));
    if ((a >= 0 && b >= 0) || (a <= 0 && b <= 0))
        return std::fabs(a - b);
    if ((a <= 0 && b >= 0) || (a >= 0 && b <= 0))
        return std::fabs(a) + std::fabs(b);
    return 0;
}

bool WorldData::oppThreatensBall(bool traceTests)
{
    const int OppIds = ax_my_id() > 4 ? 0 : 5;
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
    double dCoveredDistance = 0.16003 * speed + 94.983;  // mm
    double ux = 0;
    double uy = 0;
    if (speed != 0) {
        ux = vx / speed;
        uy = vy / speed;
    }
    cartesian_t stop;
    stop.x = cCurBall.x + ux * dCoveredDistance;
    stop.y = cCurBall.y + uy * dCoveredDistance;
    return stop;
}
