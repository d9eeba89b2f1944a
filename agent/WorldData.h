#ifndef AGENT_WORLDDATA_H
#define AGENT_WORLDDATA_H

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AgentList.h"
#include "BasicUtils.h"
#include "Xml_ServerMessage.h"

class Connection;

// The agent's picture of the game: the last world-state message and every
// query on it. Positions in the team frame are in mm with the origin at the
// field centre and +y toward the opponent goal; headings are degrees
// counter-clockwise from +x; polar angles are radians, positive to the right.
// Nothing lasts from message to message but the field-size extremes, the last
// valid heading and the stillness counters; what a message decides is worked
// out once for it, in the two structures at the end.
class WorldData {
public:
    WorldData(int sleep, int tries, _hyteam team);
    virtual ~WorldData();

    // ---- construction and update ----

    void setConnection(Connection* connection);  // not owned
    int getISleep();
    // Polls the connection up to iTries times (a negative count polls until a
    // datagram comes), sleeping iSleep microseconds (none when negative)
    // after each empty poll; reads the newest datagram. True when it read
    // correctly.
    bool updateAll();
    // Replaces the held message by the one in text (one datagram's bytes).
    // False, with "Error processing XML data" on standard output, when the
    // text is not well-formed XML or the message does not read.
    bool readDatagram(const std::string& text);

    // ---- message queries ----

    double ax_time();
    std::string hyPlayMode();
    // "play on" or "warn ending", exactly.
    bool ax_is_game_on();
    // Throws ClientException when the robot is lost.
    vector_t ax_ball();

    // ---- flags by id (throw ClientException when the message lacks it) ----

    vector_t hyFlag(std::string id);
    vector_t hyTopLeftPole();
    vector_t hyBottomLeftPole();
    vector_t hyTopRightPole();
    vector_t hyBottomRightPole();
    vector_t hyTopLeftCorner();
    vector_t hyBottomLeftCorner();
    vector_t hyTopRightCorner();
    vector_t hyBottomRightCorner();
    vector_t hyTopLeftGoalArea();
    vector_t hyBottomLeftGoalArea();
    vector_t hyTopRightGoalArea();
    vector_t hyBottomRightGoalArea();
    vector_t hyTopLeftSmallArea();
    vector_t hyBottomLeftSmallArea();
    vector_t hyTopRightSmallArea();
    vector_t hyBottomRightSmallArea();
    vector_t hyTopCenter();
    vector_t hyMiddleField();
    vector_t hyBottomCenter();

    // ---- flags by team role: 1 on the team frame's -x side, 2 on its +x side ----

    vector_t ax_mygoal_pole1();
    vector_t ax_mygoal_pole2();
    vector_t ax_opgoal_pole1();
    vector_t ax_opgoal_pole2();
    vector_t ax_mycorner_flag1();
    vector_t ax_mycorner_flag2();
    vector_t ax_opcorner_flag1();
    vector_t ax_opcorner_flag2();

    // ---- robots (look-ups throw ClientException as the robot lists do) ----

    int ax_my_id();
    bool ax_i_am_lost();
    // The own position, always the zero vector; throws when the robot is lost.
    vector_t ax_me();
    vector_t ax_teammate(int uid);
    vector_t ax_opponent(int uid);
    // Among the found robots of both sides.
    agentVector hy_agent(int uid);
    // For the own uid, whether the robot itself was found.
    bool ax_teammate_is_found(int uid);
    bool ax_opponent_is_found(int uid);
    // The robot itself never counts.
    int hy_number_found_teammates();
    int hy_number_found_opponents();
    std::vector<int> hy_found_teammates();
    std::vector<int> hy_found_opponents();
    std::vector<int> hy_found_players();
    int hy_teammate_by_nickname(std::string nickname);

    // ---- closest robot: a uid, or -1 when there is no found candidate ----

    int ax_closest_teammate_to(vector_t point);
    int ax_closest_opponent_to(vector_t point);
    int ax_closest_teammate_to_ball();
    int ax_closest_opponent_to_ball();
    int ax_closest_teammate_to_opponent(int id);
    int ax_closest_opponent_to_teammate(int id);
    int ax_closest_teammate_to_teammate(int id);
    int ax_closest_opponent_to_opponent(int id);
    // The position of the found robot nearest to this one, or the zero vector.
    vector_t ax_closest_player();
    // The uid of the agent nearest to point, keeping the running minimum as a
    // whole number of mm: a later agent wins only below it. Every agent of
    // list must be found. -1 for an empty list.
    int ClosestInList(vector_t& point, AgentList& list);

