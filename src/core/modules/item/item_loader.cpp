/*
 * Starts item shows from table rows and follows them for one owner. A show draws a new serial id,
 * files the callback under it and then asks the item component; the success or failure event comes
 * back over the event bus and is matched by that id. Hiding drops the owner's request first, and
 * only then turns to the item component.
 */
#include "core/modules/item/item_loader.h"

#include "core/modules/data/data_component.h"
#include "core/modules/item/item_component.h"
#include "core/tables/resource_data.h"
#include "platform/base/log.h"

namespace Orvane {
namespace {

constexpr int kItemAssetPriority = 70;

struct ItemSerialIds {
    int last = 0;
};

bool IsShownOrLoading(int serialId) {
    return GameEntry::Item().HasItem(serialId) || GameEntry::Item().IsLoadingItem(serialId);
}

}  // namespace

// The first id is 1. One counter serves all loaders, so items of different owners do not share an
// id.
int ItemExtension::GenerateSerialId(ItemComponent& /*items*/) { return ++Service<ItemSerialIds>().last; }

void ItemExtension::ShowItem(ItemComponent& items, int serialId, RowId<EnumItem> itemId, LogicType logicType,
                             const Parcel& userData) {
    if (const ItemData* row = GetData<DataItem>().GetItemData(itemId.value))
        items.ShowItem(serialId, logicType, row->AssetPath, row->itemGroupData->Name, kItemAssetPriority, userData);
}

Pooled<ItemLoader> ItemLoader::Create(std::string_view ownerName) {
    Pooled<ItemLoader> loader = ReferencePool::Acquire<ItemLoader>();
    loader->ownerName_ = ownerName;
    GameEntry::Event().Subscribe(loader.Get(), &ItemLoader::OnShowItemSuccess);
    GameEntry::Event().Subscribe(loader.Get(), &ItemLoader::OnShowItemFailure);
    return loader;
}

int ItemLoader::Show(RowId<EnumItem> itemId, LogicType logicType, Callback onShowSuccess, const Parcel& userData) {
    const int serialId = ItemExtension::GenerateSerialId(GameEntry::Item());
    // Filed before the show starts, so that an event for this id finds its request.
    Await(serialId, std::move(onShowSuccess));
    ItemExtension::ShowItem(GameEntry::Item(), serialId, itemId, logicType, userData);
    return serialId;
}

void ItemLoader::HideItem(int serialId) {
    if (!shown_.Contains(serialId)) Log::Error("Can find item('serial id:{0}') ", serialId);
    Hide(serialId);
}

void ItemLoader::HideItem(const Item* item) {
    if (item) HideItem(item->Id());
}

void ItemLoader::HideAllItem() {
    const Pooled<Reference> keep(this);
    for (const auto& request : requests_) Hide(request.first);
}

void ItemLoader::Hide(int serialId) {
    // An id that this loader does not hold stops at Forget, which leaves the items of other owners
    // alone. The second test passes over an item that has gone by another way.
    if (Forget(serialId) && IsShownOrLoading(serialId)) GameEntry::Item().HideItem(serialId);
}

void ItemLoader::OnShowItemSuccess(const ShowItemSuccessEventArgs& event) { Arrive(event.ItemId, event.item.Get()); }

void ItemLoader::OnShowItemFailure(const ShowItemFailureEventArgs& event) {
    // The bus brings the failures of other owners too; only this loader's own are logged.
    if (Forget(event.ItemId))
        Log::Warning("{0} Show item failure with error message '{1}'.", ownerName_, event.ErrorMessage);
}

}  // namespace Orvane
