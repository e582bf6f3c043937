/*
 * Fits the game's screen into a window by clamping the aspect, width over height, and centering
 * what remains.
 */
#include "platform/host/viewport.h"

namespace Orvane {
namespace {

constexpr float kWidestAspect = 9.f / 16, kNarrowestAspect = 9.f / 21;
constexpr float kShareOfDesktop = 0.9f;

}  // namespace

Viewport Viewport::Within(Vector2 windowSize) {
    const Vector2 window{std::max(windowSize.x, 1.f), std::max(windowSize.y, 1.f)};
    // A 1600 by 900 window is clamped to 0.5625: the bars are floor((1600 - 506.25) / 2) = 546
    // wide, the area 508 by 900, the screen 750 by 1333.
    const float aspect = std::clamp(window.x / window.y, kNarrowestAspect, kWidestAspect);
    // Whole pixels, and the same on both sides.
    const Vector2 bar{std::floor(std::max(window.x - window.y * aspect, 0.f) / 2),
                      std::floor(std::max(window.y - window.x / aspect, 0.f) / 2)};
    return {window, Rect::Between(bar, window - bar), {kPhone.x, std::round(kPhone.x / aspect)}};
}

Vector2 Viewport::WindowFor(Vector2 desktop) {
    // It never enlarges. A 1920 by 1080 desktop gives 0.9 * 1080 / 1560 = 0.623, so 467 by 972.
    const Vector2 size = kPhone * std::min({1.f, desktop.x / kPhone.x, kShareOfDesktop * desktop.y / kPhone.y});
    return {std::round(size.x), std::round(size.y)};
}

Vector2 Viewport::ToScreen(Vector2 fraction) const {
    // The fraction counts from the top but the area from the bottom, hence the flip. Points in the
    // bars land outside the screen.
    const Vector2 inArea = Vector2{fraction.x, 1 - fraction.y} * windowSize - area.Min();
    return Vector2{inArea.x / area.width, inArea.y / area.height} * screenSize;
}

}  // namespace Orvane