    // ---- field size (mm): which 0 the mean of the extremes so far, 1 the
    // largest, any other value the smallest ----

    double getFieldLength(int which);
    double getFieldWidth(int which);
    double getGoalWidth(int which);

    // ---- self-localisation and frame transforms ----

    // Fills the corner fields with the own colour's flags.
    void calcPosOfFlagsWithOutDe();
    // Fills the corner fields with the other colour's flags.
    void calcPosOfFlagsWithOutDe_inv();
    // The robot's position: in the own frame when a is 1, else in the other
    // colour's frame (the point reflection through the centre).
    cartesian_t getMyGlobalPos(int a);
    // The robot's heading in the own frame, degrees 0..360; the last valid one
    // when the corner measurements give none.
    double getMyGlobalDir();
    cartesian_t localPToGlobalC(vector_t v);
    // Angle within -pi..pi inclusive.
    vector_t globalCTolocalP(cartesian_t c);
    cartesian_t getGlobalPosOfBall();
    cartesian_t getGlobalPosOfTeammate(int uid);
    cartesian_t getGlobalPosOfOpp(int uid);

    // ---- regions (6 rows by 5 columns, id = 5 * row + column) and formation ----

    // The first region, in id order, whose closed rectangle holds obj; -1 for none.
    int getIdOfRegion(cartesian_t obj);
    // The field centre (0, 0) for an id outside 0..29.
    cartesian_t getCenterOfRegion(int i);
    // The field centre (0, 0) for a role outside 0..4.
    cartesian_t getMyHomePos(int a);
    // The home pulled toward the ball; the home for a role outside 0..4.
    cartesian_t getMyStrPos(int a);

    // ---- closest teammate and pass point ----

    // The uid of the n-th closest of the team's field players to cc; the own
    // uid unless exactly four teammates are found and n lies in 1..4.
    int getClosestTeammateTo(cartesian_t cc, int n);
    cartesian_t getPassPoint();

    // ---- stuck detection ----

    bool isMeStopped();
    bool isBotStopped(int id);

    // ---- shooting and ball prediction ----

    // The aim point on the line 5 mm behind the opponent goal line.
    cartesian_t getShootPoint();
    // 1 in the attacking quarter with the posts 25 degrees or more apart, -1
    // in it with a narrower view, 0 elsewhere.
    int shoot_area();
    // The angle in degrees (0..360) between two robot-relative directions.
    double getBetweenAngles(vector_t vector_1, vector_t vector_2);
    bool isOppThreatBall();
    // Where a ball seen at cPreBall then cCurBall (team frame, at the world
    // state times dPreCycle and dCurCycle) comes to rest.
    cartesian_t getOriginalPredictionPoint(cartesian_t cPreBall, cartesian_t cCurBall, double dPreCycle,
                                           double dCurCycle);

private:
    // A field player's home: the midpoint of the centres of two regions (the
    // same region twice for its centre), moved along y by yShiftMm plus
    // yShiftTwentyFourths twenty-fourths of the field length.
    struct HomeSpot {
        int regionA;
        int regionB;
        double yShiftMm;
        int yShiftTwentyFourths;
    };

    // The shared implementations behind the bodies that differ between
    // programs only in their numbers and in their diagnostic lines.
    // fieldPlayers holds the homes of roles 1 to 4; role 0 is the same for all.
    cartesian_t homePosition(int role, const HomeSpot (&fieldPlayers)[4]);
    cartesian_t strategicPosition(int role, const float (&atrx)[5], const float (&atry)[5]);
    // wingsAvoidStraightAhead: roles 1 and 2 take the second candidate when
    // the best one is the region straight ahead.
    cartesian_t passPoint(double inf1, double inf2, bool wingsAvoidStraightAhead);
    // traceTests: write the examined tests' lines.
    bool oppThreatensBall(bool traceTests);
    // traceBranch: write the line naming the aim branch taken.
    cartesian_t shootPoint(bool traceBranch);

