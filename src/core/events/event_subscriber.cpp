/*
 * Gives every handler a Lifetime of its own, owned by its record, so erasing one record ends one
 * subscription and clearing the list ends them all. The records are also what UnSubscribe searches
 * by event id and key.
 */
#include "core/events/event_subscriber.h"

#include <algorithm>

#include "core/game_entry.h"
#include "platform/framework/framework_exception.h"

namespace Orvane {

Pooled<EventSubscriber> EventSubscriber::Create(Owner owner) {
    Pooled<EventSubscriber> subscriber = ReferencePool::Acquire<EventSubscriber>();
    subscriber->owner_ = owner;
    return subscriber;
}

void EventSubscriber::Subscribe(int id, EventBus::Handler handler, EventHandlerKey key) {
    if (!handler) throw FrameworkException("Event handler is invalid.");
    auto life = std::make_unique<Lifetime>();
    // Copies the owner instead of capturing `this`, so each delivery can check the owner without
    // reaching into the subscriber.
    GameEntry::Event().Subscribe(id, *life, [owner = owner_, handler = std::move(handler)](const GameEventArgs& event) {
        if (owner.IsAlive()) handler(event);
    });
    records_.push_back({id, key, std::move(life)});
}

void EventSubscriber::UnSubscribe(int id, const EventHandlerKey& key) {
    // An empty key was never recorded: it must not take a handler that was subscribed without one.
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [&](const Record& record) { return key && record.id == id && record.key == key; });
    if (found == records_.end()) throw FrameworkException("Event '{0}' not exists specified handler.", id);
    // Must come before the erase, which destroys the Lifetime passed here.
    GameEntry::Event().Unsubscribe(id, *found->life);
    records_.erase(found);
}

void EventSubscriber::UnSubscribeAll() {
    // Each handler ends with its life.
    records_.clear();
}

void EventSubscriber::Clear() {
    // Records go first, then the owner, so a pooled subscriber keeps neither.
    UnSubscribeAll();
    owner_ = {};
}

}  // namespace Orvane
