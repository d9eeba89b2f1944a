/*
 * Polar-vector arithmetic for points relative to the robot, plus distances between two points in
 * either frame. Sums and differences convert each vector to x and y components, combine them, and
 * rebuild the polar form through fromComponents, so their angle lands in -pi..pi. Scaling and unit
 * only change the length and may add pi to the angle, without bringing it back into range.
 */
#include "BasicUtils.h"

#include <cmath>

namespace {

// atan2 keeps the angle in -pi..pi and gives 0 for a zero vector. Example: components (3, 4) give
// length 5 and angle about 0.927.
vector_t fromComponents(double x, double y)
{
    vector_t result;
    result.length = std::sqrt(x * x + y * y);
    result.angle = std::atan2(y, x);
    return result;
}

}  // namespace

vector_t ax_sum(vector_t first, vector_t second)
{
    // Example: length 1 at angle 0 plus length 1 at pi/2 gives components (1, 1), so length about
    // 1.414 at angle pi/4.
    return fromComponents(first.length * std::cos(first.angle) + second.length * std::cos(second.angle),
                          first.length * std::sin(first.angle) + second.length * std::sin(second.angle));
}

vector_t ax_subtract(vector_t first, vector_t second)
{
    return fromComponents(first.length * std::cos(first.angle) - second.length * std::cos(second.angle),
                          first.length * std::sin(first.angle) - second.length * std::sin(second.angle));
}

vector_t ax_scale(vector_t v, double factor)
{
    vector_t result = v;
    result.length = v.length * factor;
    // Example: length 2 at angle 0.5 scaled by -1.5 gives -3, which becomes length 3 at 0.5 + pi,
    // an angle above pi.
    if (result.length < 0) {
        result.length = -result.length;
        result.angle = v.angle + kPi;
    }
    return result;
}

vector_t ax_unit(vector_t v)
{
    vector_t result = v;
    if (v.length < 0)
        result.angle = v.angle + kPi;
    result.length = 1;
    return result;
}

double getDistanceBetween(cartesian_t a, cartesian_t b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

double getDistanceBetween(vector_t a, vector_t b)
{
    const double squared = a.length * a.length + b.length * b.length -
                           2 * a.length * b.length * std::cos(std::fabs(a.angle - b.angle));
    // Two nearly equal ends on one bearing can round the square a little
    // below 0; the distance is then 0, not NaN.
    return std::sqrt(squared < 0 ? 0.0 : squared);
}
