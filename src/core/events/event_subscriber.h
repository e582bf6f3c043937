#pragma once

#include <utility>
#include <vector>

#include "platform/framework/event_bus.h"

namespace Orvane {

// Lets one owner subscribe to events and drop them all in one call. They also end with the owner, and when the
// subscriber goes back to the pool.
class EventSubscriber final : public Reference {
public:
    static Pooled<EventSubscriber> Create(Owner owner);

    // The handler takes `const Event&`, or nothing.
    template <class Event, class Callback>
    void Subscribe(Callback handler) {
        Subscribe(Event::EventId(), EventBus::Typed<Event>(std::move(handler)));
    }
    void Subscribe(int id, EventBus::Handler handler);
    // Drops the owner's handlers of that event; throws when it has none.
    template <class Event>
    void UnSubscribe() {
        UnSubscribe(Event::EventId());
    }
    void UnSubscribe(int id);
    void UnSubscribeAll();
    bool HasOwner() const { return owner_.IsAlive(); }

    void Clear() override;

private:
    Owner owner_;
    Lifetime subscriptions_;
    std::vector<int> ids_;
};

}  // namespace Orvane
