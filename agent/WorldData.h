#ifndef AGENT_WORLDDATA_H
#define AGENT_WORLDDATA_H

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

    // One placement of the corner flags: the corner fields as it writes them,
    // and the position (own or other colour's frame) that they fix.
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
    // The closest found robot of one side to each point asked for: the point
    // and the uid (-1 for none).
    using ClosestTo = std::vector<std::pair<vector_t, int>>;
    // The frame points of the robots of one side, by uid.
    using PointsByUid = std::vector<std::pair<int, cartesian_t>>;

    // What the held message alone decides: the own entry, taken when the
    // message is read; and, each worked out when it is first asked for, the
    // vectors of the flags the wrappers ask for, the distances between the
    // flags that the field-size estimates measure (mm), the other robots by
    // side and the found ones of each side, and the closest found robot of
    // each side to a point. It holds for the held message and is reset when a
    // message is read. A part whose working out throws (a flag the message
    // lacks) stays unknown, so that every ask for it throws again.
    struct MessageFacts {
        Agent me;
        std::optional<vector_t> flags[static_cast<int>(FlagName::Count)];
        std::optional<double> fieldLength;
        std::optional<double> fieldWidth;
        std::optional<double> goalWidth;
        bool robotsTaken = false;
        AgentList teammates;
        AgentList opponents;
        AgentList foundTeammates;
        AgentList foundOpponents;
        ClosestTo closestTeammates;
        ClosestTo closestOpponents;

        // The own entry of message, and nothing else known; the lists keep
        // their room.
        void reset(const WorldDataApplication& message);
    };

    // What also depends on the field-size extremes, each part worked out when
    // it is first asked for: the placements of both mappings of flags to
    // corners ([0] the own colour's, [1] the other's) with the positions they
    // fix, the heading picked from them (not a number when none is valid), the
    // frame points of the ball and of each robot by uid, and the field players
    // as the ranking places them. It holds for the held message while no
    // extreme moves: it is reset when a message is read, and when an extreme
    // has moved (in any world model, since they share the extremes) after it
    // was begun.
    struct FrameFacts {
        unsigned long long extremesMoves = 0;  // the count of moves it was begun at
        std::optional<Placement> placements[2];
        std::optional<double> heading;
        std::optional<cartesian_t> ball;
        PointsByUid teammates;
        PointsByUid opponents;
        std::optional<FieldPlayers> fieldPlayers;

        // Nothing known, begun at the count of moves given; the lists keep their room.
        void reset(unsigned long long moves);
    };

    // hyFlag of that id, looked up once per message; while the message lacks
    // the flag every call throws as hyFlag does.
    vector_t knownFlag(FlagName name);
    // The message facts with the other robots of the held message taken.
    MessageFacts& robots();
    // The frame facts, reset first when an extreme has moved since they were begun.
    FrameFacts& frameFacts();

    // The corner fields placed with the own colour's mapping (ownColour) or
    // the other's, kept as the frame facts' placement of that mapping.
    const Placement& placeCorners(bool ownColour);
    // The average of the four fixes, each from three corners.
    static cartesian_t averageOfFixes(const Placement& corners);
    // Degrees; not a number when the measurements are inconsistent.
    static double headingFromOwnRightCorner(double cornerY, double robotY, vector_t corner);
    // The heading that the corners give a robot at P, the own colour's
    // placement standing: from the own-right corner, or near it from the
    // diagonally opposite one; not a number when none is valid.
    double pickHeading(cartesian_t P);
    // The frame point of the robot of that side and uid, seen at seen.
    cartesian_t robotPoint(AgentSide side, int uid, vector_t seen);
    PointsByUid& keptPoints(AgentSide side);
    // The uid of the found robot of that side closest to point, -1 for none.
    int closestTo(AgentSide side, vector_t point);
    const FieldPlayers& fieldPlayers(int me, int first);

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

    MessageFacts mMessageFacts;
    FrameFacts mFrameFacts;
    // The stream that each datagram is read through, made once, since making
    // a stream takes a copy of the global locale; it reads no datagram but
    // while readDatagram runs.
    std::istream mDatagramStream;
};

#endif
