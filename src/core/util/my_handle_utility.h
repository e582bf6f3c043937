#pragma once

#include "platform/base/math.h"

// The geometry of the area skills.
namespace Orvane::MyHandleUtility {

using Orvane::Cross;

// The point of the segment that is nearest to `point`.
Vector3 ProjectPointLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd);
inline Vector2 ProjectPointLine(Vector2 point, Vector2 lineStart, Vector2 lineEnd) {
    return ProjectPointLine(Vector3(point), Vector3(lineStart), Vector3(lineEnd)).XY();
}
float DistancePointLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd);

// Strictly inside the corners a, b, c, d, which may run either way round.
bool IsPointInRectangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c, Vector2 d);

}  // namespace Orvane::MyHandleUtility
