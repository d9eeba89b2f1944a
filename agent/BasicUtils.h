#ifndef AGENT_BASICUTILS_H
#define AGENT_BASICUTILS_H

// A point relative to the robot: length in mm, angle in radians, positive to
// the robot's right.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the shared types are known by
typedef struct vector_t__ {
    double length;
    double angle;
} vector_t;

// A point in mm in the team frame: origin at the field centre, +y toward the
// opponent goal.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the shared types are known by
typedef struct cartesian_t__ {
    double x;
    double y;
} cartesian_t;

// A robot's position as a world state gives it, relative to this robot.
typedef struct agentVector_ {
    agentVector_() : position{0.0, 0.0}, orientation(0) {}
    vector_t position;
    int orientation;
} agentVector;

// Pi, and the turns between degrees and radians, as every part of the agent
// computes them: multiplied first, then divided, an order that fixes every
// result to the last bit.
constexpr double kPi = 3.141592653589793;
constexpr double toRadians(double degrees) { return degrees * kPi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / kPi; }

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the team colour is known by
typedef enum _hyteam { TEAM_BLUE = 1, TEAM_YELLOW = 2 } hyTeam;

vector_t ax_sum(vector_t first, vector_t second);
// first - second, the angle in -pi..pi.
vector_t ax_subtract(vector_t first, vector_t second);
// A negative length is made positive by turning the angle half a turn; the
// angle is not brought back into range.
vector_t ax_scale(vector_t v, double factor);
// Length 1 in every case; a negative length turns the angle half a turn, as
// in ax_scale.
vector_t ax_unit(vector_t v);
double getDistanceBetween(cartesian_t a, cartesian_t b);
// Distance between the ends of two polar vectors, by the law of cosines.
double getDistanceBetween(vector_t a, vector_t b);

#endif
