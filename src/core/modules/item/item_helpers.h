#pragma once

#include "core/modules/item/item.h"

// What the item module leaves to the scene. ItemComponent can be given other classes than the two defaults.
namespace Orvane {

class ItemGroup;
class Template;

// Makes and disposes of the objects of items.
class IItemHelper : public Component {
public:
    virtual SceneObject& InstantiateItem(const Template& itemAsset) = 0;
    // Null refuses the instance. `userData` is that of the show which it is made for.
    virtual Item* CreateItem(SceneObject& itemInstance, ItemGroup& itemGroup, const Parcel& userData) = 0;
    // `itemInstance` is null when the show was called off while it loaded.
    virtual void ReleaseItem(const Template& itemAsset, SceneObject* itemInstance) = 0;
};

// Marks the object under which the items of a group hang.
class IItemGroupHelper : public Component {};

// Copies the template, and hangs the copy under its group's object.
class ItemHelper : public IItemHelper {
public:
    SceneObject& InstantiateItem(const Template& itemAsset) override;
    Item* CreateItem(SceneObject& itemInstance, ItemGroup& itemGroup, const Parcel& userData) override;
    void ReleaseItem(const Template& itemAsset, SceneObject* itemInstance) override;
};

class ItemGroupHelper : public IItemGroupHelper {};

}  // namespace Orvane
