#ifndef TESTS_SUPPORT_STRAIGHTGOALIECASES_H
#define TESTS_SUPPORT_STRAIGHTGOALIECASES_H

// The paths of the two straight-line goalkeepers and a scene pair that leads
// each call down one of them, shared by the tests of every program.

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

#include "StrategyFixture.h"

namespace strategytest {

// The two functions and where they differ.
struct StraightKeeper {
    const char* name;
    void (::Run::*keeper)(WorldData&, BasicPlayer&);
    double lineOffset;       // mm in front of the own goal line
    bool move;               // goalieStraightMove, else goalie_straight
    double facingTolerance;  // degrees
};

const StraightKeeper kStraight = {"goalie_straight", &Run::goalie_straight, 10, false, 12};
const StraightKeeper kStraightMove = {"goalieStraightMove", &Run::goalieStraightMove, 25, true, 15};

enum class StraightPath {
    Kick,
    GoToGoal,        // not in front of the goal
    DeepBall,        // ball deep in the opponent half
    Inside,          // back onto the line
    BallStopsShort,  // the ball stops before the goal line
    NoCrossing,      // the crossing is not a number
    Follow,          // toward the predicted crossing
    Slide,           // already at the crossing
    NoPrediction,    // crossing beyond the mouth
    Else,            // crossing inside, ball not coming
    TurnLeft,
    TurnRight
};

struct StraightCase {
    const char* name;
    StraightPath path;
    cartesian_t me;  // y measured from the goalkeeper's line
    double heading;  // degrees; the turning point lies at bearing 0 along the line
    cartesian_t ballA;
    double timeA;
    cartesian_t ballB;  // the ball of the deciding call
    double timeB;
};

const StraightCase kStraightCases[] = {
    {"KickRight", StraightPath::Kick, {100, 0}, 0, {120, -1770}, 1, {120, -1770}, 2},
    {"KickLeft", StraightPath::Kick, {-100, 0}, 0, {-120, -1770}, 1, {-120, -1770}, 2},
    {"WideOfTheGoal", StraightPath::GoToGoal, {400, 0}, 0, {0, -1000}, 1, {0, -1000}, 2},
    {"OutOnTheField", StraightPath::GoToGoal, {0, 1500}, 0, {0, -1000}, 1, {0, -1000}, 2},
    {"DeepBall", StraightPath::DeepBall, {100, 0}, 0, {0, 200}, 1, {0, 200}, 2},
    // The ball straight to the robot's left, a whole number of mm away: it is
    // seen about half a mm on either side of y = 80.
    {"BallJustAboveY80", StraightPath::DeepBall, {100, 0.3}, 0, {100, 80.5}, 1, {100, 80.5}, 2},
    {"BallJustBelowY80", StraightPath::BallStopsShort, {100, 0.3}, 0, {100, 79.5}, 1, {100, 79.5}, 2},
    {"AboveTheLine", StraightPath::Inside, {100, 40}, 0, {500, -1000}, 1, {500, -1000}, 2},
    {"BelowTheLine", StraightPath::Inside, {100, -12}, 0, {-500, -1000}, 1, {-500, -1000}, 2},
    {"BallStopsShort", StraightPath::BallStopsShort, {100, 0}, 0, {0, -500}, 1, {0, -520}, 2},
    {"BallStillBehindTheLine", StraightPath::NoCrossing, {100, 0}, 0, {0, -1805}, 1, {0, -1805}, 2},
    {"Follow", StraightPath::Follow, {100, 0}, 0, {0, -1200}, 1, {0, -1500}, 1.1},
    {"Slide", StraightPath::Slide, {0, 0}, 0, {0, -1200}, 1, {0, -1500}, 1.1},
    // The crossing about half a mm beyond and within the 20 mm reach.
    {"FollowJustOutOfReach", StraightPath::Follow, {20.5, 0}, 0, {0, -1200}, 1, {0, -1500}, 1.1},
    {"SlideJustWithinReach", StraightPath::Slide, {19.5, 0}, 0, {0, -1200}, 1, {0, -1500}, 1.1},
    // A slanting path crosses the line at x = 118 (115 for the line 25 mm
    // out), behind the robot; a crossing worked out with the wrong sign lies
    // ahead of it, one with dx and dy swapped beyond the mouth.
    {"FollowSlantingPath", StraightPath::Follow, {175, 0}, 0, {0, -1200}, 1, {60, -1500}, 1.1},
    {"CrossingWide", StraightPath::NoPrediction, {100, 0}, 0, {200, -1200}, 1, {300, -1500}, 1.1},
    {"BallLeavingTheGoal", StraightPath::Else, {100, 0}, 0, {0, -2200}, 1, {0, -2100}, 2},
    {"TurnLeft", StraightPath::TurnLeft, {100, 0}, 300, {500, -1000}, 1, {500, -1000}, 2},
    {"TurnRight", StraightPath::TurnRight, {100, 0}, 90, {500, -1000}, 1, {500, -1000}, 2},
};

class StraightGoalie : public StrategyFixture {
protected:
    // The goalkeeper's line, nominal and as the world model measures it.
    static double nominalLine(const StraightKeeper& k) { return -kLength / 2 + k.lineOffset; }
    double line(const StraightKeeper& k) { return -world.getFieldLength(0) / 2 + k.lineOffset; }

