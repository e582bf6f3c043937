#pragma once

#include <string>
#include <vector>

#include "core/modules/item/item_events.h"

namespace Orvane {

// Makes and disposes of the objects of items. A scene may give ItemComponent a subclass.
class ItemHelper : public Component {
public:
    virtual SceneObject& InstantiateItem(const Template& itemAsset);
    // Null refuses the instance.
    virtual Item* CreateItem(SceneObject& itemInstance, ItemGroup& itemGroup);
    // `itemInstance` is null when the show was called off while it loaded.
    virtual void ReleaseItem(const Template& itemAsset, SceneObject* itemInstance);
};

// The shown items of one group, in the order in which they were shown. Its four settings are InstancePool().settings.
class ItemGroup final : public ActorGroup {
public:
    using ActorGroup::ActorGroup;

    int ItemCount() const { return Count(); }
    bool HasItem(int itemId) { return GetItem(itemId); }
    bool HasItem(const std::string& assetName) { return GetItem(assetName); }
    Item* GetItem(int itemId);
    Item* GetItem(const std::string& assetName);
    std::vector<Item*> GetItems(const std::string& assetName);
    std::vector<Item*> GetAllItems();

    void SetItemInstanceLocked(const SceneObject* itemInstance, bool locked);
    void SetItemInstancePriority(const SceneObject* itemInstance, int priority);
};

// The items of the running game, as GameEntry::Item(); see ActorModule. Misuse throws a FrameworkException, and a
// lookup that misses gives null.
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

    void SetItemHelper(ItemHelper* helper);

    int ItemGroupCount() const { return GroupCount(); }
    bool HasItemGroup(const std::string& name) const { return FindGroup(name); }
    ItemGroup* GetItemGroup(const std::string& name) const { return static_cast<ItemGroup*>(FindGroup(name)); }
    std::vector<ItemGroup*> GetAllItemGroups() const { return Each<ItemGroup>(Groups()); }
    // False when it exists.
    bool AddItemGroup(const std::string& name, PoolSettings settings = {}) { return AddGroup(name, settings); }
    bool AddItemGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                      float instanceExpireTime, int instancePriority) {
        return AddGroup(name, {instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime, instancePriority});
    }

    int ItemCount() const { return Count(); }
    bool HasItem(int itemId) const { return Find(itemId); }
    bool HasItem(const std::string& assetName) const { return GetItem(assetName); }
    Item* GetItem(int itemId) const { return static_cast<Item*>(Find(itemId)); }
    Item* GetItem(const std::string& assetName) const;
    std::vector<Item*> GetItems(const std::string& assetName) const;
    std::vector<Item*> GetAllLoadedItems() const { return Each<Item>(Actors()); }
    std::vector<int> GetAllLoadingItemIds() const { return LoadingIds(); }
    bool IsLoadingItem(int itemId) const { return IsLoading(itemId); }
    bool IsValidItem(const Item* item) const { return item && GetItem(item->Id()) == item; }

    // An item needs no logic.
    void ShowItem(int itemId, LogicType logicType, const std::string& assetName, const std::string& groupName,
                  int priority = DefaultPriority, const Parcel& userData = {});
    // One that is still loading is never shown.
    void HideItem(int itemId, const Parcel& userData = {}) { Hide(itemId, userData); }
    void HideItem(const Item* item, const Parcel& userData = {});
    void HideAllLoadedItems(const Parcel& userData = {}) { HideAllLoaded(userData); }
    void HideAllLoadingItems() { HideAllLoading(); }

    // These only warn for null.
    void SetItemInstanceLocked(const Item* item, bool locked);
    void SetInstancePriority(const Item* item, int priority);

private:
    std::unique_ptr<ActorGroup> MakeGroup(const std::string& name, PoolSettings settings, SceneObject& root) override;
    Actor& MakeInstance(const Template& asset, ActorGroup& group) override;
    void ReleaseInstance(const Template& asset, SceneObject* instance) override;
    void OnLoaded(const Request& request) override;
    void OnShown(const Request& request, Actor& actor, float duration) override;
    void OnFailed(const Request& request, const std::string& errorMessage) override;
    void OnHidden(Actor& actor, const Parcel& userData) override;

    Ref<ItemHelper> helper_;
};

}  // namespace Orvane
