#pragma once

#include "core/entity/belongings.h"
#include "core/entity/entity_data.h"
#include "platform/framework/entity.h"

namespace Orvane {

class Animator;

// An entity logic that names and places its object from the show's payload, and holds the payload until its hide. A
// subclass that may read its payload after hiding itself keeps a hold of its own: `userData.Hold<EntityDataUnit>()`.
class EntityLogicWithData : public EntityLogic {
public:
    // The serial id of its show.
    int Id() const { return CarryingEntity().Id(); }
    // Null when the object has none.
    Animator* CachedAnimation() const { return animation_; }

protected:
    void OnInit(const Parcel& userData) override;
    void OnShow(const Parcel& userData) override;
    void OnHide(bool isShutdown, const Parcel& userData) override;

    // Null when it was shown without one.
    EntityData* Payload() const { return entityData_.Get(); }

private:
    Pooled<EntityData> entityData_;
    Animator* animation_ = nullptr;
};

// The base of the game's entities: what it subscribes to and shows ends with its hide.
class EntityLogicEx : public EntityLogicWithData, protected Belongings {
protected:
    EntityLogicEx() : Belongings(static_cast<Component&>(*this)) {}

    void OnHide(bool isShutdown, const Parcel& userData) override;
};

// The same for items.
class ItemLogicEx : public ItemLogic, protected Belongings {
protected:
    ItemLogicEx() : Belongings(static_cast<Component&>(*this)) {}

    void OnHide(bool isShutdown, const Parcel& userData) override;
};

}  // namespace Orvane
