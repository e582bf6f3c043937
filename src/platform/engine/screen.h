#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/base/service.h"

namespace Orvane {

// The part of the display that the game draws on, in pixels from its lower left corner.
class Screen {
public:
    static Vector2 Size() { return Service<Screen>().size_; }
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static float Aspect() { return Width() / Height(); }
    // What no notch or rounded corner covers.
    static Rect SafeArea() { return Service<Screen>().safeArea_.value_or(Rect::Between({}, Size())); }

    // For the host. Without a safe area the whole screen is safe.
    static void Set(Vector2 size, std::optional<Rect> safeArea = {}) {
        Service<Screen>().size_ = size;
        Service<Screen>().safeArea_ = safeArea;
    }

private:
    Vector2 size_{750, 1560};
    std::optional<Rect> safeArea_;
};

}  // namespace Orvane
