#pragma once

#include <vector>

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/tinted.h"

namespace Orvane {

// Draws a band through its points, whose colour and width change evenly from its start to its end.
class LineRenderer final : public Renderer, public Tinted {
public:
    std::vector<Vector2> points;
    // Otherwise the points are in the object's own space.
    bool useWorldSpace = true;
    bool loop = false;
    Color startColor, endColor;
    float startWidth = 0.1f, endWidth = 0.1f;
    // Stretched from start (its left) to end; without one the band is plain.
    const Sprite* sprite = nullptr;

    Color GetColor() const override { return startColor; }
    void SetColor(Color color) override { startColor = endColor = color; }

    void Read(Fields& fields) override;
    std::optional<Rect> LocalBounds() const override { return std::nullopt; }
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    Vector2 PointAt(int index) const;
    Vector2 SideAt(int index) const;
};

}  // namespace Orvane
