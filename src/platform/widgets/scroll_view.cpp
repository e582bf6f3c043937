/*
 * Moves the content within this object's rectangle by finger, by wheel or by its own speed, and
 * brings it back from beyond its ends. Range tells where the content may rest, and the other
 * methods measure against it. Drag events place the content at once, while OnFrame measures the
 * speed that results; when the drag is over, Coast spends that speed frame by frame.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/engine/fields.h"
#include "platform/engine/input.h"

namespace Orvane {

ORVANE_COMPONENT(ScrollView);

namespace {

constexpr float kWheelStep = 90;
constexpr float kPullBeyondEnds = 0.35f;
constexpr float kRestSpeed = 5;
// Rates of exponential decay, for each second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionBeyondEnds = 30;
constexpr float kSpring = 14;
constexpr float kVelocityMemory = 25;

// The share that is left after this time. Two short frames multiply to the same share as one long
// frame, so motion hardly depends on the frame rate.
float Kept(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

Vector2 ScrollView::ContentPosition() const { return content->Object().LocalPosition(); }

// Compares both rectangles in this object's space, which takes the content to be its direct child.
// The present scroll position cancels out in atTopLeft. With a view 300 high and content 1000
// high, y may run from atTopLeft.y, showing the top, to 700 above it, showing the bottom; content
// that fits leaves a single point.
Rect ScrollView::Range() const {
    const Rect view = Object().EnsureRectangle().LocalRect();
    const Rect bounds = content->Object().LocalToParent().Bounds(content->LocalRect());
    const Vector2 spare{std::max(bounds.width - view.width, 0.f), std::max(bounds.height - view.height, 0.f)};
    const Vector2 atTopLeft = ContentPosition() + Vector2{view.x - bounds.x, view.Max().y - bounds.Max().y};
    return {atTopLeft.x - spare.x, atTopLeft.y, spare.x, spare.y};
}

Vector2 ScrollView::Clamped(Vector2 position) const {
    const Rect range = Range();
    return {horizontal ? std::clamp(position.x, range.x, range.Max().x) : position.x,
            vertical ? std::clamp(position.y, range.y, range.Max().y) : position.y};
}

void ScrollView::MoveContent(Vector2 position) {
    const Vector2 now = ContentPosition();
    content->Object().SetLocalPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

// With 700 to scroll and the content raised 175 from its top position, y is (700 - 175) / 700 =
// 0.75. An axis with nothing to scroll reports its top left value.
Vector2 ScrollView::NormalizedPosition() const {
    if (!content) return {0, 1};
    const Rect range = Range();
    const Vector2 scrolled = range.Max() - ContentPosition();
    return {range.width > 0 ? scrolled.x / range.width : 0, range.height > 0 ? scrolled.y / range.height : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    if (!content) return;
    const Rect range = Range();
    MoveContent(range.Max() - range.Size() * position);
    velocity_ = {};
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    if (!content) return;
    dragging_ = true;
    pulledTo_ = lastPosition_ = ContentPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || !dragging_) return;
    // Adds up the undamped pull, so the content follows the finger back correctly from beyond an
    // end. A pull 100 past the end shows as 35.
    pulledTo_ += Object().LocalToWorld().Inverse().Direction(event.delta);
    MoveContent(Lerp(Clamped(pulledTo_), pulledTo_, kPullBeyondEnds));
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!content) return;
    const float step = event.wheel * kWheelStep;
    // A notch up lowers the content by 90 units, towards its top. The wheel moves sideways only
    // when vertical is off, and never past an end.
    MoveContent(Clamped(ContentPosition() + (vertical ? Vector2{0, -step} : Vector2{step, 0})));
    velocity_ = {};
}

void ScrollView::Read(Fields& fields) {
    fields.Require("content", content);
    fields.Read("horizontal", horizontal);
    fields.Read("vertical", vertical);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::OnFrame(float seconds) {
    if (!content || seconds <= 0) return;
    if (dragging_) {
        const Vector2 speed = (ContentPosition() - lastPosition_) / seconds;
        // At 60 frames a second about 66% of the old speed stays and 34% is new, so one uneven
        // frame does not decide the fling. Holding the finger still before letting go lets the
        // speed die away.
        velocity_ = Lerp(speed, velocity_, Kept(kVelocityMemory, seconds));
        lastPosition_ = ContentPosition();
        return;
    }
    // A press anywhere in the view stops a fling, even if a child handles that press.
    if (Input::WasPressed() && Object().EnsureRectangle().ContainsWorldPoint(Input::Pointer())) velocity_ = {};
    Coast(seconds);
}

void ScrollView::Coast(float seconds) {
    constexpr float kSettled = 0.1f;
    const Vector2 position = ContentPosition() + velocity_ * seconds;
    const Vector2 rest = Clamped(position);
    const bool beyondEnds = Distance(position, rest) > kSettled;
    velocity_ *= Kept(beyondEnds ? kFrictionBeyondEnds : kFriction, seconds);
    if (velocity_.Length() < kRestSpeed) velocity_ = {};
    // Beyond an end about 79% of the overshoot is left after a sixtieth of a second; within
    // kSettled of the end the content snaps to it.
    MoveContent(beyondEnds ? Lerp(rest, position, Kept(kSpring, seconds)) : rest);
}

}  // namespace Orvane