    // The ids of the flags that the wrappers ask for, in the wrappers' order.
    enum class FlagName {
        TopLeftPole,
        BottomLeftPole,
        TopRightPole,
        BottomRightPole,
        TopLeftCorner,
        BottomLeftCorner,
        TopRightCorner,
        BottomRightCorner,
        TopLeftGoalArea,
        BottomLeftGoalArea,
        TopRightGoalArea,
        BottomRightGoalArea,
        TopLeftSmallArea,
        BottomLeftSmallArea,
        TopRightSmallArea,
        BottomRightSmallArea,
        TopCenter,
        MiddleField,
        BottomCenter,
        Count
    };
    // The corner flags that a colour's mapping puts at the corners of its team frame.
    struct CornerFlags {
        FlagName ownLeft, ownRight, opponentLeft, opponentRight;
    };
    // The own colour's mapping (ownColour) or the other colour's.
    CornerFlags cornerFlags(bool ownColour) const;

    // One placement of the corner flags: the corner fields as it writes them,
    // and the position that they fix, in the frame of the colour whose
    // mapping of flags to corners it is.
    struct Placement {
        cartesian_t gmlc, gmrc, golc, gorc;
        vector_t mlc, mrc, olc, orc;
        cartesian_t position;
    };
    // The team's field players (uids first + 1 to first + 4) where the ranking
    // of getClosestTeammateTo places them: the robot itself, a found teammate
    // in the frame, one not found at (9999, 9999).
    struct FieldPlayers {
        cartesian_t c[4];
    };
    // Values kept by key, in the order they were first asked for. Keys compare
    // by value, so a key that equals nothing (a point that is not a number) is
    // never found and is worked out at each ask.
    template <typename Key, typename Value>
    class KeptByKey {
    public:
        const Value* find(const Key& key) const
        {
            for (const auto& [kept, value] : mEntries) {
                if (kept == key)
                    return &value;
            }
            return nullptr;
        }
        void add(const Key& key, const Value& value) { mEntries.emplace_back(key, value); }
        // Nothing known; the room stays.
        void clear() { mEntries.clear(); }

    private:
        std::vector<std::pair<Key, Value>> mEntries;
    };
    // A robot-relative point as a key: its length and its angle.
    using PolarKey = std::pair<double, double>;
    // The vectors of the flags that the wrappers ask for, kept by name.
    class KeptFlags {
    public:
        const vector_t* find(FlagName name) const
        {
            const std::optional<vector_t>& flag = mFlags[static_cast<std::size_t>(name)];
            return flag ? &*flag : nullptr;
        }
        void add(FlagName name, const vector_t& vector) { mFlags[static_cast<std::size_t>(name)] = vector; }
        void clear()
        {
            for (std::optional<vector_t>& flag : mFlags)
                flag.reset();
        }

    private:
        std::optional<vector_t> mFlags[static_cast<std::size_t>(FlagName::Count)];
    };

    // ---- What a message decides, kept ----
    //
    // A query's answer depends on the held message, on the field-size
    // extremes, or on both; work that depends on nothing else is done once per
    // message, in two structures. What changes state when it runs still runs
    // on every call: the extremes take in the measured sizes, MyGlobalDir takes
    // the heading, the stuck checks count.
    //
    // - MessageFacts: what the held message alone decides. The own entry and
    //   the robot lists are taken when the message is read; every other part
    //   when it is first asked for. Begun anew when a message is read.
    // - FrameFacts: what also depends on the extremes, each part when it is
    //   first asked for. Begun anew when a message is read, and when it is
    //   reached after an extreme has moved (in any world model, since they all
    //   share the extremes), stamped with the count of moves it was begun at.
    //
    // Both live in KeptFacts, and nothing reaches them but its message() and
    // frame(), which begins the frame facts anew first when an extreme has
    // moved since they were begun. Every part is filled in one way, by keep,
    // given the part as a member of its structure (and a key, for a part kept
    // by key): it reaches the structure of that type and looks the part up;
    // if the part is not known, it works it out, then reaches the structure
    // again and stores the value there, since the work may have moved an
    // extreme. Nothing holds a reference into a structure across work. Work
    // that throws (a flag the message lacks) stores nothing, so every ask for
    // that part throws again; a query that looks a robot up, or asks for the
    // ball, does so before it asks for a kept value, so that it throws at the
    // same call whether or not the value is kept.
    struct MessageFacts {
        Agent me;
        // The other robots in message order, then by side, then the found
        // ones of each.
        AgentList others;
        AgentList teammates;
        AgentList opponents;
        AgentList foundOthers;
        AgentList foundTeammates;
        AgentList foundOpponents;
        KeptFlags flags;
        // The distances (mm) between the flags that the size estimates measure.
        std::optional<double> fieldLength;
        std::optional<double> fieldWidth;
        std::optional<double> goalWidth;
        // The closest found robot of each side to each point asked for (-1 for none).
        KeptByKey<PolarKey, int> closestTeammate;
        KeptByKey<PolarKey, int> closestOpponent;

