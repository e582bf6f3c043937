#pragma once

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/signal.h"
#include "platform/framework/module.h"
#include "platform/framework/reference_pool.h"

namespace Orvane {

namespace Detail {
// Whether a callback of this type can be empty.
template <class Callback>
constexpr bool kMayBeEmpty = std::is_pointer_v<Callback>;
template <class Signature>
constexpr bool kMayBeEmpty<std::function<Signature>> = true;
}  // namespace Detail

class GameEventArgs : public Reference {
public:
    virtual int Id() const = 0;
};

// The base of each event class: `struct TipsEventArgs : GameEvent<TipsEventArgs> { static Pooled<...> Create(...); }`.
template <class Event>
class GameEvent : public GameEventArgs {
public:
    static int EventId() {
        static const int id = static_cast<int>(typeid(Event).hash_code());
        return id;
    }
    int Id() const final { return EventId(); }

protected:
    static Pooled<Event> Acquire() { return ReferencePool::Acquire<Event>(); }
};

// Carries events to their subscribers. Fired events wait for the start of the next frame; those that handlers fire
// then follow in the same frame. Handlers may subscribe, unsubscribe and fire while they run.
class EventBus final : public FrameworkModule {
public:
    using Handler = std::function<void(const GameEventArgs&)>;

    EventBus() : FrameworkModule(ModuleKind::Events) {}

    // The handler takes `const Event&`, or nothing.
    template <class Event, class Callback>
    void Subscribe(Owner owner, Callback handler) {
        Subscribe(Event::EventId(), owner, Typed<Event>(std::move(handler)));
    }
    // `Subscribe(this, &Cell::OnRefresh)`.
    template <class Self, class Event>
    void Subscribe(Self* self, void (Self::*method)(const Event&)) {
        Subscribe<Event>(self, [self, method](const Event& event) { (self->*method)(event); });
    }
    void Subscribe(int id, Owner owner, Handler handler);

    // Every handler that the owner has for the event.
    template <class Event>
    void Unsubscribe(Owner owner) {
        Unsubscribe(Event::EventId(), owner);
    }
    void Unsubscribe(int id, Owner owner);

    void Fire(Pooled<GameEventArgs> event);
    // Short for Fire(Event::Create(arguments...)).
    template <class Event, class... Args>
    void Fire(Args&&... arguments) {
        Fire(Pooled<GameEventArgs>(Event::Create(std::forward<Args>(arguments)...)));
    }
    // Calls the handlers before it returns.
    void FireNow(const Pooled<GameEventArgs>& event);

    // An empty callback makes an empty handler, which Subscribe refuses.
    template <class Event, class Callback>
    static Handler Typed(Callback handler) {
        if constexpr (Detail::kMayBeEmpty<Callback>)
            if (!handler) return {};
        return [handler = std::move(handler)]([[maybe_unused]] const GameEventArgs& event) mutable {
            if constexpr (std::is_invocable_v<Callback&, const Event&>)
                handler(static_cast<const Event&>(event));
            else
                handler();
        };
    }

private:
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override { queue_.clear(); }

    OrderedMap<int, Signal<const GameEventArgs&>> handlers_;
    std::vector<Pooled<GameEventArgs>> queue_;
};

}  // namespace Orvane
