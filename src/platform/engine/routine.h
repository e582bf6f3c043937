#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/base/ref.h"

namespace Orvane {

// A function that runs over several frames: `co_await NextFrame{}`, `co_await Wait{0.5f}`, or `co_await` another
// routine to run it to its end. Take arguments by value, and objects that may go meanwhile by Ref.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        float secondsToWait = 0;
        Routine* inner = nullptr;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Runs to its next wait. False when it has ended.
    bool Step(float seconds);

    bool await_ready() { return !Step(0); }
    void await_suspend(Handle outer) { outer.promise().inner = this; }
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Resumes in the first later frame by which that much frame time has passed.
struct Wait {
    float seconds = 0;

    bool await_ready() { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().secondsToWait = seconds; }
    void await_resume() {}
};

struct NextFrame : Wait {};

// Runs the routine to its first wait now, and on from there each frame for as long as its owner lives.
void StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);

}  // namespace Orvane
