/*
 * Fills in the item side of the shared actor module. Instances are made and released through the
 * item helper, which must be set before the first show, and the stages of a show or a hide go out
 * as pooled events on the manager's signals. Lookups by asset name, in a group or in the whole
 * module, filter a copy of the list of shown items.
 */
#include "core/modules/item/item_manager.h"

#include "platform/framework/framework_exception.h"

namespace Orvane {
namespace {

// Filters its own copy, so the order of the list is kept. An empty name throws, while a name that
// matches nothing gives an empty list.
std::vector<Item*> OfAsset(std::vector<Item*> items, const std::string& assetName) {
    if (assetName.empty()) throw FrameworkException("Item asset name is invalid.");
    std::erase_if(items, [&](const Item* item) { return item->AssetName() != assetName; });
    return items;
}

Item* FirstOf(const std::vector<Item*>& items) { return items.empty() ? nullptr : items.front(); }

const SceneObject& Valid(const SceneObject* itemInstance) {
    if (!itemInstance) throw FrameworkException("Item instance is invalid.");
    return *itemInstance;
}

}  // namespace

// A linear search of this group alone: null also when the item is shown in another group.
Item* ItemGroup::GetItem(int itemId) {
    for (Item* item : GetAllItems())
        if (item->Id() == itemId) return item;
    return nullptr;
}

// When several items share the asset, this is the one shown first.
Item* ItemGroup::GetItem(const std::string& assetName) { return FirstOf(GetItems(assetName)); }

std::vector<Item*> ItemGroup::GetItems(const std::string& assetName) { return OfAsset(GetAllItems(), assetName); }

std::vector<Item*> ItemGroup::GetAllItems() { return ActorModule::Each<Item>(Actors()); }

void ItemGroup::SetItemInstanceLocked(const SceneObject* itemInstance, bool locked) {
    InstancePool().SetLocked(Valid(itemInstance), locked);
}

void ItemGroup::SetItemInstancePriority(const SceneObject* itemInstance, int priority) {
    InstancePool().SetPriority(Valid(itemInstance), priority);
}

void ItemManager::SetItemHelper(IItemHelper* helper) {
    if (!helper) throw FrameworkException("Item helper is invalid.");
    helper_ = helper;
}

bool ItemManager::AddItemGroup(const std::string& name, PoolSettings settings, IItemGroupHelper* itemGroupHelper) {
    // Tested before the helper, so a name that is taken gives false even with a null helper.
    if (HasItemGroup(name)) return false;
    if (!itemGroupHelper) throw FrameworkException("Item group helper is invalid.");
    return AddGroup(name, settings, &itemGroupHelper->Object());
}

Item* ItemManager::GetItem(const std::string& assetName) const { return FirstOf(GetItems(assetName)); }

std::vector<Item*> ItemManager::GetItems(const std::string& assetName) const {
    return OfAsset(GetAllLoadedItems(), assetName);
}

void ItemManager::HideItem(const Item* item, const Parcel& userData) {
    if (!item) throw FrameworkException("Item is invalid.");
    Hide(item->Id(), userData);
}

void ItemManager::CheckReadyToShow() const {
    ActorModule::CheckReadyToShow();
    if (!helper_) throw FrameworkException("You must set item helper first.");
}

std::unique_ptr<ActorGroup> ItemManager::MakeGroup(const std::string& name, PoolSettings settings, SceneObject& root) {
    // The groups of this manager are made here, as ItemGroup, and the casts from ActorGroup to
    // ItemGroup rely on that.
    return std::make_unique<ItemGroup>(*this, name, settings, root);
}

Actor& ItemManager::MakeInstance(const Template& asset, const Request& request) {
    // Checked once more, because the template took time to load and the Ref to the helper may have
    // become empty since the show was asked for.
    CheckReadyToShow();
    SceneObject& instance = helper_->InstantiateItem(asset);
    if (Item* item = helper_->CreateItem(instance, static_cast<ItemGroup&>(request.group), request.userData))
        return *item;
    // The refused copy is already in the scene and nobody else holds it, so it must go before the
    // throw.
    instance.DestroyNow();
    throw FrameworkException("Can not create item in helper.");
}

void ItemManager::ReleaseInstance(const Template& asset, SceneObject* instance) {
    // Instances can outlive the helper, whose Ref is then empty; the base class releases them in
    // its place.
    if (helper_)
        helper_->ReleaseItem(asset, instance);
    else
        ActorModule::ReleaseInstance(asset, instance);
}

// The event is a temporary that lives to the end of this statement, so it is still held while the
// subscribers run.
void ItemManager::OnLoaded(const Request& request) { onShowItemUpdate.Emit(*ShowItemUpdateEventArgs::Create(request)); }

void ItemManager::OnShown(const Request& request, Actor& actor, float duration) {
    const auto event = ShowItemSuccessEventArgs::Create(request);
    event->item = static_cast<Item*>(&actor);
    event->Duration = duration;
    onShowItemSuccess.Emit(*event);
}

void ItemManager::OnFailed(const Request& request, const std::string& errorMessage) {
    if (onShowItemFailure.IsEmpty()) throw FrameworkException(errorMessage);
    const auto event = ShowItemFailureEventArgs::Create(request);
    event->ErrorMessage = errorMessage;
    onShowItemFailure.Emit(*event);
}

void ItemManager::OnHidden(Actor& actor, const Parcel& userData) {
    // The id, asset name and group are read from the actor, so it must still belong to its group
    // when this is called.
    onHideItemComplete.Emit(*HideItemCompleteEventArgs::Create(static_cast<Item&>(actor),
                                                               static_cast<ItemGroup&>(actor.Group()), userData));
}

}  // namespace Orvane
