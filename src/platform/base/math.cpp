/*
 * Computes turns, clipped rectangles and affine maps from the arguments alone, with branches for
 * the degenerate cases.
 */
#include "platform/base/math.h"

namespace Orvane {

Vector2 Rotated(Vector2 vector, float degrees) { return Affine::From({}, degrees, {1, 1}).Direction(vector); }

float SignedAngle(Vector2 from, Vector2 to) {
    if (from.LengthSquared() == 0 || to.LengthSquared() == 0) return 0;
    const float degrees = std::atan2(Cross(from, to), Dot(from, to)) / kRadiansPerDegree;
    // From (-1, 0) to (1, 0) the cross product is -0 and atan2 gives the -180 end, which is turned
    // into 180.
    return degrees <= -180 ? 180 : degrees;
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float step) {
    const float distance = Distance(from, to);
    // Arriving returns `to` itself, free of rounding. The zero test keeps a negative step from
    // dividing by 0.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min{std::max(x, other.x), std::max(y, other.y)};
    const Vector2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Raises max to min where they cross: spans 0 to 2 and 5 to 6 give a width of 0, not -3.
    return Between(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

Affine Affine::From(Vector2 position, float degrees, Vector2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree), sin = std::sin(degrees * kRadiansPerDegree);
    return {Vector2{cos, sin} * scale.x, Vector2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (std::abs(determinant) < 1e-20f) return {{}, {}, {}};
    Affine inverse{Vector2{yAxis.y, -xAxis.y} / determinant, Vector2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverse axes set above. For scale 2 and origin (6, 0) it gives (-3, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace Orvane
