#pragma once

#include <vector>

#include "battle/scenery/landscape.h"

namespace Orvane {

struct Sprite;

// A road, stream or crack: a sprite repeated from left to right along a smooth curve through some points.
class Trail final : public Landscape {
public:
    const Sprite* sprite = nullptr;
    Color color;
    std::vector<Vector2> points;
    float width = 1;

    bool Covers(Vector2 point, float margin) const override;
    void Read(Fields& fields) override;
    std::optional<Rect> LocalBounds() const override { return bounds_; }
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    struct Joint {
        Vector2 centre, toLeft;
    };

    void OnCreate() override;
    Vector2 CurveAt(float place) const;
    float JointSpacing() const;

    std::vector<Joint> joints_;
    // Around the band, once it is laid.
    Rect bounds_;
};

}  // namespace Orvane
