#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/base/signal.h"
#include "platform/skeleton/skeleton_data.h"

namespace Orvane {

class SkeletonPlayer;

// One playing of an animation on a track: what handlers are told about.
struct TrackEntry {
    const SkeletonAnimation* animation = nullptr;
    float time = 0;  // from 0 to the animation's length
    int track = 0;
    bool loop = false;

    const std::string& Name() const { return animation->name; }
};

// The handlers of one entry, one of each kind; they go when the entry does. Attach them straight away: the reference
// lasts only until the track next changes.
class EntryHandlers {
public:
    using Handler = std::function<void(const TrackEntry&)>;
    using EventHandler = std::function<void(const TrackEntry&, const SkeletonEvent&)>;

    // Only a queued entry starts late enough to hear this.
    EntryHandlers& OnStart(Owner owner, Handler handler);
    EntryHandlers& OnEvent(Owner owner, EventHandler handler);
    EntryHandlers& OnComplete(Owner owner, Handler handler);
    EntryHandlers& OnInterrupt(Owner owner, Handler handler);

private:
    friend class AnimationState;

    template <class Function>
    struct Owned {
        Owner owner;
        Function function;
    };

    Owned<Handler> start_, complete_, interrupt_;
    Owned<EventHandler> event_;
};

// What a skeleton is playing: on each track one animation and those queued after it. A higher track takes over the
// slots that it moves. Every event and completion is reported exactly once and in order, however long the step, and a
// handler may do anything: set animations, hide the object or destroy it.
class AnimationState {
public:
    // Replaces all that the track holds, at once. One that does not loop stays in its last pose. An unknown name is
    // logged as an error and completes in the next step.
    EntryHandlers& SetAnimation(int track, std::string_view name, bool loop);
    // Starts `delay` seconds after the one before it next completes, or from now when the track is idle.
    EntryHandlers& AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();

    // Null when the track is empty.
    const TrackEntry* Current(int track = 0) const {
        return track < TrackCount() && tracks_[track].entry.animation ? &tracks_[track].entry : nullptr;
    }
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    // These hear of every entry, after the entry's own handler. SetAnimation reports the start before it returns.
    Signal<const TrackEntry&> onStart;
    Signal<const TrackEntry&, const SkeletonEvent&> onEvent;
    // At the end of the animation, and of every round of a loop.
    Signal<const TrackEntry&> onComplete;
    // An entry that had not ended was replaced or cleared; its successor is already in place.
    Signal<const TrackEntry&> onInterrupt;

private:
    friend class SkeletonPlayer;

    struct Queued {
        TrackEntry entry;
        float delay = 0;
        EntryHandlers handlers;
    };

    struct Track {
        TrackEntry entry;
        float quietUntil = 0;  // before this time there is nothing to report
        bool ended = true;
        bool queueDue = false;  // the first queued entry's delay is running
        std::uint32_t serial = 0;
        std::size_t nextEvent = 0;
        std::vector<Queued> queue;
        EntryHandlers handlers;
    };

    void Advance(float seconds);
    void AdvanceWithReports(int index, float seconds);
    bool ReportNextMark(int index);
    void StartQueued(int index);
    void Replace(int index, const TrackEntry& entry);
    Track& EnsureTrack(int index);
    const SkeletonAnimation& Resolve(std::string_view name) const;

    // What it shows may have changed its shape: an entry was set or started, or a track added.
    void Reshaped() const;

    std::vector<Track> tracks_;
    const SkeletonData* data_ = nullptr;
    SkeletonPlayer* player_ = nullptr;  // told of that
    bool halted_ = false;               // the skeleton is hidden: what is left of a step is dropped
};

}  // namespace Orvane