        // The own entry and the robots of the message, nothing else known; the
        // lists keep their room.
        void reset(const WorldDataApplication& message);
    };
    struct FrameFacts {
        unsigned long long extremesMoves = 0;     // the count of moves it was begun at
        std::optional<Placement> ownPlacement;    // the own colour's flags at the corners
        std::optional<Placement> otherPlacement;  // the other colour's
        // The heading that the corners give, degrees; not a number when none is valid.
        std::optional<double> heading;
        // Frame points of the ball and of the robots of each side by uid.
        std::optional<cartesian_t> ball;
        KeptByKey<int, cartesian_t> teammatePoints;
        KeptByKey<int, cartesian_t> opponentPoints;
        std::optional<FieldPlayers> fieldPlayers;

        // Nothing known, begun at the count of moves given; the lists keep their room.
        void reset(unsigned long long moves);
    };

    class KeptFacts {
    public:
        // Both structures begun anew, for the message just read.
        void beginMessage(const WorldDataApplication& message);
        MessageFacts& message() { return mMessage; }
        // Begun anew first when an extreme has moved since they were begun.
        FrameFacts& frame();
        // message() or frame(), by type, for keep, which is given a part as a
        // member of its structure.
        template <typename Facts>
        Facts& structure();

    private:
        MessageFacts mMessage;
        FrameFacts mFrame;
    };

    // The value of part in its structure: the one known, or else the one that
    // work() gives, then stored.
    template <typename Facts, typename Value, typename Work>
    Value keep(std::optional<Value> Facts::*part, Work work);
    // The same for a part kept by key.
    template <typename Facts, typename Kept, typename Key, typename Work>
    auto keep(Kept Facts::*part, const Key& key, Work work);

    // The kept parts, each filled by keep.
    vector_t knownFlag(FlagName name);
    double measuredFieldLength();
    double measuredFieldWidth();
    double measuredGoalWidth();
    // The uid of the found robot of that side closest to point, -1 for none.
    int closestTo(AgentSide side, vector_t point);
    Placement keptPlacement(bool ownColour);
    double keptHeading();
    cartesian_t keptBallPoint(vector_t seen);
    // The frame point of the robot of that side and uid, seen at seen.
    cartesian_t keptRobotPoint(AgentSide side, int uid, vector_t seen);
    FieldPlayers keptFieldPlayers(int me, int first);

    // The work behind the kept parts.
    // The corners as the own colour's mapping (ownColour) or the other's
    // places them, and the position that they fix.
    Placement computePlacement(bool ownColour);
    // The average of the four fixes, each from three corners.
    static cartesian_t averageOfFixes(const Placement& corners);
    // Degrees; not a number when the measurements are inconsistent.
    static double headingFromOwnRightCorner(double cornerY, double robotY, vector_t corner);
    // The heading that the corners give: from the own-right corner of the own
    // colour's placement, or near that corner from the diagonally opposite
    // one, the own-right corner of the other colour's placement turned half a
    // turn; not a number when none is valid.
    static double pickHeading(const Placement& own, const Placement& other);
    FieldPlayers rankedFieldPlayers(int me, int first);

    // Writes the corner fields with the kept placement of the own colour's
    // mapping (ownColour) or the other's, and returns that placement.
    Placement writeCornerFields(bool ownColour);

    // The stream that each datagram is read through, made once with the world
    // model, since making a stream takes a copy of the global locale; a copy
    // of the world model reads through a stream of its own. It reads no
    // datagram but while readDatagram runs.
    struct DatagramStream {
        DatagramStream() : stream(nullptr) {}
        DatagramStream(const DatagramStream& /*other*/) : DatagramStream() {}
        DatagramStream& operator=(const DatagramStream& /*other*/) { return *this; }
        std::istream stream;
    };

    WorldDataApplication mXmlWorldData;  // the last world-state message
    Connection* pConnection;             // not owned
    int iSleep;                          // microseconds after each empty poll; negative: none
    int iTries;                          // polls per update; negative: until data
    hyTeam mAgentTeam;
    // Own-frame coordinates of the own-left, own-right, opponent-left and
    // opponent-right corners, and the measured vectors of the flags there.
    cartesian_t gmlc, gmrc, golc, gorc;
    vector_t mlc, mrc, olc, orc;
    double MyGlobalDir;  // the last valid heading, degrees

    KeptFacts mFacts;
    DatagramStream mDatagramStream;
};

#endif
