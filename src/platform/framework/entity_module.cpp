/*
 * Shows, hides and attaches entities on top of ActorModule, which calls back through MakeInstance,
 * OnShown, OnFailed and OnHiding. An attachment is kept on both sides, in the child's parent_ and
 * the parent's children_, and AttachEntity and Detach change the two together before they tell the
 * logic. That logic may attach, detach or hide in its turn, so the code tests its entities again
 * after such calls.
 */
#include "platform/framework/entity_module.h"

#include "platform/base/log.h"
#include "platform/engine/template.h"
#include "platform/framework/framework_exception.h"
#include "platform/framework/resources.h"

namespace Orvane {

void EntityLogic::OnInit(const Parcel& userData) {
    ActorLogic::OnInit(userData);
    entity_ = Object().Get<Entity>();
}

void EntityLogic::OnAttachTo(EntityLogic& /*parent*/, SceneObject& parentObject, const Parcel& /*userData*/) {
    Object().SetParent(&parentObject);
}

EntityModule::EntityModule() : ActorModule(ModuleKind::Entities, "Entity") {
    SetObjectPoolManager(&Service<ObjectPoolManager>());
    SetResourceManager(&Service<Resources>());
}

void EntityModule::ShowEntity(int id, LogicType logicType, const std::string& assetName, const std::string& groupName,
                              int priority, const Parcel& userData) {
    if (!logicType) throw FrameworkException("Entity logic type is invalid.");
    Show(id, logicType, assetName, groupName, priority, userData);
}

void EntityModule::AttachEntity(int childId, int parentId, SceneObject* parentObject, const Parcel& userData) {
    Entity &child = Require(childId), &parent = Require(parentId);
    // This rests on the order of the ActorStatus values: whatever comes after Showed counts as
    // being hidden.
    if (child.Status() > ActorStatus::Showed || parent.Status() > ActorStatus::Showed)
        throw FrameworkException("Can not attach entity '{0}' to '{1}' while one is being hidden.", childId, parentId);
    // Walks from the new parent up to the root. With 1 above 2 above 3, attaching 1 to 3 visits 3,
    // 2 and 1, and throws. A ring of parents would make this walk endless.
    for (const Entity* above = &parent; above; above = above->parent_.Get())
        if (above == &child) throw FrameworkException("Can not attach entity '{0}' to itself or its child.", childId);

    // Detach runs OnDetached and OnDetachFrom, which may hide either entity. Its Ref is then
    // empty, and the attachment is dropped without an error.
    const Ref<Entity> stillChild = &child, stillParent = &parent;
    Detach(child, userData);
    if (!stillChild || !stillParent) return;
    child.parent_ = &parent;
    parent.children_.push_back(&child);
    SceneObject& under = parentObject ? *parentObject : parent.Object();
    EntityLogic &childLogic = *child.Logic<EntityLogic>(), &parentLogic = *parent.Logic<EntityLogic>();
    parent.CallLogic("OnAttached", [&] { parentLogic.OnAttached(childLogic, under, userData); });
    // OnAttached may already have detached the child or given it another parent. It must not then
    // move under this one.
    if (child.parent_ == &parent)
        child.CallLogic("OnAttachTo", [&] { childLogic.OnAttachTo(parentLogic, under, userData); });
}

void EntityModule::DetachEntity(int childId, const Parcel& userData) { Detach(Require(childId), userData); }

std::vector<Entity*> EntityModule::GetChildEntities(int parentId) const {
    std::vector<Entity*> children;
    for (const Ref<Entity>& child : Require(parentId).children_)
        if (child) children.push_back(child.Get());
    return children;
}

// Does nothing when there is no parent or it is gone. Both links are cut before the logic hears of
// it, so a nested Detach of the same child ends at the first test.
void EntityModule::Detach(Entity& child, const Parcel& userData) {
    Entity* parent = std::exchange(child.parent_, nullptr).Get();
    if (!parent) return;
    std::erase(parent->children_, &child);
    EntityLogic &childLogic = *child.Logic<EntityLogic>(), &parentLogic = *parent->Logic<EntityLogic>();
    parent->CallLogic("OnDetached", [&] { parentLogic.OnDetached(childLogic, userData); });
    child.CallLogic("OnDetachFrom", [&] { childLogic.OnDetachFrom(parentLogic, userData); });
}

Entity& EntityModule::Require(int id) const {
    Entity* entity = GetEntity(id);
    if (!entity) throw FrameworkException("Can not find entity '{0}'.", id);
    return *entity;
}

Actor& EntityModule::MakeInstance(const Template& asset, const Request& request) {
    return asset.Instantiate(&request.group.Root()).Add<Entity>();
}

void EntityModule::OnShown(const Request& request, Actor& actor, float /*duration*/) {
    const auto event = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    event->EntityId = request.id;
    event->entity = static_cast<Entity*>(&actor);
    event->userData = request.userData;
    Service<EventBus>().Fire(event);
}

void EntityModule::OnFailed(const Request& request, const std::string& errorMessage) {
    Log::Warning("Show entity failure, entity id '{0}', error message '{1}'.", request.id, errorMessage);
    const auto event = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    event->EntityId = request.id;
    event->EntityAssetName = request.assetName;
    event->ErrorMessage = errorMessage;
    event->userData = request.userData;
    // Every failure ends the game after this frame, so its news goes out at once, while its subscribers can hear it.
    // The load is over before they hear it, so that they may hide, or show again, under its id.
    Service<EventBus>().FireNow(event);
}

void EntityModule::OnHiding(Actor& actor, const Parcel& userData) {
    auto& entity = static_cast<Entity&>(actor);
    // The list is taken out whole, because Detach erases from children_ and would upset a loop
    // over it.
    for (const Ref<Entity>& child : std::exchange(entity.children_, {})) {
        // Logic that ran for an earlier child may have hidden this one or attached it elsewhere;
        // then it is left alone.
        if (child && child->parent_ == &entity) Detach(*child, userData);
        // A child that found a new parent during its own detaching stays shown. One without a
        // parent is hidden, and its children go the same way.
        if (child && !child->parent_) HideEntity(child->Id(), userData);
    }
    Detach(entity, userData);
}

}  // namespace Orvane
