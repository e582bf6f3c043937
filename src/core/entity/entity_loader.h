#pragma once

#include <string_view>
#include <vector>

#include "core/entity/actor_loader.h"
#include "core/row_id.h"
#include "platform/framework/entity.h"

namespace Orvane {

class EntityModule;
struct ShowEntityFailureEventArgs;
struct ShowEntitySuccessEventArgs;

// Turns rows of the entity table into shows.
namespace EntityExtension {

// From 1.
int GenerateSerialId(EntityModule& entities);
// Adds the row's group at its first use. An id without a row is logged and shows nothing.
void ShowEntity(EntityModule& entities, int serialId, RowId<EnumEntity> entityId, LogicType logicType,
                const Parcel& userData = {});
template <class Logic>
void ShowEntity(EntityModule& entities, int serialId, RowId<EnumEntity> entityId, const Parcel& userData = {}) {
    ShowEntity(entities, serialId, entityId, LogicType::Of<Logic>(), userData);
}

}  // namespace EntityExtension

// Shows entities for one owner, calls it back when each is there, and hides them all in one call. The callback comes
// with the event bus's next delivery at the earliest, and never for an entity that was hidden meanwhile.
class EntityLoader final : public ActorLoader<Entity> {
public:
    // The name is for the log.
    static Pooled<EntityLoader> Create(std::string_view ownerName);

    // Each returns the serial id, which is the entity's id too.
    int ShowEntity(RowId<EnumEntity> entityId, LogicType logicType, Callback onShowSuccess = {},
                   const Parcel& userData = {});
    // `onShowSuccess` is null, or takes `Logic&` or `Entity&`.
    template <class Logic, class OnShow = std::nullptr_t>
    int ShowEntity(RowId<EnumEntity> entityId, OnShow onShowSuccess = {}, const Parcel& userData = {}) {
        return ShowEntity(entityId, LogicType::Of<Logic>(), CallbackFor<Logic>(std::move(onShowSuccess)), userData);
    }
    template <class Logic, class OnShow>
    int ShowEntity(RowId<EnumEntity> entityId, int serialId, OnShow onShowSuccess, const Parcel& userData) {
        return Show(serialId, entityId, LogicType::Of<Logic>(), CallbackFor<Logic>(std::move(onShowSuccess)), userData);
    }

    bool HasEntity(int serialId) const { return Find(serialId); }
    // Null until its callback is due, and after its hide.
    Entity* GetEntity(int serialId) const { return Find(serialId); }
    std::vector<Entity*> GetAllEntities() const;

    // Calls off a request that is still under way. Children of this loader are hidden along; others are detached.
    void HideEntity(int serialId);
    void HideEntity(const Entity* entity);
    void HideAllEntity();

private:
    int Show(int serialId, RowId<EnumEntity> entityId, LogicType logicType, Callback onShowSuccess,
             const Parcel& userData);
    void Hide(int serialId);
    void OnShowEntitySuccess(const ShowEntitySuccessEventArgs& event);
    void OnShowEntityFailure(const ShowEntityFailureEventArgs& event);
};

}  // namespace Orvane
