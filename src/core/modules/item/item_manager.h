#pragma once

#include <string>
#include <vector>

#include "core/modules/item/item_events.h"
#include "core/modules/item/item_helpers.h"

namespace Orvane {

using ItemStatus = ActorStatus;

// The shown items of one group, in the order in which they were shown.
class ItemGroup final : public ActorGroup {
public:
    using ActorGroup::ActorGroup;

    IItemGroupHelper& Helper() const { return Root().Require<IItemGroupHelper>(); }

    // The settings of its pool, to read or to change.
    float& InstanceAutoReleaseInterval() const { return InstancePool().settings.autoReleaseInterval; }
    int& InstanceCapacity() const { return InstancePool().settings.capacity; }
    float& InstanceExpireTime() const { return InstancePool().settings.expireTime; }
    int& InstancePriority() const { return InstancePool().settings.priority; }

    int ItemCount() const { return Count(); }
    bool HasItem(int itemId) { return GetItem(itemId); }
    bool HasItem(const std::string& assetName) { return GetItem(assetName); }
    Item* GetItem(int itemId);
    Item* GetItem(const std::string& assetName);
    std::vector<Item*> GetItems(const std::string& assetName);
    void GetItems(const std::string& assetName, std::vector<Item*>& results) { results = GetItems(assetName); }
    std::vector<Item*> GetAllItems();
    void GetAllItems(std::vector<Item*>& results) { results = GetAllItems(); }

    void SetItemInstanceLocked(const SceneObject* itemInstance, bool locked);
    void SetItemInstancePriority(const SceneObject* itemInstance, int priority);
};

// The items of the running game; see ActorModule, and ItemComponent for the game's way to it. Misuse throws a
// FrameworkException, and a lookup that misses gives null.
class ItemManager final : public ActorModule {
public:
    static constexpr int DefaultPriority = 0;

    Signal<ShowItemSuccessEventArgs&> onShowItemSuccess;
    // Without a subscriber, a failure is thrown.
    Signal<ShowItemFailureEventArgs&> onShowItemFailure;
    Signal<ShowItemUpdateEventArgs&> onShowItemUpdate;
    Signal<ShowItemDependencyAssetEventArgs&> onShowItemDependencyAsset;
    Signal<HideItemCompleteEventArgs&> onHideItemComplete;

    ItemManager() : ActorModule(ModuleKind::Items, "Item") {}

    void SetItemHelper(IItemHelper* helper);

    int ItemGroupCount() const { return GroupCount(); }
    bool HasItemGroup(const std::string& name) const { return FindGroup(name); }
    ItemGroup* GetItemGroup(const std::string& name) const { return static_cast<ItemGroup*>(FindGroup(name)); }
    // Null when it has none, or its group is no longer one of this module's.
    ItemGroup* GetItemGroup(const Item& item) const { return static_cast<ItemGroup*>(GroupOf(item)); }
    std::vector<ItemGroup*> GetAllItemGroups() const { return Each<ItemGroup>(Groups()); }
    void GetAllItemGroups(std::vector<ItemGroup*>& results) const { results = GetAllItemGroups(); }
    // False when it exists. Its items hang under the helper's object.
    bool AddItemGroup(const std::string& name, PoolSettings settings, IItemGroupHelper* itemGroupHelper);

    int ItemCount() const { return Count(); }
    bool HasItem(int itemId) const { return Find(itemId); }
    bool HasItem(const std::string& assetName) const { return GetItem(assetName); }
    Item* GetItem(int itemId) const { return static_cast<Item*>(Find(itemId)); }
    Item* GetItem(const std::string& assetName) const;
    std::vector<Item*> GetItems(const std::string& assetName) const;
    void GetItems(const std::string& assetName, std::vector<Item*>& results) const { results = GetItems(assetName); }
    std::vector<Item*> GetAllLoadedItems() const { return Each<Item>(Actors()); }
    void GetAllLoadedItems(std::vector<Item*>& results) const { results = GetAllLoadedItems(); }
    std::vector<int> GetAllLoadingItemIds() const { return LoadingIds(); }
    void GetAllLoadingItemIds(std::vector<int>& results) const { results = LoadingIds(); }
    bool IsLoadingItem(int itemId) const { return IsLoading(itemId); }
    bool IsValidItem(const Item* item) const { return item && GetItem(item->Id()) == item; }

    // An item needs no logic.
    void ShowItem(int itemId, LogicType logicType, const std::string& assetName, const std::string& groupName,
                  int priority = DefaultPriority, const Parcel& userData = {}) {
        Show(itemId, logicType, assetName, groupName, priority, userData);
    }
    // One that is still loading is never shown.
    void HideItem(int itemId, const Parcel& userData = {}) { Hide(itemId, userData); }
    void HideItem(const Item* item, const Parcel& userData = {});
    void HideAllLoadedItems(const Parcel& userData = {}) { HideAllLoaded(userData); }
    void HideAllLoadingItems() { HideAllLoading(); }

private:
    void CheckReadyToShow() const override;
    std::unique_ptr<ActorGroup> MakeGroup(const std::string& name, PoolSettings settings, SceneObject& root) override;
    Actor& MakeInstance(const Template& asset, const Request& request) override;
    void ReleaseInstance(const Template& asset, SceneObject* instance) override;
    void OnLoaded(const Request& request) override;
    void OnShown(const Request& request, Actor& actor, float duration) override;
    void OnFailed(const Request& request, const std::string& errorMessage) override;
    void OnHidden(Actor& actor, const Parcel& userData) override;

    Ref<IItemHelper> helper_;
};

}  // namespace Orvane
