/*
 * Sets up the item module from the scene's fields and passes its events on to the game's event
 * bus. OnCreate does this in a fixed order: events, managers, item helper, instance root, then the
 * listed groups, each with a group helper of its own. The calls that change a single instance find
 * its group through GroupOf and do no more than warn when there is none.
 */
#include "core/modules/item/item_component.h"

#include "platform/base/log.h"
#include "platform/engine/fields.h"
#include "platform/engine/template.h"

namespace Orvane {

ORVANE_COMPONENT(ItemComponent);

namespace {

// On a new object. Null when the name is not that of a registered Helper.
template <class Helper>
Helper* MakeHelper(std::string_view typeName, std::string_view objectName, SceneObject* parent) {
    // The type is checked before a scene object is created, so a wrong name leaves no empty object
    // behind. The bare pointer stays usable after the move because the new object then owns the
    // component.
    std::unique_ptr<Component> component = MakeComponent(typeName);
    auto* helper = dynamic_cast<Helper*>(component.get());
    if (helper) SceneObject::Create(objectName, parent).Add(std::move(component));
    return helper;
}

// Both a null item and an item without a group give a warning and null, so callers need just one
// test.
ItemGroup* GroupOf(const Item* item) {
    if (!item) {
        Log::Warning("Item is invalid.");
        return nullptr;
    }
    ItemGroup* group = Service<ItemManager>().GetItemGroup(*item);
    if (!group) Log::Warning("Item group is invalid.");
    return group;
}

}  // namespace

ItemComponent& GameEntry::Item() { return Get<ItemComponent>(); }

void Parse(const DataNode& node, ItemComponent::Group& group) {
    node.AllowOnly(
        {"name", "instanceAutoReleaseInterval", "instanceCapacity", "instanceExpireTime", "instancePriority"});
    // A default PoolSettings supplies each value the scene leaves out; only the name is required.
    const PoolSettings defaults;
    group.name = node.At("name").Text();
    group.settings = {node.Get("instanceAutoReleaseInterval", defaults.autoReleaseInterval),
                      node.Get("instanceCapacity", defaults.capacity),
                      node.Get("instanceExpireTime", defaults.expireTime),
                      node.Get("instancePriority", defaults.priority)};
}

bool ItemComponent::AddItemGroup(const std::string& name, PoolSettings settings) {
    // Tested before the helper is made, so that a repeated name does not leave a stray helper
    // object under the instance root.
    if (HasItemGroup(name)) return false;
    IItemGroupHelper* helper = MakeGroupHelper(Format("Item Group - {0}", name));
    if (!helper) Log::Error("Can not create item group helper.");
    return helper && Module().AddItemGroup(name, settings, helper);
}

IItemGroupHelper* ItemComponent::MakeGroupHelper(const std::string& objectName) const {
    // Without a custom helper, one is made from the type name. Otherwise the custom one serves as
    // a template and is copied for each group, so that no two groups share a helper.
    if (!customItemGroupHelper_)
        return MakeHelper<IItemGroupHelper>(itemGroupHelperTypeName_, objectName, instanceRoot_);
    SceneObject& object = customItemGroupHelper_->Instantiate(instanceRoot_);
    object.SetName(objectName);
    object.SetLocalScale(1);
    auto* helper = object.Get<IItemGroupHelper>();
    // A template without a group helper is of no use, so its copy is removed again and
    // AddItemGroup reports the null.
    if (!helper) object.DestroyNow();
    return helper;
}

void ItemComponent::SetItemInstanceLocked(const Item* item, bool locked) {
    // The group knows its instances by their scene object, not by the Item, hence the handle.
    if (ItemGroup* group = GroupOf(item)) group->SetItemInstanceLocked(&item->Handle(), locked);
}

void ItemComponent::SetInstancePriority(const Item* item, int priority) {
    if (ItemGroup* group = GroupOf(item)) group->SetItemInstancePriority(&item->Handle(), priority);
}

void ItemComponent::Read(Fields& fields) {
    fields.Read("enableShowItemUpdateEvent", enableShowItemUpdateEvent_);
    fields.Read("enableShowItemDependencyAssetEvent", enableShowItemDependencyAssetEvent_);
    fields.Read("instanceRoot", instanceRoot_);
    fields.Read("itemHelperTypeName", itemHelperTypeName_);
    fields.Read("customItemHelper", customItemHelper_);
    fields.Read("itemGroupHelperTypeName", itemGroupHelperTypeName_);
    fields.Read("customItemGroupHelper", customItemGroupHelper_);
    fields.Read("itemGroups", itemGroups_);
}

void ItemComponent::OnCreate() {
    // Connected first, so that nothing the module reports during or after the setup is lost.
    PassOnEvents();
    Module().SetResourceManager(&GameEntry::Resource());
    Module().SetObjectPoolManager(&Service<ObjectPoolManager>());

    // A custom item helper is used as it is, without a copy, as the module has just one. If
    // neither way gives a helper, the setup stops here and no groups are made.
    IItemHelper* helper =
        customItemHelper_ ? customItemHelper_ : MakeHelper<IItemHelper>(itemHelperTypeName_, "Item Helper", &Object());
    if (!helper) return Log::Error("Can not create item helper.");
    Module().SetItemHelper(helper);

    // Must exist before the groups, because their helpers are created beneath it.
    if (!instanceRoot_) instanceRoot_ = &SceneObject::Create("Item Instances", &Object());
    // A refused group is reported and the rest are still added. If the list names one group twice,
    // the first keeps its settings and the second gives the warning.
    for (const Group& group : itemGroups_)
        if (!AddItemGroup(group.name, group.settings)) Log::Warning("Add item group '{0}' failure.", group.name);
}

void ItemComponent::PassOnEvents() {
    ItemManager& items = Module();
    // Fire, unlike the FireNow used for failures, does not promise delivery within the call.
    const auto fire = [](GameEventArgs& event) { GameEntry::Event().Fire(Pooled<GameEventArgs>(&event)); };
    items.onShowItemSuccess.Add(this, fire);
    // Every failure ends the game after this frame, so its news goes out at once, while its subscribers can hear it.
    items.onShowItemFailure.Add(this, [](ShowItemFailureEventArgs& event) {
        Log::Warning("Show item failure, item id '{0}', asset name '{1}', item group name '{2}', error message '{3}'.",
                     event.ItemId, event.ItemAssetName, event.ItemGroupName, event.ErrorMessage);
        GameEntry::Event().FireNow(Pooled<GameEventArgs>(&event));
    });
    items.onHideItemComplete.Add(this, fire);
    // These two kinds are passed on only if the scene asks for them. The flags are looked at once,
    // here, so changing them later has no effect on the connections.
    if (enableShowItemUpdateEvent_) items.onShowItemUpdate.Add(this, fire);
    if (enableShowItemDependencyAssetEvent_) items.onShowItemDependencyAsset.Add(this, fire);
}

}  // namespace Orvane
