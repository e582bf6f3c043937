/*
 * Keeps the started routines in one list and steps them in the Routines phase of each frame. A
 * start takes the first step at once; later steps come from Update, which also drops the entries
 * whose owner is gone. Ending, failing and being stopped look the same: the entry's owner is
 * cleared.
 */
#include "platform/engine/routine.h"

#include <list>

#include "platform/engine/engine.h"

namespace Orvane {
namespace {

class Routines {
public:
    Routines() {
        Engine::Current().On(Phase::Routines).Add(Owner::Forever(), [this](float seconds) { Update(seconds); });
    }

    void Start(Owner owner, Routine routine) {
        Step(running_.emplace_back(Running{owner, std::move(routine), Time::Frame()}), 0);
    }

    // Only marks them: a routine may be stopped from inside itself.
    void Stop(Owner owner) {
        for (Running& running : running_)
            if (running.owner == owner) running.owner = {};
    }

private:
    struct Running {
        Owner owner;
        Routine routine;
        std::int64_t firstFrame;
    };

    static void Step(Running& running, float seconds) {
        if (!running.owner.IsAlive()) return;
        bool goesOn = false;
        Guarded("a routine", [&] { goesOn = running.routine.Step(seconds); });
        if (!goesOn) running.owner = {};
    }

    void Update(float seconds) {
        // One started earlier in this frame has already had its step. The list lets a routine
        // start another from inside its own step without moving the entries.
        for (Running& running : running_)
            if (running.firstFrame != Time::Frame()) Step(running, seconds);
        running_.remove_if([](const Running& running) { return !running.owner.IsAlive(); });
    }

    std::list<Running> running_;
};

}  // namespace

bool Routine::Step(float seconds) {
    promise_type& state = handle_.promise();
    if (state.inner) {
        // When the inner routine ends, the outer one resumes within the same step.
        if (state.inner->Step(seconds)) return true;
        state.inner = nullptr;
    } else if ((state.secondsToWait -= seconds) > 0) {
        return true;
    }
    // With frames of 0.25 seconds, Wait{0.5f} leaves 0.25, then 0, and resumes in the second; time
    // beyond the wait is dropped.
    state.secondsToWait = 0;
    handle_.resume();
    if (state.failure) std::rethrow_exception(state.failure);
    return !handle_.done();
}

void StartRoutine(Owner owner, Routine routine) { Service<Routines>().Start(owner, std::move(routine)); }

void StopRoutines(Owner owner) { Service<Routines>().Stop(owner); }

}  // namespace Orvane
