/*
 * Stores a test scene through chained setters, each of which saves one value and returns the
 * builder, and turns it into one world-state datagram only when xml() runs, so the setters may
 * come in any order. The ball, each flag and each robot is measured from the robot's stored
 * position and heading through distanceTo and angleTo. flagPosition derives each flag's place from
 * the field sizes and the team, and loadScene feeds the finished text to WorldData::readDatagram.
 */
#include "SceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "WorldData.h"

namespace {

std::string fixed(double value, int decimals)
{
    char text[64];
    // The "*" takes the precision from the argument, so fixed(2.5, 3) gives "2.500".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
long whole(double value) { return std::lround(value); }

}  // namespace

// A heading of 90 degrees points along +y.
SceneBuilder::SceneBuilder(double width, double length, double goalWidth, hyTeam team)
    : mWidth(width), mLength(length), mGoalWidth(goalWidth), mTeam(team), mId(1), mPosition{0, 0},
      mHeading(90), mFound(true), mBall{0, 0}, mPlayMode("play on"), mTime(0)
{
}

SceneBuilder& SceneBuilder::me(int id, cartesian_t position, double headingDegrees)
{
    mId = id;
    mPosition = position;
    mHeading = headingDegrees;
    return *this;
}

SceneBuilder& SceneBuilder::lost()
{
    mFound = false;
    return *this;
}

SceneBuilder& SceneBuilder::ball(cartesian_t position)
{
    mBall = position;
    return *this;
}

SceneBuilder& SceneBuilder::teammate(int id, cartesian_t position, bool found)
{
    mRobots.push_back(Robot{id, true, position, found});
    return *this;
}

SceneBuilder& SceneBuilder::opponent(int id, cartesian_t position, bool found)
{
    mRobots.push_back(Robot{id, false, position, found});
    return *this;
}

SceneBuilder& SceneBuilder::opponentsFoundAt(const std::vector<cartesian_t>& found)
{
    // Always five opponents, uids 5 to 9: positions beyond the fifth are ignored, and an empty
    // list gives five lost ones at the centre.
    for (std::size_t k = 0; k < 5; ++k) {
        if (k < found.size())
            opponent(5 + static_cast<int>(k), found[k]);
        else
            opponent(5 + static_cast<int>(k), {0, 0}, false);
    }
    return *this;
}

SceneBuilder& SceneBuilder::playMode(const std::string& mode)
{
    mPlayMode = mode;
    return *this;
}

SceneBuilder& SceneBuilder::time(double time)
{
    mTime = time;
    return *this;
}

SceneBuilder& SceneBuilder::flag(const std::string& id, double distanceMm, double angleDegrees)
{
    // Assigning into the map means a later call for the same id replaces an earlier one.
    mFlagOverrides[id] = Measure{distanceMm, angleDegrees};
    return *this;
}

SceneBuilder& SceneBuilder::withoutFlag(const std::string& id)
{
    mMissingFlags.push_back(id);
    return *this;
}

const std::vector<std::string>& SceneBuilder::flagIds()
{
    static const std::vector<std::string> ids = {
        "top_left_pole",       "bottom_left_pole",       "top_right_pole",       "bottom_right_pole",
        "top_left_corner",     "bottom_left_corner",     "top_right_corner",     "bottom_right_corner",
        "top_left_goal",       "bottom_left_goal",       "top_right_goal",       "bottom_right_goal",
        "top_left_small_area", "bottom_left_small_area", "top_right_small_area", "bottom_right_small_area",
        "top_center",          "middle_center",          "bottom_center"};
    return ids;
}

cartesian_t SceneBuilder::flagPosition(const std::string& id) const
{
    // In the yellow frame: "top" is the -x side, "left" the yellow (-y) half.
    const double halfW = mWidth / 2;
    const double halfL = mLength / 2;
    double x = 0;
    double y = 0;
    // "left" is matched as "_left_" inside the id, and "top" only as the prefix.
    const bool top = id.compare(0, 4, "top_") == 0;
    const bool left = id.find("_left_") != std::string::npos;
    const double side = top ? -1 : 1;
    const double end = left ? -1 : 1;
    auto endsWith = [&id](const std::string& tail) {
        return id.size() >= tail.size() && id.compare(id.size() - tail.size(), tail.size(), tail) == 0;
    };
    // This must come before the "_center" test, which would otherwise put the centre flag on the
    // +x touch line.
    if (id == "middle_center") {
        x = 0;
        y = 0;
    } else if (endsWith("_center")) {
        x = side * halfW;
        y = 0;
    } else if (endsWith("_pole")) {
        x = side * mGoalWidth / 2;
        y = end * halfL;
    } else if (endsWith("_corner")) {
        x = side * halfW;
        y = end * halfL;
    } else if (endsWith("_small_area")) {
        x = side * 0.75 * mGoalWidth;
        // With a length of 4000 the small-area flags stand at y = ±(2000 - 200) = ±1800, and the
        // goal-area flags below at ±1600.
        y = end * (halfL - mLength / 20);
    } else if (endsWith("_goal")) {
        x = side * mGoalWidth;
        y = end * (halfL - mLength / 10);
    }
    // The blue frame negates both coordinates, a half turn about the centre.
    if (mTeam == TEAM_BLUE)
        return cartesian_t{-x, -y};
    return cartesian_t{x, y};
}

double SceneBuilder::distanceTo(cartesian_t point) const
{
    return std::hypot(point.x - mPosition.x, point.y - mPosition.y);
}

double SceneBuilder::angleTo(cartesian_t point) const
{
    const double bearing = toDegrees(std::atan2(point.y - mPosition.y, point.x - mPosition.x));
    // Heading minus bearing makes a point on the right positive. With heading 90 and a point along
    // +x, the bearing is 0 and the result is 90. fmod keeps the sign of its first operand, so the
    // result can lie anywhere in (-360, 360) before the two folds below.
    double relative = std::fmod(mHeading - bearing, 360.0);
    // Folds into (-180, 180]: 210 becomes -150 and -180 becomes 180.
    if (relative > 180)
        relative -= 360;
    if (relative <= -180)
        relative += 360;
    return relative;
}

std::string SceneBuilder::xml() const
{
    std::ostringstream out;
    out << "<worldData>";
    out << "<time>" << fixed(mTime, 3) << "</time>";
    out << "<agent_id>" << mId << "</agent_id>";
    out << "<status>" << (mFound ? "found" : "lost") << "</status>";
    out << "<max_agent>10</max_agent>";
    out << "<playMode>" << mPlayMode << "</playMode>";
    out << "<nickname>me</nickname>";
    out << "<ball><dist>" << whole(distanceTo(mBall)) << "</dist><angle>" << fixed(angleTo(mBall), 6)
        << "</angle></ball>";
    for (const std::string& id : flagIds()) {
        // The missing list is checked first, so withoutFlag wins over a flag override for the same
        // id.
        if (std::find(mMissingFlags.begin(), mMissingFlags.end(), id) != mMissingFlags.end())
            continue;
        // The measurement is always computed and then replaced by an override if there is one.
        Measure measure{distanceTo(flagPosition(id)), angleTo(flagPosition(id))};
        auto overridden = mFlagOverrides.find(id);
        if (overridden != mFlagOverrides.end())
            measure = overridden->second;
        out << "<flag><id>" << id << "</id><dist>" << fixed(measure.distance, 3) << "</dist><angle>"
            << fixed(measure.angle, 6) << "</angle></flag>";
    }
    // Robots are written in the order they were added, and lost ones are still measured from their
    // stored position.
    for (const Robot& robot : mRobots) {
        const char* tag = robot.teammate ? "teamMate" : "opponent";
        out << "<" << tag << "><id>" << robot.id << "</id><nickname>robot" << robot.id << "</nickname>";
        out << "<status>" << (robot.found ? "found" : "lost") << "</status>";
        out << "<dist>" << whole(distanceTo(robot.position)) << "</dist>";
        out << "<angle>" << whole(angleTo(robot.position)) << "</angle>";
        out << "<orientation>0</orientation></" << tag << ">";
    }
    out << "<score><yellow>0</yellow><blue>0</blue></score>";
    out << "</worldData>";
    return out.str();
}

bool loadScene(WorldData& world, const std::string& text) { return world.readDatagram(text); }

bool loadScene(WorldData& world, const SceneBuilder& scene) { return loadScene(world, scene.xml()); }
