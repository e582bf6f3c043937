#include "core/events/event_subscriber.h"

#include "core/game_entry.h"
#include "platform/framework/framework_exception.h"

namespace Orvane {

Pooled<EventSubscriber> EventSubscriber::Create(Owner owner) {
    Pooled<EventSubscriber> subscriber = ReferencePool::Acquire<EventSubscriber>();
    subscriber->owner_ = owner;
    return subscriber;
}

void EventSubscriber::Subscribe(int id, EventBus::Handler handler) {
    if (!handler) throw FrameworkException("Event handler is invalid.");
    ids_.push_back(id);
    GameEntry::Event().Subscribe(id, subscriptions_,
                                 [owner = owner_, handler = std::move(handler)](const GameEventArgs& event) {
                                     if (owner.IsAlive()) handler(event);
                                 });
}

void EventSubscriber::UnSubscribe(int id) {
    if (std::erase(ids_, id) == 0) throw FrameworkException("Event '{0}' not exists specified handler.", id);
    GameEntry::Event().Unsubscribe(id, subscriptions_);
}

void EventSubscriber::UnSubscribeAll() {
    subscriptions_.RenewRefs();
    ids_.clear();
}

void EventSubscriber::Clear() {
    UnSubscribeAll();
    owner_ = {};
}

}  // namespace Orvane
