/*
 * Keeps handlers by event id and brings events to them, at once through FireNow or from a queue
 * that Update empties. Update delivers through FireNow too, so an event that nobody subscribed to
 * simply lapses.
 */
#include "platform/framework/event_bus.h"

#include "platform/framework/framework_exception.h"

namespace Orvane {

void EventBus::Subscribe(int id, Owner owner, Handler handler) {
    if (!handler) throw FrameworkException("Event handler is invalid.");
    handlers_[id].Add(owner, std::move(handler));
}

void EventBus::Unsubscribe(int id, Owner owner) {
    if (auto* handlers = handlers_.Find(id)) handlers->Remove(owner);
}

void EventBus::Fire(Pooled<GameEventArgs> event) {
    if (!event) throw FrameworkException("Event is invalid.");
    queue_.push_back(std::move(event));
}

void EventBus::FireNow(const Pooled<GameEventArgs>& event) {
    if (!event) throw FrameworkException("Event is invalid.");
    if (auto* handlers = handlers_.Find(event->Id())) handlers->Emit(*event);
}

void EventBus::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // Handlers lengthen the queue, and may move it.
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        // Moved into a local, so that the event stays in place for its handlers while the queue
        // grows.
        const Pooled<GameEventArgs> event = std::move(queue_[next]);
        FireNow(event);
    }
    queue_.clear();
}

}  // namespace Orvane
