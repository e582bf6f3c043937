/*
 * Copies item templates into the scene, hangs each copy under its group's object, and undoes both
 * the load and the copy on release.
 */
#include "core/modules/item/item_helpers.h"

#include "core/game_entry.h"
#include "core/modules/item/item_manager.h"
#include "platform/engine/template.h"
#include "platform/framework/resources.h"

namespace Orvane {

ORVANE_COMPONENT(ItemHelper);
ORVANE_COMPONENT(ItemGroupHelper);

SceneObject& ItemHelper::InstantiateItem(const Template& itemAsset) { return itemAsset.Instantiate(); }

Item* ItemHelper::CreateItem(SceneObject& itemInstance, ItemGroup& itemGroup, const Parcel& /*userData*/) {
    itemInstance.SetParent(&itemGroup.Helper().Object());
    return &itemInstance.GetOrAdd<Item>();
}

void ItemHelper::ReleaseItem(const Template& itemAsset, SceneObject* itemInstance) {
    // Unloading does not depend on the instance: a show called off while it loaded has a template
    // to give back too.
    GameEntry::Resource().UnloadAsset(&itemAsset);
    if (itemInstance) itemInstance->DestroyNow();
}

}  // namespace Orvane
