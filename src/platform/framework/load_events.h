#pragma once

#include <string>
#include <string_view>

#include "platform/framework/event_bus.h"
#include "platform/framework/parcel.h"

// How the read of a configuration, a data table, a dictionary or a scene ended.
namespace Orvane {

template <class Event>
struct LoadEvent : GameEvent<Event> {
    std::string AssetName;
    std::string ErrorMessage;  // of a failure
    Parcel userData;

    static Pooled<Event> Create(const std::string& assetName, const Parcel& userData, std::string_view error = {}) {
        Pooled<Event> event = GameEvent<Event>::Acquire();
        event->AssetName = assetName;
        event->ErrorMessage = error;
        event->userData = userData;
        return event;
    }
    void Clear() override { userData = {}; }
};

struct LoadConfigSuccessEventArgs : LoadEvent<LoadConfigSuccessEventArgs> {};
struct LoadConfigFailureEventArgs : LoadEvent<LoadConfigFailureEventArgs> {};
struct LoadDataTableSuccessEventArgs : LoadEvent<LoadDataTableSuccessEventArgs> {};
struct LoadDataTableFailureEventArgs : LoadEvent<LoadDataTableFailureEventArgs> {};
struct LoadDictionarySuccessEventArgs : LoadEvent<LoadDictionarySuccessEventArgs> {};
struct LoadDictionaryFailureEventArgs : LoadEvent<LoadDictionaryFailureEventArgs> {};
struct LoadSceneSuccessEventArgs : LoadEvent<LoadSceneSuccessEventArgs> {};
struct LoadSceneFailureEventArgs : LoadEvent<LoadSceneFailureEventArgs> {};

struct LoadSceneUpdateEventArgs : LoadEvent<LoadSceneUpdateEventArgs> {
    float Progress = 1;
};

// For assets that a scene loads apart from itself. A cooked scene has none: it comes with all that it needs.
struct LoadSceneDependencyAssetEventArgs : LoadEvent<LoadSceneDependencyAssetEventArgs> {
    std::string DependencyAssetName;
    int LoadedCount = 0, TotalCount = 0;
};

}  // namespace Orvane
