#pragma once

#include <string_view>

#include "core/entity/actor_loader.h"
#include "core/modules/item/item.h"
#include "core/row_id.h"

namespace Orvane {

class ItemComponent;
struct ShowItemFailureEventArgs;
struct ShowItemSuccessEventArgs;

// Turns rows of the item table into shows.
namespace ItemExtension {

// From 1, apart from those of entities.
int GenerateSerialId(ItemComponent& items);
// The row's group must exist. An id without a row shows nothing.
void ShowItem(ItemComponent& items, int serialId, RowId<EnumItem> itemId, LogicType logicType,
              const Parcel& userData = {});
inline void ShowItem(ItemComponent& items, int serialId, RowId<EnumItem> itemId, const Parcel& userData = {}) {
    ShowItem(items, serialId, itemId, LogicType{}, userData);
}
template <class Logic>
void ShowItem(ItemComponent& items, int serialId, RowId<EnumItem> itemId, const Parcel& userData = {}) {
    ShowItem(items, serialId, itemId, LogicType::Of<Logic>(), userData);
}

}  // namespace ItemExtension

// Shows items for one owner, calls it back when each is there, and hides them all in one call.
class ItemLoader final : public ActorLoader<Item> {
public:
    // The name is for the log.
    static Pooled<ItemLoader> Create(std::string_view ownerName);

    // Each returns the serial id, which is the item's id too.
    int ShowItem(RowId<EnumItem> itemId, Callback onShowSuccess = {}, const Parcel& userData = {}) {
        return Show(itemId, {}, std::move(onShowSuccess), userData);
    }
    // `onShowSuccess` is null, or takes `Logic&` or `Item&`.
    template <class Logic, class OnShow = std::nullptr_t>
    int ShowItem(RowId<EnumItem> itemId, OnShow onShowSuccess = {}, const Parcel& userData = {}) {
        return Show(itemId, LogicType::Of<Logic>(), CallbackFor<Logic>(std::move(onShowSuccess)), userData);
    }

    bool HasItem(int serialId) const { return Find(serialId); }
    Item* GetItem(int serialId) const { return Find(serialId); }

    // Calls off a request that is still under way.
    void HideItem(int serialId);
    void HideItem(const Item* item);
    void HideAllItem();

private:
    int Show(RowId<EnumItem> itemId, LogicType logicType, Callback onShowSuccess, const Parcel& userData);
    void Hide(int serialId);
    void OnShowItemSuccess(const ShowItemSuccessEventArgs& event);
    void OnShowItemFailure(const ShowItemFailureEventArgs& event);
};

}  // namespace Orvane
