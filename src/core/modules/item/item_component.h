#pragma once

#include <string>
#include <vector>

#include "core/game_entry.h"
#include "core/modules/item/item_manager.h"

namespace Orvane {

struct DataNode;

// The game's way to the item module, as GameEntry::Item(); ItemManager explains the operations. It sets the module up
// from the start scene, with its helpers and its first groups, and passes the module's events on to the event bus.
class ItemComponent final : public Component {
public:
    static constexpr int DefaultPriority = ItemManager::DefaultPriority;

    struct Group {
        std::string name;
        PoolSettings settings;
    };

    int ItemGroupCount() const { return Module().ItemGroupCount(); }
    bool HasItemGroup(const std::string& name) const { return Module().HasItemGroup(name); }
    ItemGroup* GetItemGroup(const std::string& name) const { return Module().GetItemGroup(name); }
    std::vector<ItemGroup*> GetAllItemGroups() const { return Module().GetAllItemGroups(); }
    void GetAllItemGroups(std::vector<ItemGroup*>& results) const { Module().GetAllItemGroups(results); }
    // Makes the group's object too. False when the group exists, or no helper can be made for it.
    bool AddItemGroup(const std::string& name, PoolSettings settings = {});
    bool AddItemGroup(const std::string& name, float instanceAutoReleaseInterval, int instanceCapacity,
                      float instanceExpireTime, int instancePriority) {
        return AddItemGroup(name,
                            {instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime, instancePriority});
    }

    int ItemCount() const { return Module().ItemCount(); }
    bool HasItem(int itemId) const { return Module().HasItem(itemId); }
    bool HasItem(const std::string& assetName) const { return Module().HasItem(assetName); }
    Item* GetItem(int itemId) const { return Module().GetItem(itemId); }
    Item* GetItem(const std::string& assetName) const { return Module().GetItem(assetName); }
    std::vector<Item*> GetItems(const std::string& assetName) const { return Module().GetItems(assetName); }
    void GetItems(const std::string& assetName, std::vector<Item*>& results) const {
        Module().GetItems(assetName, results);
    }
    std::vector<Item*> GetAllLoadedItems() const { return Module().GetAllLoadedItems(); }
    void GetAllLoadedItems(std::vector<Item*>& results) const { Module().GetAllLoadedItems(results); }
    std::vector<int> GetAllLoadingItemIds() const { return Module().GetAllLoadingItemIds(); }
    void GetAllLoadingItemIds(std::vector<int>& results) const { Module().GetAllLoadingItemIds(results); }
    bool IsLoadingItem(int itemId) const { return Module().IsLoadingItem(itemId); }
    bool IsValidItem(const Item* item) const { return Module().IsValidItem(item); }

    void ShowItem(int itemId, LogicType logicType, const std::string& assetName, const std::string& groupName,
                  int priority = DefaultPriority, const Parcel& userData = {}) {
        Module().ShowItem(itemId, logicType, assetName, groupName, priority, userData);
    }
    void HideItem(int itemId, const Parcel& userData = {}) { Module().HideItem(itemId, userData); }
    void HideItem(const Item* item, const Parcel& userData = {}) { Module().HideItem(item, userData); }
    void HideAllLoadedItems(const Parcel& userData = {}) { Module().HideAllLoadedItems(userData); }
    void HideAllLoadingItems() { Module().HideAllLoadingItems(); }

    // In the pool of the item's group. These only warn for no item, or an item without a group.
    void SetItemInstanceLocked(const Item* item, bool locked);
    void SetInstancePriority(const Item* item, int priority);

    void Read(Fields& fields) override;

private:
    static ItemManager& Module() { return Service<ItemManager>(); }
    void OnCreate() override;
    void PassOnEvents();
    IItemGroupHelper* MakeGroupHelper(const std::string& objectName) const;

    bool enableShowItemUpdateEvent_ = false, enableShowItemDependencyAssetEvent_ = false;
    SceneObject* instanceRoot_ = nullptr;
    std::string itemHelperTypeName_ = "ItemHelper", itemGroupHelperTypeName_ = "ItemGroupHelper";
    IItemHelper* customItemHelper_ = nullptr;
    const Template* customItemGroupHelper_ = nullptr;
    std::vector<Group> itemGroups_;
};

void Parse(const DataNode& node, ItemComponent::Group& group);

}  // namespace Orvane
