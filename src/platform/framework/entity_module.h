#pragma once

#include <string>
#include <vector>

#include "platform/framework/actor_module.h"
#include "platform/framework/entity.h"
#include "platform/framework/event_bus.h"

namespace Orvane {

struct ShowEntitySuccessEventArgs : GameEvent<ShowEntitySuccessEventArgs> {
    int EntityId = 0;
    // Empty when it was hidden before the event arrived.
    Ref<Entity> entity;
    Parcel userData;

    void Clear() override { userData = {}; }
};

struct ShowEntityFailureEventArgs : GameEvent<ShowEntityFailureEventArgs> {
    int EntityId = 0;
    std::string EntityAssetName, ErrorMessage;
    Parcel userData;

    void Clear() override { userData = {}; }
};

// The entities of the running game; see ActorModule. Misuse throws a FrameworkException.
class EntityModule final : public ActorModule {
public:
    EntityModule();

    bool HasEntityGroup(const std::string& name) const { return FindGroup(name); }
    ActorGroup* GetEntityGroup(const std::string& name) const { return FindGroup(name); }
    // False when it exists.
    bool AddEntityGroup(const std::string& name, PoolSettings settings = {}) { return AddGroup(name, settings); }

    int EntityCount() const { return Count(); }
    bool HasEntity(int id) const { return Find(id); }
    // Null when it is not shown.
    Entity* GetEntity(int id) const { return static_cast<Entity*>(Find(id)); }
    std::vector<Entity*> GetAllLoadedEntities() const { return Each<Entity>(Actors()); }
    bool IsLoadingEntity(int id) const { return IsLoading(id); }

    // Ends with one of the two events above: the success in the next frame, the failure as soon as it is known.
    void ShowEntity(int id, LogicType logicType, const std::string& assetName, const std::string& groupName,
                    int priority = 0, const Parcel& userData = {});
    // Hides its children first. One that is still loading is never shown.
    void HideEntity(int id, const Parcel& userData = {}) { Hide(id, userData); }
    void HideAllLoadedEntities(const Parcel& userData = {}) { HideAllLoaded(userData); }
    void HideAllLoadingEntities() { HideAllLoading(); }

    // Under the parent's own object, unless `parentObject` names another.
    void AttachEntity(int childId, int parentId, SceneObject* parentObject = nullptr, const Parcel& userData = {});
    // Nothing when it has no parent.
    void DetachEntity(int childId, const Parcel& userData = {});
    Entity* GetParentEntity(int childId) const { return Require(childId).parent_.Get(); }
    std::vector<Entity*> GetChildEntities(int parentId) const;

private:
    Actor& MakeInstance(const Template& asset, const Request& request) override;
    void OnShown(const Request& request, Actor& actor, float duration) override;
    void OnFailed(const Request& request, const std::string& errorMessage) override;
    void OnHiding(Actor& actor, const Parcel& userData) override;
    Entity& Require(int id) const;
    void Detach(Entity& child, const Parcel& userData);
};

}  // namespace Orvane
