#include "core/entity/entity_logic_ex.h"

#include "platform/base/log.h"
#include "platform/engine/animator.h"

namespace Orvane {

void EntityLogicWithData::OnInit(const Parcel& userData) {
    EntityLogic::OnInit(userData);
    animation_ = Object().Get<Animator>();
}

void EntityLogicWithData::OnShow(const Parcel& userData) {
    EntityLogic::OnShow(userData);
    entityData_ = userData.Hold<EntityData>();
    if (!entityData_) return Log::Error("Entity data is invalid.");
    SetName(Format("[Entity {0}]", Id()));
    Object().SetLocalPosition(entityData_->Position.XY());
    Object().SetLocalRotation(entityData_->Rotation);
    Object().SetLocalScale(entityData_->Scale.XY());
}

void EntityLogicWithData::OnHide(bool isShutdown, const Parcel& userData) {
    EntityLogic::OnHide(isShutdown, userData);
    entityData_ = nullptr;
}

void EntityLogicEx::OnHide(bool isShutdown, const Parcel& userData) {
    EntityLogicWithData::OnHide(isShutdown, userData);
    ReleaseBelongings();
}

void ItemLogicEx::OnHide(bool isShutdown, const Parcel& userData) {
    ItemLogic::OnHide(isShutdown, userData);
    ReleaseBelongings();
}

}  // namespace Orvane
