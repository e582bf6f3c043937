#pragma once

#include "platform/base/math.h"

namespace Orvane {

class SceneObject;

struct PointerEvent {
    Vector2 position;  // in screen pixels, as are the next two
    Vector2 pressPosition;
    Vector2 delta;    // since the last frame
    float wheel = 0;  // notches; up is positive
};

// A running component gets pointer events by implementing these. An event starts at the graphic under the pointer and
// goes to the first object, from there upwards, that has a handler of its kind.

class PressHandler {
public:
    // False passes presses upwards.
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Wherever the pointer is by then, and as soon as something else starts to drag with it.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // Pressed and released on this object, with no drag between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

// Unlike the others, every object from the graphic upwards is told. A press enters them all again.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    virtual bool TakesDrags() const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

// What the pointer would meet on the canvases.
namespace Pointer {

// The object of the topmost graphic that takes pointer events at this screen point; null when there is none.
SceneObject* HitTest(Vector2 point);
// The object that a press at this point would go to: the one hit or an ancestor. Null when nothing would handle it.
SceneObject* PressTarget(Vector2 point);
bool IsOverUI();

}  // namespace Pointer

}  // namespace Orvane
