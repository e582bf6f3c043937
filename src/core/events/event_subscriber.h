#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/framework/event_bus.h"

namespace Orvane {

// Names a handler to unsubscribe it by: its receiver and its method.
class EventHandlerKey {
public:
    // Names nothing.
    EventHandlerKey() = default;
    template <class Self, class Method>
    requires std::is_member_function_pointer_v<Method> EventHandlerKey(const Self* receiver, Method method) {
        static_assert(sizeof(Method) <= sizeof(method_));
        if (!receiver || !method) return;
        receiver_ = receiver;
        // Two pointers to members are equal when their bytes are, in the ABI that we build with.
        std::memcpy(method_.data(), &method, sizeof(Method));
    }

    explicit operator bool() const { return receiver_; }
    bool operator==(const EventHandlerKey&) const = default;

private:
    const void* receiver_ = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method_{};
};

// Lets one owner subscribe to events, and drop them one by one or all in one call. They also end with the owner, and
// when the subscriber goes back to the pool.
class EventSubscriber final : public Reference {
public:
    static Pooled<EventSubscriber> Create(Owner owner);

    // The handler takes `const Event&`, or nothing. It has no key, so of the calls here only UnSubscribeAll ends it.
    template <class Event, class Callback>
    void Subscribe(Callback handler) {
        Subscribe(Event::EventId(), EventBus::Typed<Event>(std::move(handler)));
    }
    // `Subscribe(this, &UITipsForm::OnTips)`; the same receiver and method unsubscribe it.
    template <class Self, class Event>
    void Subscribe(Self* receiver, void (Self::*method)(const Event&)) {
        EventBus::Handler handler;
        if (receiver && method)
            handler = EventBus::Typed<Event>([receiver, method](const Event& event) { (receiver->*method)(event); });
        Subscribe(Event::EventId(), std::move(handler), EventHandlerKey(receiver, method));
    }
    // Throws for an empty handler.
    void Subscribe(int id, EventBus::Handler handler, EventHandlerKey key = {});

    // Drops the first subscription of that receiver's method to the event; throws when there is none, as for an empty
    // receiver or method, which Subscribe never records.
    template <class Self, class Event>
    void UnSubscribe(Self* receiver, void (Self::*method)(const Event&)) {
        UnSubscribe(Event::EventId(), EventHandlerKey(receiver, method));
    }
    void UnSubscribe(int id, const EventHandlerKey& key);
    void UnSubscribeAll();
    bool HasOwner() const { return owner_.IsAlive(); }

    void Clear() override;

private:
    struct Record {
        int id;
        EventHandlerKey key;
        // The handler's own life at the bus, so that it can end alone.
        std::unique_ptr<Lifetime> life;
    };

    Owner owner_;
    std::vector<Record> records_;
};

}  // namespace Orvane
