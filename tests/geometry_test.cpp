#include <cmath>

#include <gtest/gtest.h>

#include "BasicUtils.h"

namespace {

const double kPi = 3.141592653589793;

vector_t polar(double length, double angle)
{
    return vector_t{length, angle};
}

TEST(Geometry, SubtractAcrossTheHalfTurnStaysInRange)
{
    vector_t difference = ax_subtract(polar(1, kPi - 0.1), polar(1, -kPi + 0.1));
    EXPECT_NEAR(difference.length, 2 * std::sin(0.1), 1e-12);
    EXPECT_NEAR(difference.angle, kPi / 2, 1e-12);
}

}  // namespace
