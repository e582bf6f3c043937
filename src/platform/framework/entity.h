#pragma once

#include <vector>

#include "platform/framework/actor.h"

namespace Orvane {

// An actor that others can be attached to.
class Entity final : public Actor {
private:
    friend class EntityModule;

    std::string_view Noun() const override { return "Entity"; }

    Ref<Entity> parent_;
    std::vector<Ref<Entity>> children_;
};

// The base of the game's entity classes; see ActorLogic.
class EntityLogic : public ActorLogic {
public:
    Entity& CarryingEntity() const { return *entity_; }

protected:
    friend class EntityModule;

    void OnInit(const Parcel& userData) override;
    // On the parent.
    virtual void OnAttached(EntityLogic& /*child*/, SceneObject& /*parentObject*/, const Parcel& /*userData*/) {}
    virtual void OnDetached(EntityLogic& /*child*/, const Parcel& /*userData*/) {}
    // On the child, which moves under `parentObject` and back again.
    virtual void OnAttachTo(EntityLogic& parent, SceneObject& parentObject, const Parcel& userData);
    virtual void OnDetachFrom(EntityLogic& /*parent*/, const Parcel& /*userData*/) { RestoreParent(); }

private:
    Entity* entity_ = nullptr;
};

}  // namespace Orvane
