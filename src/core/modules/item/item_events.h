#pragma once

#include <string>

#include "core/modules/item/item.h"
#include "platform/framework/actor_module.h"
#include "platform/framework/event_bus.h"

// What the item module tells its subscribers, and ItemComponent passes on to the event bus.
namespace Orvane {

class ItemGroup;

template <class Event>
struct ShowItemEvent : GameEvent<Event> {
    int ItemId = 0;
    LogicType ItemLogicType;
    std::string ItemAssetName, ItemGroupName;
    Parcel userData;

    static Pooled<Event> Create(const ActorModule::Request& request) {
        Pooled<Event> event = GameEvent<Event>::Acquire();
        event->ItemId = request.id;
        event->ItemLogicType = request.logicType;
        event->ItemAssetName = request.assetName;
        event->ItemGroupName = request.group.Name();
        event->userData = request.userData;
        return event;
    }
    void Clear() override { userData = {}; }
};

struct ShowItemSuccessEventArgs : ShowItemEvent<ShowItemSuccessEventArgs> {
    Ref<Item> item;      // empty when it was hidden before the event arrived
    float Duration = 0;  // of the load; 0 for a reused instance
};

struct ShowItemFailureEventArgs : ShowItemEvent<ShowItemFailureEventArgs> {
    std::string ErrorMessage;
};

// A template is read in one piece, so this comes once, when all of it is there.
struct ShowItemUpdateEventArgs : ShowItemEvent<ShowItemUpdateEventArgs> {
    float Progress = 1;
};

// For assets that a template loads apart from itself. A cooked template has none: it comes with all that it needs.
struct ShowItemDependencyAssetEventArgs : ShowItemEvent<ShowItemDependencyAssetEventArgs> {
    std::string DependencyAssetName;
    int LoadedCount = 0, TotalCount = 0;
};

struct HideItemCompleteEventArgs : GameEvent<HideItemCompleteEventArgs> {
    int ItemId = 0;
    std::string ItemAssetName;
    ItemGroup* itemGroup = nullptr;
    Parcel userData;

    static Pooled<HideItemCompleteEventArgs> Create(const Item& item, ItemGroup& group, const Parcel& userData) {
        Pooled<HideItemCompleteEventArgs> event = Acquire();
        event->ItemId = item.Id();
        event->ItemAssetName = item.AssetName();
        event->itemGroup = &group;
        event->userData = userData;
        return event;
    }
    void Clear() override { userData = {}; }
};

}  // namespace Orvane
