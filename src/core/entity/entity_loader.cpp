/*
 * Shows entities for one owner and routes the outcome back to it. A show draws a serial id,
 * records the callback under it, looks up the table row and asks the entity module; the result
 * comes later as an event. Every loader hears these events and picks out its own by serial id. The
 * id counter and the list of loaders are shared, the list so that a loader can see whether an
 * entity still belongs to someone.
 */
#include "core/entity/entity_loader.h"

#include "core/modules/data/data_component.h"
#include "core/tables/resource_data.h"
#include "platform/base/log.h"
#include "platform/framework/entity_module.h"

namespace Orvane {
namespace {

constexpr int kEntityAssetPriority = 60;

struct EntityLoaders {
    int lastSerialId = 0;
    // Entries can turn null, so whoever walks the list tests each one.
    std::vector<Ref<EntityLoader>> all;
};

bool IsShownOrLoading(int serialId) {
    return GameEntry::Entity().HasEntity(serialId) || GameEntry::Entity().IsLoadingEntity(serialId);
}

}  // namespace

// One counter serves all loaders, which is what lets an id in an event identify its loader. The
// first id is 1.
int EntityExtension::GenerateSerialId(EntityModule& /*entities*/) { return ++Service<EntityLoaders>().lastSerialId; }

void EntityExtension::ShowEntity(EntityModule& entities, int serialId, RowId<EnumEntity> entityId, LogicType logicType,
                                 const Parcel& userData) {
    const EntityRowData* row = GetData<DataEntity>().GetEntityData(entityId.value);
    if (!row) return Log::Error("Can not load entity id '{0}' from data table.", entityId.value);
    const EntityGroupData& group = *row->entityGroupData;
    entities.AddEntityGroup(group.Name, group.Settings());
    entities.ShowEntity(serialId, logicType, row->AssetPath, group.Name, kEntityAssetPriority, userData);
}

Pooled<EntityLoader> EntityLoader::Create(std::string_view ownerName) {
    Pooled<EntityLoader> loader = ReferencePool::Acquire<EntityLoader>();
    loader->ownerName_ = ownerName;
    GameEntry::Event().Subscribe(loader.Get(), &EntityLoader::OnShowEntitySuccess);
    GameEntry::Event().Subscribe(loader.Get(), &EntityLoader::OnShowEntityFailure);
    // Clearing out dead entries at each creation keeps the list from growing with every loader
    // ever made.
    std::erase(Service<EntityLoaders>().all, nullptr);
    Service<EntityLoaders>().all.push_back(loader.Get());
    return loader;
}

int EntityLoader::ShowEntity(RowId<EnumEntity> entityId, LogicType logicType, Callback onShowSuccess,
                             const Parcel& userData) {
    return Show(EntityExtension::GenerateSerialId(GameEntry::Entity()), entityId, logicType, std::move(onShowSuccess),
                userData);
}

int EntityLoader::Show(int serialId, RowId<EnumEntity> entityId, LogicType logicType, Callback onShowSuccess,
                       const Parcel& userData) {
    // Recorded before the show is requested, so news of it finds the callback waiting. A serial id
    // already in use throws here, before anything is shown.
    Await(serialId, std::move(onShowSuccess));
    EntityExtension::ShowEntity(GameEntry::Entity(), serialId, entityId, logicType, userData);
    return serialId;
}

// Entities that are still loading are left out, as are those whose reference has turned null.
std::vector<Entity*> EntityLoader::GetAllEntities() const {
    std::vector<Entity*> entities;
    for (const auto& [serialId, entity] : shown_)
        if (entity) entities.push_back(entity.Get());
    return entities;
}

void EntityLoader::HideEntity(int serialId) {
    // Only a note in the log: an id that is still loading is not in shown_, yet the call below
    // cancels it.
    if (!shown_.Contains(serialId)) Log::Info("Can find entity('serial id:{0}') ", serialId);
    Hide(serialId);
}

void EntityLoader::HideEntity(const Entity* entity) {
    if (entity) HideEntity(entity->Id());
}

void EntityLoader::HideAllEntity() {
    const Pooled<Reference> keep(this);
    // requests_ holds loading and shown entities alike, so both go. Hide removes entries,
    // children's included, while this loop walks the map, so the container has to allow removal
    // during iteration. The handle above keeps the loader alive if hiding makes its owner let go
    // of it.
    for (const auto& request : requests_) Hide(request.first);
}

void EntityLoader::Hide(int serialId) {
    // Leaves other loaders' entities alone. Forgetting before hiding also means that a nested call
    // for the same id ends here.
    if (!Forget(serialId)) return;
    const Pooled<Reference> keep(this);
    EntityModule& entities = GameEntry::Entity();
    if (entities.HasEntity(serialId)) {
        // Children requested here are hidden with their parent, others are only detached. If 5 has
        // the children 6, shown here, and 7, shown elsewhere, then 6 is hidden, 7 detached and 5
        // hidden last. The inner HasEntity test is needed because hiding one child may already
        // have removed another.
        for (const Entity* child : entities.GetChildEntities(serialId)) {
            if (requests_.Contains(child->Id()))
                Hide(child->Id());
            else if (entities.HasEntity(child->Id()))
                entities.DetachEntity(child->Id());
        }
    }
    // Asked afresh, since hiding the children may have ended this entity too; it also covers one
    // that is still loading.
    if (IsShownOrLoading(serialId)) entities.HideEntity(serialId);
}

void EntityLoader::OnShowEntitySuccess(const ShowEntitySuccessEventArgs& event) {
    // Old news, and the serial id has been given to another show since.
    if (!event.entity && IsShownOrLoading(event.EntityId)) return;
    // Done when the request was this loader's, or when there is no entity left to hide.
    if (Arrive(event.EntityId, event.entity.Get()) || !event.entity) return;

    // An entity that no loader asks for any more would stay on the map for ever.
    for (const Ref<EntityLoader>& other : Service<EntityLoaders>().all)
        if (other && other->requests_.Contains(event.EntityId)) return;
    // A failed hide is logged so that the exception does not leave the event handler.
    try {
        GameEntry::Entity().HideEntity(event.EntityId);
    } catch (const std::exception&) {
        Log::Error("hide entity without dicCallback error. EntityId={0}", event.EntityId);
    }
}

void EntityLoader::OnShowEntityFailure(const ShowEntityFailureEventArgs& event) {
    // False for another loader's request. For its own, the callback is dropped without being
    // called.
    if (Forget(event.EntityId))
        Log::Warning("{0} Show entity failure with error message '{1}'.", ownerName_, event.ErrorMessage);
}

}  // namespace Orvane
