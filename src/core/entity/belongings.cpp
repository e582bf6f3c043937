/*
 * Manages the subscriber and the two loaders that a component uses during one showing. The
 * accessors at the end create each on demand, while hiding and unsubscribing do nothing if there
 * is none. After ReleaseBelongings the next use starts with new ones.
 */
#include "core/entity/belongings.h"

namespace Orvane {

void Belongings::UnSubscribeAll() {
    if (eventSubscriber_) eventSubscriber_->UnSubscribeAll();
}

void Belongings::HideEntity(int serialId) {
    if (entityLoader_) entityLoader_->HideEntity(serialId);
}

void Belongings::HideEntity(const Entity* entity) {
    if (entityLoader_) entityLoader_->HideEntity(entity);
}

void Belongings::HideAllEntity() {
    if (entityLoader_) entityLoader_->HideAllEntity();
}

void Belongings::HideItem(int serialId) {
    if (itemLoader_) itemLoader_->HideItem(serialId);
}

void Belongings::HideItem(const Item* item) {
    if (itemLoader_) itemLoader_->HideItem(item);
}

void Belongings::HideAllItem() {
    if (itemLoader_) itemLoader_->HideAllItem();
}

void Belongings::ReleaseBelongings() {
    // The subscriptions go first, so hiding cannot call back into the owner through them. Each
    // loader must hide before it is let go, because clearing a loader only forgets what it has
    // shown.
    eventSubscriber_ = nullptr;
    HideAllEntity();
    entityLoader_ = nullptr;
    HideAllItem();
    itemLoader_ = nullptr;
}

EventSubscriber& Belongings::Subscriber() {
    // One that was made after the owner had closed or hidden itself is of a life that has ended.
    if (!eventSubscriber_ || !eventSubscriber_->HasOwner()) eventSubscriber_ = EventSubscriber::Create(owner_);
    return *eventSubscriber_;
}

EntityLoader& Belongings::Entities() {
    // The loader copies this name at creation and puts it in its warnings.
    if (!entityLoader_) entityLoader_ = EntityLoader::Create(owner_.Object().Name());
    return *entityLoader_;
}

ItemLoader& Belongings::Items() {
    if (!itemLoader_) itemLoader_ = ItemLoader::Create(owner_.Object().Name());
    return *itemLoader_;
}

}  // namespace Orvane