    // The goalkeeper (robot 0) at `me`, its y measured from the line.
    static SceneBuilder keeperScene(const StraightKeeper& k, cartesian_t me, double heading, cartesian_t ball,
                                    double time)
    {
        return scene(0, {me.x, nominalLine(k) + me.y}, heading, ball).time(time);
    }

    // Runs the case; returns what the deciding call wrote.
    std::string runCase(const StraightKeeper& k, const StraightCase& c)
    {
        return sampledCall(k.keeper, keeperScene(k, c.me, c.heading, c.ballA, c.timeA),
                           keeperScene(k, c.me, c.heading, c.ballB, c.timeB));
    }

    // Sets on `expected` the command the path gives, in the scene now loaded.
    void expectPath(const StraightKeeper& k, const StraightCase& c)
    {
        const cartesian_t goalCenter = {0, line(k)};
        const double halfGoal = world.getGoalWidth(0) / 2;
        switch (c.path) {
        case StraightPath::Kick: {
            const double x = k.move ? world.getFieldWidth(0) : 300;
            const bool right = c.ballB.x >= 0;
            const int region = right ? 4 : 0;
            const cartesian_t target = {
                right ? x : -x,
                (world.getCenterOfRegion(region).y + world.getCenterOfRegion(region + 5).y) / 2};
            expected.ax_kick(local(target).angle, 1.0);
            break;
        }
        case StraightPath::GoToGoal:
            expected.ax_go_to(goalCenter);
            break;
        case StraightPath::DeepBall:
            if (k.move) {
                expected.ax_go_to_goalie(local(goalCenter));
            } else {
                expected.ax_go_to(local(goalCenter));
            }
            break;
        case StraightPath::Inside: {
            const cartesian_t target = {std::fmax(-halfGoal, std::fmin(halfGoal, c.ballB.x)), line(k)};
            if (k.move) {
                expected.ax_go_to_goalie(target);
            } else {
                expected.ax_go_to(target);
            }
            break;
        }
        case StraightPath::Follow: {
            // where the ball's path through its two samples meets the line
            const double slope = (c.ballB.x - c.ballA.x) / (c.ballB.y - c.ballA.y);
            const cartesian_t crossing = {c.ballB.x + (line(k) - c.ballB.y) * slope, line(k)};
            if (k.move) {
                expected.ax_go_straight(local(crossing));
            } else {
                expected.ax_go_to_goalie(local(crossing));
            }
            break;
        }
        case StraightPath::TurnLeft:
            if (k.move) {
                expected.ax_slow_turn_left();
            } else {
                expected.ax_set_velocity(0, 30);
            }
            break;
        case StraightPath::TurnRight:
            if (k.move) {
                expected.ax_slow_turn_right();
            } else {
                expected.ax_set_velocity(30, 0);
            }
            break;
        default:
            expected.ax_go_to_against(world.ax_ball());
            break;
        }
    }
};

inline std::string straightCaseName(const ::testing::TestParamInfo<StraightCase>& info)
{
    return info.param.name;
}

// A failed case names itself rather than dumping its bytes.
inline void PrintTo(const StraightCase& c, std::ostream* os) { *os << c.name; }
inline void PrintTo(const StraightKeeper& k, std::ostream* os) { *os << k.name; }

// The row of kStraightCases called `name`.
inline const StraightCase& straightCase(const std::string& name)
{
    for (const StraightCase& c : kStraightCases) {
        if (name == c.name) {
            return c;
        }
    }
    throw std::invalid_argument("no straight-line goalkeeper case " + name);
}

}  // namespace strategytest

#endif
