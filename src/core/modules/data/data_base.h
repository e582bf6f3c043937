#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/events/event_subscriber.h"
#include "core/modules/data/data.h"

namespace Orvane {

// The base of the table managers and of the player's data. It keeps track of the assets that OnPreload asks for, so
// that the preload can wait for them; OnLoad then finds them all there.
class DataBase : public Data {
public:
    // Stays false after a failed load.
    bool IsPreloadReady() const;

    void Init() final { OnInit(); }
    void Preload() final;
    void Load() final;
    void Unload() final;
    void Shutdown() final { OnShutdown(); }

protected:
    virtual void OnInit() {}
    virtual void OnPreload() {}
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void OnShutdown() {}

    // Asking for one asset twice throws.
    void LoadDataTable(std::string_view dataTableName);
    void LoadConfig(std::string_view configName);
    void LoadDictionary(std::string_view dictionaryName);

    // Until Unload. The handler takes `const Event&`, or nothing.
    template <class Event, class Callback>
    void Subscribe(Callback handler) {
        Subscriber().Subscribe<Event>(std::move(handler));
    }
    // A method of the manager's own; UnSubscribe with the same method ends it.
    template <class Self, class Event>
    void Subscribe(void (Self::*method)(const Event&)) {
        Subscriber().Subscribe(static_cast<Self*>(this), method);
    }
    // Nothing when it has subscribed to nothing; otherwise throws for a method that it has not subscribed.
    template <class Self, class Event>
    void UnSubscribe(void (Self::*method)(const Event&)) {
        if (eventSubscriber_) eventSubscriber_->UnSubscribe(static_cast<Self*>(this), method);
    }

private:
    EventSubscriber& Subscriber();
    std::string Await(std::string asset);
    template <class Success, class Failure>
    void WatchLoads(const char* kind);

    OrderedMap<std::string, bool> loadedFlag_;
    Lifetime preloading_;
    Pooled<EventSubscriber> eventSubscriber_;
};

}  // namespace Orvane
