/*
 * Moves each track's animation through time and reports what happens on the way. Advance merely
 * adds the seconds while quietUntil shows that nothing is due; otherwise AdvanceWithReports cuts
 * the step at each event, end or queued start. A report may run a handler that changes the tracks,
 * so a track's state is settled before the report and the track is looked up by index afterwards.
 * Replace and StartQueued raise the track's serial, which shows whether the entry is still the
 * same one.
 */
#include "platform/skeleton/animation_state.h"

#include <limits>
#include <utility>

#include "platform/base/log.h"
#include "platform/skeleton/skeleton_player.h"

namespace Orvane {

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// `own` is a copy, because a handler may replace the entry that holds it.
template <class Own, class... Args>
void Report(Own own, Signal<const Args&...>& signal, const Args&... args) {
    // A dead owner silences the entry's own handler, while the signal is emitted in either case.
    if (own.owner.IsAlive()) Guarded("an animation handler", [&] { own.function(args...); });
    signal.Emit(args...);
}

// The time of the next event, or else of the end.
float NextMark(const SkeletonAnimation& animation, std::size_t nextEvent) {
    return nextEvent < animation.events.size() ? animation.events[nextEvent].time : animation.length;
}

}  // namespace

EntryHandlers& EntryHandlers::OnStart(Owner owner, Handler handler) {
    start_ = {owner, std::move(handler)};
    return *this;
}

EntryHandlers& EntryHandlers::OnEvent(Owner owner, EventHandler handler) {
    event_ = {owner, std::move(handler)};
    return *this;
}

EntryHandlers& EntryHandlers::OnComplete(Owner owner, Handler handler) {
    complete_ = {owner, std::move(handler)};
    return *this;
}

EntryHandlers& EntryHandlers::OnInterrupt(Owner owner, Handler handler) {
    interrupt_ = {owner, std::move(handler)};
    return *this;
}

EntryHandlers& AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    Replace(track, {&Resolve(name), 0, track, loop});
    // Looked up after Replace, whose handlers may have added tracks and so moved them all.
    return tracks_[track].handlers;
}

EntryHandlers& AnimationState::AddAnimation(int index, std::string_view name, bool loop, float delay) {
    // Resolved first: it may throw, and a queue that is due must not be empty.
    const TrackEntry entry{&Resolve(name), 0, index, loop};
    Track& track = EnsureTrack(index);
    // On an ended track the delay runs from now; otherwise ReportNextMark starts it at the next
    // completion.
    if (track.queue.empty()) track.queueDue = track.ended;
    // An ended track may have been quiet until infinity, and Advance would then pass over the new
    // entry.
    track.quietUntil = 0;
    track.queue.push_back({entry, std::max(delay, 0.f), {}});
    return track.queue.back().handlers;
}

void AnimationState::ClearTrack(int track) {
    if (track < TrackCount()) Replace(track, {});
}

void AnimationState::ClearTracks() {
    for (int track = 0; track < TrackCount(); ++track) ClearTrack(track);
}

void AnimationState::Replace(int index, const TrackEntry& entry) {
    Track& track = EnsureTrack(index);
    const TrackEntry old = std::exchange(track.entry, entry);
    // An empty track counts as ended, so filling it interrupts nothing.
    const bool interrupted = !std::exchange(track.ended, !entry.animation);
    auto ownInterrupt = std::move(track.handlers.interrupt_);
    const std::uint32_t serial = ++track.serial;
    track.handlers = {};
    track.queue.clear();
    track.queueDue = false;
    track.nextEvent = 0;
    track.quietUntil = 0;

    Reshaped();
    if (interrupted) Report(std::move(ownInterrupt), onInterrupt, old);
    // The interrupt handler may have set yet another animation here, which has then reported its
    // own start; this entry is gone and must stay silent.
    if (entry.animation && tracks_[index].serial == serial) onStart.Emit(entry);
}

