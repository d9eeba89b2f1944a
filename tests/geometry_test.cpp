/*
 * Checks the agent's polar geometry. A vector_t is a length and an angle in radians. Sums and
 * differences are expected to match adding the Cartesian components and turning the result back
 * into polar form, with the angle in [-pi, pi]. Scaling and unit vectors deal with negative or
 * zero lengths by turning the angle a half turn, never wrapping it. Distances, the pi constant and
 * its degree conversions, the agentVector default and the team colour values are pinned too.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "BasicUtils.h"

namespace {

// Length first, then angle, in the field order of vector_t.
vector_t polar(double length, double angle) { return vector_t{length, angle}; }

cartesian_t point(double x, double y) { return cartesian_t{x, y}; }

struct PolarCase {
    const char* name;
    vector_t first;
    vector_t second;
    double length;
    double angle;
};

// Pi as the agent writes it, and its turns between degrees and radians:
// multiplied first, then divided. Each value below comes out another double
// in another order (by pi / 180 at once, or divided first), and usable where
// a steering table needs a constant.
TEST(Geometry, PiAndTheTurnsBetweenDegreesAndRadians)
{
    // A static_assert, so kPi must be a compile-time constant equal to this literal.
    static_assert(kPi == 3.141592653589793, "pi to the last digit the agent writes");
    // toRadians must be constexpr, because it initialises a constexpr value here.
    constexpr double fifteenDegrees = toRadians(15);
    EXPECT_EQ(fifteenDegrees, 0.2617993877991494);
    for (double degrees : {3.0, 89.0, 143.13, -28.6}) {
        SCOPED_TRACE(degrees);
        // Exact equality, not EXPECT_NEAR: the product with pi has to come before the division by
        // 180 to yield this very double.
        EXPECT_EQ(toRadians(degrees), degrees * 3.141592653589793 / 180);
    }
    for (double radians : {0.1, 0.7, 1.1, 1.93}) {
        SCOPED_TRACE(radians);
        EXPECT_EQ(toDegrees(radians), radians * 180 / 3.141592653589793);
    }
}

TEST(Geometry, SumAddsTheCartesianComponents)
{
    // Worked example: (1, 0) plus (1, pi/2) is (1, 0) + (0, 1) = (1, 1), so the length is sqrt 2
    // and the angle pi/4. (1, 0) plus (3, pi) is (-2, 0), which is length 2 at angle pi.
    const PolarCase cases[] = {
        {"quarter turn apart", polar(1, 0), polar(1, kPi / 2), std::sqrt(2.0), kPi / 4},
        {"opposite, longer second", polar(1, 0), polar(3, kPi), 2, kPi},
        {"both behind to the left", polar(2, -kPi / 2), polar(2, -kPi / 2), 4, -kPi / 2},
    };
    for (const PolarCase& c : cases) {
        SCOPED_TRACE(c.name);
        vector_t sum = ax_sum(c.first, c.second);
        EXPECT_NEAR(sum.length, c.length, 1e-12);
        EXPECT_NEAR(sum.angle, c.angle, 1e-12);
    }
}

TEST(Geometry, SubtractKeepsTheAngleWithinTheHalfTurn)
{
    // Worked example: pi - 0.1 gives (-cos 0.1, sin 0.1) and -pi + 0.1 gives (-cos 0.1, -sin 0.1).
    // Their difference is (0, 2 sin 0.1), which points at pi/2. An input angle of 3pi still comes
    // out as pi.
    const PolarCase cases[] = {
        {"across +-pi", polar(1, kPi - 0.1), polar(1, -kPi + 0.1), 2 * std::sin(0.1), kPi / 2},
        {"across +-pi, reversed", polar(1, -kPi + 0.1), polar(1, kPi - 0.1), 2 * std::sin(0.1), -kPi / 2},
        {"unwrapped angles", polar(1, 3 * kPi), polar(0, 0), 1, kPi},
        {"second longer, same bearing", polar(1, 0.5), polar(3, 0.5), 2, 0.5 - kPi},
        {"ahead minus right", polar(1, 0), polar(1, kPi / 2), std::sqrt(2.0), -kPi / 4},
    };
    for (const PolarCase& c : cases) {
        SCOPED_TRACE(c.name);
        vector_t difference = ax_subtract(c.first, c.second);
        EXPECT_NEAR(difference.length, c.length, 1e-12);
        EXPECT_NEAR(difference.angle, c.angle, 1e-12);
        // Whatever the input angles, the result stays within the half turn on either side of zero.
        EXPECT_GE(difference.angle, -kPi);
        EXPECT_LE(difference.angle, kPi);
    }
}

TEST(Geometry, SubtractOfAVectorFromItselfIsZero)
{
    vector_t v = polar(1234.5, -2.2);
    vector_t difference = ax_subtract(v, v);
    EXPECT_EQ(difference.length, 0.0);
    // A zero difference gets whatever angle atan2(0, 0) gives.
    EXPECT_EQ(difference.angle, std::atan2(0.0, 0.0));
}

TEST(Geometry, ScaleTurnsANegativeLengthHalfARoundWithoutWrapping)
{
    // A factor of -1 keeps the length positive and adds pi to the angle. 3 + pi stays above pi,
    // since nothing wraps it.
    vector_t flipped = ax_scale(polar(2, 0.5), -1);
    EXPECT_DOUBLE_EQ(flipped.length, 2);
    EXPECT_DOUBLE_EQ(flipped.angle, 0.5 + kPi);

    vector_t wrapped = ax_scale(polar(1, 3), -1);
    EXPECT_DOUBLE_EQ(wrapped.angle, 3 + kPi);

    // A zero factor gives length zero but keeps the original angle.
    vector_t zero = ax_scale(polar(2, 0.5), 0);
    EXPECT_EQ(zero.length, 0.0);
    EXPECT_EQ(zero.angle, 0.5);

    vector_t longer = ax_scale(polar(2, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(longer.length, 5);
    EXPECT_EQ(longer.angle, 0.5);
}

TEST(Geometry, UnitHasLengthOneEvenForZeroAndNegativeVectors)
{
    // A length of -3 at angle 0 becomes length 1 at angle pi. A zero vector still comes out with
    // length 1 and keeps its angle.
    vector_t fromNegative = ax_unit(polar(-3, 0));
    EXPECT_EQ(fromNegative.length, 1.0);
    EXPECT_DOUBLE_EQ(fromNegative.angle, kPi);

    vector_t fromZero = ax_unit(polar(0, 1.2));
    EXPECT_EQ(fromZero.length, 1.0);
    EXPECT_EQ(fromZero.angle, 1.2);

    vector_t fromLong = ax_unit(polar(250, -0.7));
    EXPECT_EQ(fromLong.length, 1.0);
    EXPECT_EQ(fromLong.angle, -0.7);
}

TEST(Geometry, CartesianDistance)
{
    EXPECT_EQ(getDistanceBetween(point(3, -4), point(3, -4)), 0.0);
    EXPECT_DOUBLE_EQ(getDistanceBetween(point(-1, 2), point(2, -2)), 5);
    EXPECT_DOUBLE_EQ(getDistanceBetween(point(2, -2), point(-1, 2)), 5);
}

TEST(Geometry, PolarDistanceByTheLawOfCosines)
{
    EXPECT_EQ(getDistanceBetween(polar(700, 0.4), polar(700, 0.4)), 0.0);
    // With d² = a² + b² - 2ab cos(angle between): 300 and 500 a half turn apart give 90000 +
    // 250000 + 300000 = 640000, so 800. Two angles a full turn apart give 40000, so 200. Lengths 3
    // and 4 a quarter turn apart give 25, so 5.
    EXPECT_NEAR(getDistanceBetween(polar(300, 0.3), polar(500, 0.3 + kPi)), 800, 1e-9);
    // Angles are used as given: a full turn apart is the same bearing.
    EXPECT_NEAR(getDistanceBetween(polar(300, 0.3), polar(500, 0.3 + 2 * kPi)), 200, 1e-9);
    EXPECT_NEAR(getDistanceBetween(polar(3, 0), polar(4, -kPi / 2)), 5, 1e-12);
}

TEST(Geometry, PolarDistanceOfNearlyEqualEndsIsNotNaN)
{
    // Rounding takes the square of this distance just below zero.
    double distance = getDistanceBetween(polar(1000.000000015, 0.3), polar(1000, 0.3));
    // Both ends are about 1000 long, so the squares being subtracted are near 10⁶ while the true
    // result is about 2e-16. The distance must still come out as a small non-negative number.
    EXPECT_FALSE(std::isnan(distance));
    EXPECT_GE(distance, 0.0);
    EXPECT_LT(distance, 1e-6);
}

TEST(Geometry, DefaultAgentVectorIsAllZero)
{
    // A default-constructed agentVector must have zero length, zero angle and zero orientation.
    agentVector v;
    EXPECT_EQ(v.position.length, 0.0);
    EXPECT_EQ(v.position.angle, 0.0);
    EXPECT_EQ(v.orientation, 0);
}

TEST(Geometry, TeamColourValues)
{
    // The enum's numeric values are fixed: blue is 1 and yellow is 2.
    EXPECT_EQ(static_cast<int>(TEAM_BLUE), 1);
    EXPECT_EQ(static_cast<int>(TEAM_YELLOW), 2);
}

}  // namespace
