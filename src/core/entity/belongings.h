#pragma once

#include <utility>

#include "core/entity/entity_loader.h"
#include "core/events/event_subscriber.h"
#include "core/modules/item/item_loader.h"

namespace Orvane {

// A second base for a component that subscribes to events and shows entities and items for the length of one showing.
// The subscriber and the two loaders are made at first use.
class Belongings {
protected:
    explicit Belongings(Component& owner) : owner_(owner) {}

    // `Subscribe<TipsEventArgs>([this](const TipsEventArgs& e) { ... })`; the handler may also take nothing.
    template <class Event, class Callback>
    void Subscribe(Callback handler) {
        Subscriber().Subscribe<Event>(std::move(handler));
    }
    // `Subscribe(&UITipsForm::OnTips)`; `UnSubscribe(&UITipsForm::OnTips)` ends it.
    template <class Self, class Event>
    void Subscribe(void (Self::*method)(const Event&)) {
        Subscriber().Subscribe(static_cast<Self*>(&owner_), method);
    }
    // Nothing when it has subscribed to nothing in this showing, so it may follow the base's close or hide; otherwise
    // throws for a method that it has not subscribed.
    template <class Self, class Event>
    void UnSubscribe(void (Self::*method)(const Event&)) {
        if (eventSubscriber_ && eventSubscriber_->HasOwner())
            eventSubscriber_->UnSubscribe(static_cast<Self*>(&owner_), method);
    }
    void UnSubscribeAll();

    // As those of EntityLoader.
    int ShowEntity(RowId<EnumEntity> entityId, LogicType logicType, EntityLoader::Callback onShowSuccess = {},
                   const Parcel& userData = {}) {
        return Entities().ShowEntity(entityId, logicType, std::move(onShowSuccess), userData);
    }
    template <class Logic, class OnShow = std::nullptr_t>
    int ShowEntity(RowId<EnumEntity> entityId, OnShow onShowSuccess = {}, const Parcel& userData = {}) {
        return Entities().ShowEntity<Logic>(entityId, std::move(onShowSuccess), userData);
    }
    bool HasEntity(int serialId) const { return GetEntity(serialId); }
    Entity* GetEntity(int serialId) const { return entityLoader_ ? entityLoader_->GetEntity(serialId) : nullptr; }
    void HideEntity(int serialId);
    void HideEntity(const Entity* entity);
    void HideAllEntity();

    // As those of ItemLoader.
    int ShowItem(RowId<EnumItem> itemId, ItemLoader::Callback onShowSuccess = {}, const Parcel& userData = {}) {
        return Items().ShowItem(itemId, std::move(onShowSuccess), userData);
    }
    template <class Logic, class OnShow = std::nullptr_t>
    int ShowItem(RowId<EnumItem> itemId, OnShow onShowSuccess = {}, const Parcel& userData = {}) {
        return Items().ShowItem<Logic>(itemId, std::move(onShowSuccess), userData);
    }
    bool HasItem(int serialId) const { return GetItem(serialId); }
    Item* GetItem(int serialId) const { return itemLoader_ ? itemLoader_->GetItem(serialId) : nullptr; }
    void HideItem(int serialId);
    void HideItem(const Item* item);
    void HideAllItem();

    // Unsubscribes, hides all that was shown, and returns the three to the pool.
    void ReleaseBelongings();

private:
    EventSubscriber& Subscriber();
    EntityLoader& Entities();
    ItemLoader& Items();

    Component& owner_;
    Pooled<EventSubscriber> eventSubscriber_;
    Pooled<EntityLoader> entityLoader_;
    Pooled<ItemLoader> itemLoader_;
};

}  // namespace Orvane