void AnimationState::Advance(float seconds) {
    for (int index = 0; index < TrackCount(); ++index) {
        Track& track = tracks_[index];
        if (track.entry.time + seconds >= track.quietUntil)
            AdvanceWithReports(index, seconds);
        else if (!track.ended)
            track.entry.time += seconds;
    }
}

// Goes from mark to mark. Handlers may add tracks, so the track is looked up anew after each.
void AnimationState::AdvanceWithReports(int index, float seconds) {
    // A handler may hide the skeleton in the middle of a step, which sets halted_.
    while (!halted_) {
        Track& track = tracks_[index];
        const float mark = track.ended ? kNever : NextMark(*track.entry.animation, track.nextEvent);
        const float toMark = std::max(mark - track.entry.time, 0.f);
        const float toQueued = track.queueDue ? track.queue.front().delay : kNever;
        // With an event at 0.3 in a loop of length 0.5, a step of 0.4 from time 0.2 goes 0.1 to
        // the event, 0.2 to the end and 0.1 into the next round.
        const float step = std::min({seconds, toMark, toQueued});
        seconds -= step;
        if (track.queueDue) track.queue.front().delay -= step;
        if (!track.ended) track.entry.time = step == toMark ? mark : track.entry.time + step;

        // Tested before the mark: after a loop's round, a successor without delay starts before an
        // event at time 0 of the next round can be reported.
        if (step == toQueued) {
            StartQueued(index);
        } else if (step < toMark) {
            // The shortcut in Advance does not count down a delay, so a running one keeps the
            // track on this path.
            track.quietUntil = track.queueDue ? 0 : mark;
            return;
        } else if (!ReportNextMark(index)) {
            return;
        }
    }
}

// False when a handler replaced the entry: its successor starts with the next step.
bool AnimationState::ReportNextMark(int index) {
    Track& track = tracks_[index];
    const TrackEntry entry = track.entry;
    const std::uint32_t serial = track.serial;
    track.quietUntil = 0;
    if (track.nextEvent < entry.animation->events.size()) {
        // The index moves on before the handler runs, so this event is not met again.
        Report(track.handlers.event_, onEvent, entry, entry.animation->events[track.nextEvent++]);
    } else {
        // A loop without length ends too, or it would complete over and over at the same instant.
        track.ended = !entry.loop || entry.animation->length == 0;
        if (!track.ended) track.entry.time = 0;
        track.nextEvent = 0;
        // Settled before the report: a completion handler that queues an animation behind an ended
        // entry has its delay run from now.
        track.queueDue = !track.queue.empty();
        Report(track.handlers.complete_, onComplete, entry);
    }
    return tracks_[index].serial == serial;
}

void AnimationState::StartQueued(int index) {
    Track& track = tracks_[index];
    const TrackEntry entry = track.entry = track.queue.front().entry;
    // Moved out before the erase below destroys the queued entry.
    track.handlers = std::move(track.queue.front().handlers);
    track.queue.erase(track.queue.begin());
    track.ended = track.queueDue = false;
    track.nextEvent = 0;
    track.quietUntil = 0;
    ++track.serial;
    Reshaped();
    Report(track.handlers.start_, onStart, entry);
}

void AnimationState::Reshaped() const {
    if (player_) player_->Reshaped();
}

AnimationState::Track& AnimationState::EnsureTrack(int index) {
    if (index >= TrackCount()) {
        // This may move every track, so references to tracks taken earlier no longer hold.
        tracks_.resize(index + 1);
        Reshaped();
    }
    // A negative index gets past the test above, and at() throws for it.
    return tracks_.at(index);
}

const SkeletonAnimation& AnimationState::Resolve(std::string_view name) const {
    if (!data_) throw std::logic_error(Format("The animation '{0}' was set on a skeleton without data.", name));
    if (const SkeletonAnimation* animation = data_->FindAnimation(name)) return *animation;
    Log::Error("The skeleton '{0}' has no animation '{1}'.", data_->name, name);
    return data_->rest;
}

}  // namespace Orvane
