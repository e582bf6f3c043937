/*
 * Lays a sprite along a smooth curve as a chain of quads. OnCreate walks the curve once and stores
 * joints in the object's own space, with the box around them; Covers and Draw then work from these
 * joints and never go back to the points. So the points, width and sprite have to be in place
 * before creation, and a later change to the points does not move the band.
 */
#include "battle/scenery/trail.h"

#include "platform/engine/fields.h"
#include "platform/engine/render/sprite.h"

namespace Orvane {
namespace {

constexpr int kQuadsPerTile = 6;
constexpr float kCurveStep = 1.f / 256;
// Past the band's edges, so that rounding never hides a piece of it that touches the view.
constexpr float kBoundsSlack = 0.1f;

}  // namespace

ORVANE_COMPONENT(Trail);

void Trail::Read(Fields& fields) {
    Renderer::Read(fields);
    fields.Require("sprite", sprite);
    fields.Read("color", color);
    fields.Require("points", points);
    fields.Read("width", width);
}

// A Catmull-Rom spline: `place` is 0 at the first point, 1 at the second, and so on.
Vector2 Trail::CurveAt(float place) const {
    const int index = static_cast<int>(place);
    const float t = place - static_cast<float>(index);
    // Past either end the end point stands in for the missing neighbour, so the curve still runs
    // through the first and last points.
    const auto at = [&](int step) { return points[std::clamp(index + step, 0, static_cast<int>(points.size()) - 1)]; };
    const Vector2 a = at(-1), b = at(0), c = at(1), d = at(2);
    return b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

// Keeps the sprite's proportions: at width 2 a 3 by 1 sprite repeats after 6 units, which makes
// the joints 1 apart.
float Trail::JointSpacing() const { return width * sprite->size.x / sprite->size.y / kQuadsPerTile; }

void Trail::OnCreate() {
    // Steps of 1/256 are exact in a float, so they add up without drift. With fewer than two
    // points the loop never runs and no joint is laid.
    for (float place = 0; place < static_cast<float>(points.size()) - 1; place += kCurveStep) {
        const Vector2 centre = CurveAt(place);
        if (!joints_.empty() && Distance(centre, joints_.back().centre) < JointSpacing()) continue;
        const Vector2 along = (CurveAt(place + kCurveStep) - centre).Normalized();
        joints_.push_back({centre, Vector2{-along.y, along.x} * (width / 2)});
    }
    if (joints_.empty()) return;
    Vector2 lowest = joints_[0].centre, highest = lowest;
    for (const Joint& joint : joints_) {
        lowest = {std::min(lowest.x, joint.centre.x), std::min(lowest.y, joint.centre.y)};
        highest = {std::max(highest.x, joint.centre.x), std::max(highest.y, joint.centre.y)};
    }
    // Each quad's corners are half the width from a joint.
    const Vector2 edge = Vector2{1, 1} * (std::abs(width) / 2 + kBoundsSlack);
    bounds_ = Rect::Between(lowest - edge, highest + edge);
}

bool Trail::Covers(Vector2 point, float margin) const {
    const Vector2 local = Object().LocalToWorld().Inverse().Point(point);
    return std::any_of(joints_.begin(), joints_.end(),
                       [&](const Joint& joint) { return Distance(joint.centre, local) < width / 2 + margin; });
}

void Trail::Draw(DrawList& list, const Affine& toScreen) {
    const Rect seen = toScreen.Inverse().Bounds(list.Clip());
    const Vector2 reach = Vector2{1, 1} * (width + JointSpacing() * 2);
    const TextureRegion& region = sprite->region;
    const auto corner = [&](const Joint& joint, float along, float across) {
        // An `across` of 0 gives the right edge and 1 the left, since it maps to minus or plus
        // toLeft.
        return Vertex{toScreen.Point(joint.centre + joint.toLeft * (across * 2 - 1)),
                      region.At({along / kQuadsPerTile, across}), color, material.ForPictures(),
                      static_cast<float>(region.page)};
    };
    for (std::size_t i = 0; i + 1 < joints_.size(); ++i) {
        if (!Rect::Around(joints_[i].centre, reach).Overlaps(seen)) continue;
        // Joint 6 ends one repeat at 6/6 and starts the next at 0, so neighbouring quads cannot
        // share their corners.
        const auto along = static_cast<float>(i % kQuadsPerTile);
        Vertex* quad = list.AddQuad(*region.texture);
        quad[0] = corner(joints_[i], along, 0);
        quad[1] = corner(joints_[i + 1], along + 1, 0);
        quad[2] = corner(joints_[i + 1], along + 1, 1);
        quad[3] = corner(joints_[i], along, 1);
    }
}

}  // namespace Orvane
