/*
 * Compares the pointer's state with that of the previous call and turns the differences into
 * hover, press, drag, click and wheel callbacks. Route hit-tests once, then runs Hover, then Press
 * or Drag, then Release, then the wheel, and they all share event_. Press chooses the press and
 * drag targets, which go on receiving events wherever the pointer moves until Release clears them.
 * Targets are held as Ref because a callback may destroy objects between two steps.
 */
#include "platform/widgets/pointer_router.h"

#include <algorithm>
#include <utility>

#include "platform/base/guard.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/widgets/canvas_stack.h"
#include "platform/widgets/graphic.h"

namespace Orvane {
namespace {

// As a fraction of the screen's width: a finger that wobbles less than this is still tapping.
constexpr float kDragThreshold = 0.02f;

bool Accepts(const PressHandler& handler) { return handler.TakesPresses(); }
bool Accepts(const DragHandler& handler) { return handler.TakesDrags(); }
bool Accepts(const WheelHandler&) { return true; }

// Gives the object and not the handler, so Send later reaches each running handler of that kind on
// it, including one whose own Accepts would say no.
template <class Handler>
SceneObject* HandlerAbove(SceneObject* object) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components()) {
            const auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->IsRunning() && Accepts(*handler)) return object;
        }
    return nullptr;
}

// The object comes by value, so a callback can lead to pressed_ or dragged_ being reset without
// disturbing the loop. Object and component count are looked at again on each turn, since a
// callback may destroy the one or change the other.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (handler) Guarded(component.Object().Name(), [&] { (handler->*callback)(event); });
    }
}

bool Holds(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

SceneObject* Pointer::HitTest(Vector2 point) {
    const Graphic* graphic = Service<CanvasStack>().HitTest(point);
    return graphic ? &graphic->Object() : nullptr;
}

SceneObject* Pointer::PressTarget(Vector2 point) { return HandlerAbove<PressHandler>(HitTest(point)); }

bool Pointer::IsOverUI() { return HitTest(Input::Pointer()); }

void PointerRouter::Route() {
    event_.delta = Input::Pointer() - event_.position;
    event_.position = Input::Pointer();
    event_.wheel = Input::Wheel();
    // With a still pointer nothing is sent, so an object that slides under it is entered at the
    // next movement, press, release or wheel turn.
    if (event_.delta.IsZero() && !Input::WasPressed() && !Input::WasReleased() && event_.wheel == 0) return;

    const Ref<SceneObject> hit = Pointer::HitTest(event_.position);
    Hover(hit.Get());
    if (Input::WasPressed())
        Press(hit.Get());
    else if (!event_.delta.IsZero())
        Drag();
    // Not an else of the press: both can fall in one frame, and the target then gets down, up and
    // click in this one call.
    if (Input::WasReleased()) Release(hit.Get());
    if (event_.wheel != 0) Send(HandlerAbove<WheelHandler>(hit.Get()), &WheelHandler::OnWheel, event_);
}

void PointerRouter::Hover(SceneObject* hit) {
    // Both lists are complete before the first callback runs, and exits go out before enters.
    hoveredBefore_.swap(hovered_);
    hovered_.clear();
    for (; hit; hit = hit->Parent()) hovered_.push_back(hit);
    for (const Ref<SceneObject>& object : hoveredBefore_)
        if (!Holds(hovered_, object)) Send(object, &HoverHandler::OnPointerExit, event_);
    // A press enters afresh, for the sake of handlers that began to run with the pointer already over them.
    for (const Ref<SceneObject>& object : hovered_)
        if (Input::WasPressed() || !Holds(hoveredBefore_, object)) Send(object, &HoverHandler::OnPointerEnter, event_);
}

void PointerRouter::Press(SceneObject* hit) {
    event_.pressPosition = event_.position;
    dragging_ = false;
    // The two targets can differ, as with a button inside a scroll view. Both are settled before
    // OnPointerDown, so what that callback changes does not redirect the drag.
    dragged_ = HandlerAbove<DragHandler>(hit);
    pressed_ = HandlerAbove<PressHandler>(hit);
    Send(pressed_, &PressHandler::OnPointerDown, event_);
}

void PointerRouter::Drag() {
    if (!dragged_) return;
    if (!dragging_) {
        // On a screen 1000 pixels wide the pointer must get 20 pixels from where it was pressed.
        // Once dragging_ is set, the distance no longer matters.
        if (Distance(event_.position, event_.pressPosition) < kDragThreshold * Screen::Width()) return;
        dragging_ = true;
        // Clearing pressed_ here keeps Release from sending a second OnPointerUp. An object that
        // takes both press and drag keeps its press until the release.
        if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
        Send(dragged_, &DragHandler::OnBeginDrag, event_);
    }
    Send(dragged_, &DragHandler::OnDrag, event_);
}

void PointerRouter::Release(SceneObject* hit) {
    const Ref<SceneObject> pressed = std::exchange(pressed_, nullptr), dragged = std::exchange(dragged_, nullptr);
    // Decided before OnPointerUp, whose handler may hide or move what lies under the pointer. If
    // both sides are null this is true, but Send does nothing with a null object.
    const bool clicked = !dragging_ && pressed == HandlerAbove<PressHandler>(hit);
    Send(pressed, &PressHandler::OnPointerUp, event_);
    if (clicked) Send(pressed, &PressHandler::OnPointerClick, event_);
    if (std::exchange(dragging_, false)) Send(dragged, &DragHandler::OnEndDrag, event_);
}

}  // namespace Orvane
