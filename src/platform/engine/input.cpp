/*
 * Queue calls append events in order of arrival, and BeginFrame turns a leading run of them into
 * the state that the getters report for that frame. What Apply refuses stays queued with
 * everything behind it. Pointer position and held_ carry over between frames; the other results
 * start afresh.
 */
#include "platform/engine/input.h"

namespace Orvane {

void Input::QueueMove(Vector2 position) { Service<Input>().queue_.push_back({Event::Kind::Move, position}); }
void Input::QueuePress(Vector2 position) { Service<Input>().queue_.push_back({Event::Kind::Press, position}); }
void Input::QueueRelease(Vector2 position) { Service<Input>().queue_.push_back({Event::Kind::Release, position}); }
void Input::QueueWheel(float notches) { Service<Input>().queue_.push_back({Event::Kind::Wheel, {0, notches}}); }
void Input::QueueKey(Key key) { Service<Input>().queue_.push_back({Event::Kind::Key, {}, {}, key}); }

void Input::QueueText(std::string_view text) {
    Service<Input>().queue_.push_back({Event::Kind::Text, {}, std::string(text)});
}

void Input::BeginFrame() {
    pressed_ = released_ = false;
    wheel_ = 0;
    typed_.clear();
    keys_.clear();
    auto next = queue_.begin();
    while (next != queue_.end() && Apply(*next)) ++next;
    // Only the leading run goes, so nothing overtakes a waiting event: of a queued press and
    // release, the first frame takes the press, the next the release.
    queue_.erase(queue_.begin(), next);
}

bool Input::Apply(const Event& event) {
    // The frame of a press or a release sees the pointer where that happened.
    if (pressed_ || released_) return false;
    switch (event.kind) {
        case Event::Kind::Move: pointer_ = event.position; break;
        case Event::Kind::Press:
            pointer_ = event.position;
            // A press while already held only moves the pointer and does not end the frame's
            // intake.
            pressed_ = !held_;
            held_ = true;
            break;
        case Event::Kind::Release:
            pointer_ = event.position;
            released_ = held_;
            held_ = false;
            break;
        case Event::Kind::Wheel: wheel_ += event.position.y; break;
        case Event::Kind::Text:
            // Readers handle text before keys, so "a", Backspace, "b" needs two frames to keep its
            // order.
            if (!keys_.empty()) return false;
            typed_ += event.text;
            break;
        case Event::Kind::Key: keys_.push_back(event.key); break;
    }
    return true;
}

}  // namespace Orvane
