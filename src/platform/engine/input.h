#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/service.h"

namespace Orvane {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

// The one pointer, mouse or first finger, and the keyboard. The host queues what happens; each frame takes at most one
// press or release from the queue, so that even the quickest tap is seen going down and then up.
class Input {
public:
    // In screen pixels.
    static Vector2 Pointer() { return Service<Input>().pointer_; }
    static bool IsHeld() { return Service<Input>().held_; }
    static bool WasPressed() { return Service<Input>().pressed_; }
    static bool WasReleased() { return Service<Input>().released_; }
    // Notches turned in this frame; up is positive.
    static float Wheel() { return Service<Input>().wheel_; }
    // What was typed in this frame, as UTF-8; the keys come after it.
    static const std::string& Typed() { return Service<Input>().typed_; }
    static const std::vector<Key>& Keys() { return Service<Input>().keys_; }

    static void QueueMove(Vector2 position);
    static void QueuePress(Vector2 position);
    static void QueueRelease(Vector2 position);
    static void QueueWheel(float notches);
    static void QueueText(std::string_view text);
    static void QueueKey(Key key);

private:
    friend class Engine;

    struct Event {
        enum class Kind { Move, Press, Release, Wheel, Text, Key } kind;
        Vector2 position;
        std::string text;
        Key key{};
    };

    void BeginFrame();
    // False when the event has to wait for the next frame.
    bool Apply(const Event& event);

    std::vector<Event> queue_;
    Vector2 pointer_;
    bool held_ = false, pressed_ = false, released_ = false;
    float wheel_ = 0;
    std::string typed_;
    std::vector<Key> keys_;
};

}  // namespace Orvane
