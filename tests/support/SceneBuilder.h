#ifndef TESTS_SUPPORT_SCENEBUILDER_H
#define TESTS_SUPPORT_SCENEBUILDER_H

#include <map>
#include <string>
#include <vector>

#include "BasicUtils.h"

class WorldData;

// Builds the world-state text that the game server would send to one robot
// standing in a scene laid out in that robot's team frame (mm, origin at the
// field centre, +y toward the opponent goal, heading in degrees
// counter-clockwise from +x).
//
// Every flag that the world model knows is placed on the field: goal poles at
// x = -/+ goalWidth/2 on the goal lines, corners, the three centre-line flags
// (touch lines and centre) and the corners of two boxes in front of each goal:
// the goal area (half-width goalWidth, depth length/10) and the small area
// (half-width 3*goalWidth/4, depth length/20). A "top" flag lies on the
// yellow frame's -x side and a "left" one in the yellow half; the blue frame is
// the yellow one turned half a turn about the centre.
//
// Each flag, the ball and each robot is written as the server measures it: a
// distance in mm and an angle in degrees, positive to the robot's right, in
// (-180, 180]. Flags carry decimals (three for distances, six for angles), the
// ball a whole distance and a six-decimal angle, the other robots whole mm and
// whole degrees, as the message has them, with the nickname "robot<id>",
// status "found" or "lost" and orientation 0. The robot itself is "me";
// max_agent is 10 and the score 0:0.
class SceneBuilder {
public:
    // The robot starts as uid 1, found, at the centre facing the opponent
    // goal, nickname "me", play mode "play on", time 0; the ball at the centre.
    SceneBuilder(double width, double length, double goalWidth, hyTeam team);

    SceneBuilder& me(int id, cartesian_t position, double headingDegrees);
    SceneBuilder& lost();  // status "lost" instead of "found"
    SceneBuilder& ball(cartesian_t position);
    SceneBuilder& teammate(int id, cartesian_t position, bool found = true);
    SceneBuilder& opponent(int id, cartesian_t position, bool found = true);
    // Opponents 5 to 9 in turn: one found at each position, the rest listed
    // as not found.
    SceneBuilder& opponentsFoundAt(const std::vector<cartesian_t>& found);
    SceneBuilder& playMode(const std::string& mode);
    SceneBuilder& time(double time);
    // Replaces the measurement of one flag (an inconsistent scene).
    SceneBuilder& flag(const std::string& id, double distanceMm, double angleDegrees);
    SceneBuilder& withoutFlag(const std::string& id);

    std::string xml() const;

    // The nineteen flag ids of the world-state message.
    static const std::vector<std::string>& flagIds();
    // Where a flag stands in this robot's team frame.
    cartesian_t flagPosition(const std::string& id) const;
    // A team-frame point as this robot sees it: mm, and degrees positive to
    // the right within (-180, 180].
    double distanceTo(cartesian_t point) const;
    double angleTo(cartesian_t point) const;

private:
    struct Robot {
        int id;
        bool teammate;
        cartesian_t position;
        bool found;
    };
    struct Measure {
        double distance;
        double angle;
    };

    double mWidth;
    double mLength;
    double mGoalWidth;
    hyTeam mTeam;
    int mId;
    cartesian_t mPosition;
    double mHeading;
    bool mFound;
    cartesian_t mBall;
    std::vector<Robot> mRobots;
    std::string mPlayMode;
    double mTime;
    std::map<std::string, Measure> mFlagOverrides;
    std::vector<std::string> mMissingFlags;
};

// Loads a world-state text into a world model the way one update does.
bool loadScene(WorldData& world, const std::string& text);
bool loadScene(WorldData& world, const SceneBuilder& scene);

#endif
