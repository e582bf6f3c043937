#pragma once

#include "platform/base/math.h"
#include "platform/engine/component.h"

namespace Orvane {

// An upright orthographic view of the world, centred on its object and filling the screen.
class Camera final : public Component {
public:
    // Half the view's height, in world units.
    float orthographicSize = 5;
    Color background = kBlack;

    // The running camera that began to run last; null when there is none, and then no world is drawn.
    static Camera* Main();

    // What it sees of the world.
    Rect View() const;
    Affine WorldToScreen() const;
    Vector2 WorldToScreenPoint(Vector2 point) const { return WorldToScreen().Point(point); }
    Vector2 ScreenToWorldPoint(Vector2 point) const { return WorldToScreen().Inverse().Point(point); }
    // (0, 0) at the view's lower left corner and (1, 1) at its upper right.
    Vector2 WorldToViewportPoint(Vector2 point) const;

    void Read(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane
