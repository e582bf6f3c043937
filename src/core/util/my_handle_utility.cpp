/*
 * Finds the nearest point of a segment and the distance to it, and tests whether a point lies
 * within four corners.
 */
#include "core/util/my_handle_utility.h"

namespace Orvane::MyHandleUtility {
namespace {

constexpr float kShortestSegment = 1e-6f;

float Length(Vector3 vector) { return std::sqrt(Dot(vector, vector)); }

}  // namespace

Vector3 ProjectPointLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    Vector3 direction = lineEnd - lineStart;
    const float length = Length(direction);
    // A segment of almost no length is left unscaled, which avoids a division by zero.
    if (length > kShortestSegment) direction = {direction.x / length, direction.y / length, direction.z / length};
    // On a segment from (0, 0) to (10, 0), the point (12, 5) projects to 12, clamped to 10.
    return lineStart + direction * std::clamp(Dot(point - lineStart, direction), 0.f, length);
}

float DistancePointLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    return Length(ProjectPointLine(point, lineStart, lineEnd) - point);
}

bool IsPointInRectangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const auto side = [p](Vector2 from, Vector2 to) { return Cross(to - from, p - from); };
    // Between two opposite sides both cross products have the same sign, whichever way the corners
    // run. On an edge one is 0, so the test fails.
    return side(a, b) * side(c, d) > 0 && side(b, c) * side(d, a) > 0;
}

}  // namespace Orvane::MyHandleUtility
