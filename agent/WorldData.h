#ifndef AGENT_WORLDDATA_H
#define AGENT_WORLDDATA_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AgentList.h"
#include "BasicUtils.h"
#include "Xml_ServerMessage.h"

class Connection;

// The agent's picture of the game: the last world-state message and every
// query on it. Positions in the team frame are in mm with the origin at the
// field centre and +y toward the opponent goal; headings are degrees
// counter-clockwise from +x; polar angles are radians, positive to the right.
// Nothing lasts from message to message but the carried state named below;
// what the held message alone decides is worked out once for it.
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

    // A value that the held message alone decides, with the number of the
    // message it was worked out for: it holds for that message only.
    template <typename Value>
    struct OfMessage {
        unsigned long long message = 0;
        Value value{};
    };
    // The value of slot for the held message, worked out by compute on its
    // first use; a compute that throws leaves it to be worked out again.
    template <typename Value, typename Compute>
    Value& ofMessage(OfMessage<Value>& slot, Compute compute);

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
    // hyFlag of that id, looked up once per message; while the message lacks
    // the flag every call throws as hyFlag does.
    vector_t knownFlag(FlagName name);

    // The robot lists of the held message, filtered once for it (the first two
    // as the message's Teammates() and Opponents() filter its other robots by
    // side) in the room the lists had for the message before. Look-ups in
    // them throw as those in the message's own lists do.
    AgentList& teammates();
    AgentList& opponents();
    AgentList& foundTeammates();
    AgentList& foundOpponents();

    // A result kept with the inputs it was worked out from: a struct of
    // doubles, compared bit for bit.
    template <typename Inputs, typename Result>
    struct KeptResult {
        bool kept = false;
        Inputs inputs{};
        Result result{};
    };
    // What self-localisation reads of a corner placement: the corners' frame
    // coordinates and the measured distances of their flags (mm).
    struct CornerDistances {
        cartesian_t gmlc, gmrc, golc, gorc;
        double mlc, mrc, olc, orc;
    };
    // What the heading from the own-right corner reads: that corner's y and
    // the robot's (mm), and the measured vector of the corner flag.
    struct CornerBearing {
        double cornerY;
        double robotY;
        vector_t corner;
    };
    // What decides every value a corner placement writes: the message, the
    // mapping of flags to corners and the field width and length estimates.
    struct Placement {
        unsigned long long message;
        std::uint64_t blueMapping;  // 0 or 1, as wide as the rest: no padding
        double W, L;
    };
    // Compared bit for bit, so no byte may be padding.
    static_assert(sizeof(Placement) == 2 * sizeof(std::uint64_t) + 2 * sizeof(double), "no padding");
    static_assert(sizeof(CornerDistances) == 12 * sizeof(double), "doubles only");
    static_assert(sizeof(CornerBearing) == 4 * sizeof(double), "doubles only");
    // What turns a robot-relative vector into the frame: the robot's position
    // and heading (degrees) and the vector.
    struct Sighting {
        cartesian_t from;
        double heading;
        vector_t seen;
    };
    static_assert(sizeof(Sighting) == 5 * sizeof(double), "doubles only");
    static constexpr std::size_t kSightingSlots = 8;
    // A point that the closest robot of a side is sought to, in one message.
    struct Sought {
        unsigned long long message;
        vector_t point;
    };
    static_assert(sizeof(Sought) == sizeof(unsigned long long) + 2 * sizeof(double), "no padding");
    static cartesian_t pointSeenFrom(const Sighting& sight);
    // The slot of mSightings that a vector keeps its point in.
    static std::size_t sightingSlot(vector_t v);
    // pointSeenFrom, kept: a pass turns the same few robots and the ball into
    // the frame again and again from one position and heading, and each
    // sighting keeps its point in the slot that its vector picks.
    cartesian_t pointSeen(const Sighting& sight);

    // The team's field players (uids first + 1 to first + 4) as
    // getClosestTeammateTo ranks them, for one message: how each slot is
    // placed, and the positions placed from the own position and heading.
    struct FieldPlayers {
        enum class Kind { Me, Seen, Away };
        unsigned long long message = 0;  // none while 0
        Kind kind[4]{};
        vector_t seen[4]{};  // the measured vectors of the Seen slots
        bool needsPosition = false;
        bool needsHeading = false;
        cartesian_t from{};  // 0 when not needed
        double heading = 0;  // 0 when not needed
        cartesian_t c[4]{};
        void placeFrom(cartesian_t position, double dir, WorldData& world);
    };
    FieldPlayers& fieldPlayers(int me, int first);

    void placeCorners(bool blueMapping);
    // The average of the four fixes, each from three corners.
    static cartesian_t averageOfFixes(const CornerDistances& corners);
    // Degrees; not a number when the measurements are inconsistent.
    static double headingFromOwnRightCorner(const CornerBearing& bearing);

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

    // Values of the held message; readDatagram numbers the messages.
    unsigned long long mMessageNumber;
    OfMessage<vector_t> mFlagVectors[static_cast<int>(FlagName::Count)];
    // The distances (mm) that the field-size estimates measure.
    OfMessage<double> mFieldLength;
    OfMessage<double> mFieldWidth;
    OfMessage<double> mGoalWidth;
    OfMessage<AgentList> mTeammates;
    OfMessage<AgentList> mOpponents;
    OfMessage<AgentList> mFoundTeammates;
    OfMessage<AgentList> mFoundOpponents;

    // The last position and heading worked out for each mapping of flags to
    // corners (0 the own colour's, 1 the other's), kept by their inputs.
    KeptResult<CornerDistances, cartesian_t> mPositions[2];
    KeptResult<CornerBearing, double> mHeadings[2];
    // The last heading picked between the two, kept by the own colour's
    // placement it was picked for; not a number when the picked one is none.
    KeptResult<Placement, double> mHeadingPick;
    // The last corner placement that ran to its end.
    std::optional<Placement> mLastPlacement;
    // The last points turned into the frame, each in the slot its vector picks.
    KeptResult<Sighting, cartesian_t> mSightings[kSightingSlots];
    FieldPlayers mFieldPlayers;
    // The last closest found teammate and opponent, kept by the point sought.
    KeptResult<Sought, int> mClosestTeammate;
    KeptResult<Sought, int> mClosestOpponent;
};

#endif
