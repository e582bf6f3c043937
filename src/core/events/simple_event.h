#pragma once

#include "core/util/creator.h"
#include "platform/framework/event_bus.h"

namespace Orvane {

// The base of the game's events. One without a payload needs no more than this; one with a payload declares its fields
// and a Creator of them. Either is sent with `GameEntry::Event().Fire<TipsEventArgs>("Hello")`.
template <class Event>
struct SimpleEvent : GameEvent<Event> {
    static Pooled<Event> Create(const Parcel& /*userData*/ = {}) { return ReferencePool::Acquire<Event>(); }

protected:
    using Self = Event;
};

}  // namespace Orvane
