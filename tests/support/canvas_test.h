/*
 * Lets a test build objects under one canvas, find them by name and work them with pointer input.
 * Points usually come from an object's world bounds, and every queued press, move or release is
 * followed by a frame, so the engine takes in one event before the next is queued.
 */
#pragma once

#include "platform/engine/input.h"
#include "platform/engine/rect_transform.h"
#include "support/engine_test.h"

namespace Orvane::Test {

// An engine with a scaled canvas, worked through the real pointer.
class CanvasTest : public EngineTest {
protected:
    SceneObject& Show(std::string_view yaml) { return Make(yaml, &canvas); }

    SceneObject& Named(std::string_view name) const {
        SceneObject* object = canvas.FindDescendant(name);
        if (!object) throw std::runtime_error("nothing is named " + std::string(name));
        return *object;
    }
    template <class T>
    T& The(std::string_view name) const {
        // The named object must have a T, as the pointer is followed without a check.
        return *Named(name).Get<T>();
    }
    Rect Bounds(std::string_view name) const { return Named(name).Rectangle()->WorldBounds(); }
    Vector2 Centre(std::string_view name) const { return Bounds(name).Centre(); }

    void Press(Vector2 point) {
        Input::QueuePress(point);
        RunFrames(1);
    }
    void Release(Vector2 point) {
        Input::QueueRelease(point);
        RunFrames(1);
    }
    void Tap(Vector2 point) {
        Press(point);
        Release(point);
    }
    void Tap(std::string_view name) { Tap(Centre(name)); }
    // Leaves the pointer held at the end.
    void Drag(Vector2 from, Vector2 by, int frames = 5) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            // Each point is reckoned from the start, so no rounding builds up: 100 units over 5
            // frames gives offsets of 20, 40, 60, 80 and 100.
            Input::QueueMove(from + by * frame / frames);
            RunFrames(1);
        }
    }

    SceneObject& canvas = Make("{name: canvas, Canvas: {}, CanvasScaler: {}}");
};

}  // namespace Orvane::Test
