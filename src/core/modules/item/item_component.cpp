#include "core/modules/item/item_component.h"

#include "core/game_entry.h"
#include "core/modules/item/item_manager.h"
#include "platform/base/log.h"
#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(ItemComponent);

ItemManager& GameEntry::Item() {
    Get<ItemComponent>();
    return Service<ItemManager>();
}

void Parse(const DataNode& node, ItemComponent::Group& group) {
    node.AllowOnly(
        {"name", "instanceAutoReleaseInterval", "instanceCapacity", "instanceExpireTime", "instancePriority"});
    const PoolSettings defaults;
    group.name = node.At("name").Text();
    group.settings = {node.Get("instanceAutoReleaseInterval", defaults.autoReleaseInterval),
                      node.Get("instanceCapacity", defaults.capacity),
                      node.Get("instanceExpireTime", defaults.expireTime),
                      node.Get("instancePriority", defaults.priority)};
}

void ItemComponent::Read(Fields& fields) {
    fields.Read("enableShowItemUpdateEvent", enableShowItemUpdateEvent_);
    fields.Read("enableShowItemDependencyAssetEvent", enableShowItemDependencyAssetEvent_);
    fields.Read("instanceRoot", instanceRoot_);
    fields.Read("customItemHelper", customItemHelper_);
    fields.Read("itemGroups", itemGroups_);
}

void ItemComponent::OnCreate() {
    ItemManager& items = Service<ItemManager>();
    PassOnEvents();
    items.SetItemHelper(customItemHelper_ ? customItemHelper_
                                          : &SceneObject::Create("Item Helper", &Object()).Add<ItemHelper>());
    items.SetInstanceRoot(instanceRoot_ ? *instanceRoot_ : SceneObject::Create("Item Instances", &Object()));
    for (const Group& group : itemGroups_)
        if (!items.AddItemGroup(group.name, group.settings)) Log::Warning("Add item group '{0}' failure.", group.name);
}

void ItemComponent::PassOnEvents() {
    ItemManager& items = Service<ItemManager>();
    const auto fire = [](GameEventArgs& event) { GameEntry::Event().Fire(Pooled<GameEventArgs>(&event)); };
    items.onShowItemSuccess.Add(this, fire);
    items.onShowItemFailure.Add(this, [fire](ShowItemFailureEventArgs& event) {
        Log::Warning("Show item failure, item id '{0}', asset name '{1}', item group name '{2}', error message '{3}'.",
                     event.ItemId, event.ItemAssetName, event.ItemGroupName, event.ErrorMessage);
        fire(event);
    });
    items.onHideItemComplete.Add(this, fire);
    if (enableShowItemUpdateEvent_) items.onShowItemUpdate.Add(this, fire);
    if (enableShowItemDependencyAssetEvent_) items.onShowItemDependencyAsset.Add(this, fire);
}

}  // namespace Orvane
