#pragma once

#include "platform/base/math.h"

namespace Orvane {

// Where the game's screen lies in a window. The screen keeps the shape of a phone, with bars where the window is wider
// or narrower than any phone; and it is always 750 pixels wide, so that the game plays alike in a window of any size.
struct Viewport {
    static constexpr Vector2 kPhone{750, 1560};

    Vector2 windowSize;
    Rect area;  // in the window's pixels, from its lower left corner
    Vector2 screenSize;

    static Viewport Within(Vector2 windowSize);
    // The size of a window that shows a whole phone on a desktop of this size, with room for its frame.
    static Vector2 WindowFor(Vector2 desktop);

    // From fractions of the window, measured from its upper left corner.
    Vector2 ToScreen(Vector2 fraction) const;
};

}  // namespace Orvane
