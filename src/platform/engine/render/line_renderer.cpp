#include "platform/engine/render/line_renderer.h"

#include "platform/engine/fields.h"
#include "platform/engine/render/camera.h"

namespace Orvane {

ORVANE_COMPONENT(LineRenderer);

void LineRenderer::Read(Fields& fields) {
    Renderer::Read(fields);
    fields.Read("points", points);
    fields.Read("useWorldSpace", useWorldSpace);
    fields.Read("loop", loop);
    fields.Read("startColor", startColor);
    fields.Read("endColor", endColor);
    fields.Read("startWidth", startWidth);
    fields.Read("endWidth", endWidth);
    fields.Read("sprite", sprite);
}

// Past either end it goes round a loop, and stays at the end of an open line.
Vector2 LineRenderer::PointAt(int index) const {
    const auto count = static_cast<int>(points.size());
    return points[loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

// From a point to the left edge of a band whose half width is 1; longer at a corner, so that the band keeps its width.
Vector2 LineRenderer::SideAt(int index) const {
    constexpr float kLongestCorner = 3;
    const Vector2 in = (PointAt(index) - PointAt(index - 1)).Normalized();
    const Vector2 out = (PointAt(index + 1) - PointAt(index)).Normalized();
    const Vector2 along = (in + out).IsZero() ? in : (in + out).Normalized();
    const float straightness = std::max({Dot(along, in), Dot(along, out), 1 / kLongestCorner});
    return Vector2{-along.y, along.x} / straightness;
}

void LineRenderer::Draw(DrawList& list, const Affine& toScreen) {
    if (points.size() < 2) return;
    const int segments = static_cast<int>(points.size()) - (loop ? 0 : 1);
    const Affine place = useWorldSpace ? Camera::Main()->WorldToScreen() : toScreen;
    const TextureRegion& region = (sprite ? *sprite : Sprite::White()).region;
    const auto corner = [&](int index, float side) {
        const float t = static_cast<float>(index) / segments;
        const Vector2 point = PointAt(index) + SideAt(index) * (side * Lerp(startWidth, endWidth, t) / 2);
        return Vertex{place.Point(point), region.At({t, (side + 1) / 2}), Lerp(startColor, endColor, t),
                      material.ForPictures(), static_cast<float>(region.page)};
    };
    for (int i = 0; i < segments; ++i) {
        Vertex* quad = list.AddQuad(*region.texture);
        quad[0] = corner(i, -1);
        quad[1] = corner(i + 1, -1);
        quad[2] = corner(i + 1, 1);
        quad[3] = corner(i, 1);
    }
}

}  // namespace Orvane
