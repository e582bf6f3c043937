/*
 * Records an item's parent and pose at OnInit and puts them back at OnRecycle.
 */
#include "core/modules/item/item.h"

namespace Orvane {

void Item::OnInit() {
    initRoot_ = Object().Parent();
    initPosition_ = Object().LocalPosition();
    initRotation_ = Object().Rotation();
    initScale_ = Object().LocalScale();
}

void Item::OnRecycle() {
    // The parent comes first, since local position and scale are relative to it.
    if (initRoot_ != Object().Parent()) Object().SetParent(initRoot_.Get());
    Object().SetLocalPosition(initPosition_);
    Object().SetRotation(initRotation_);
    Object().SetLocalScale(initScale_);
}

void ItemLogic::OnInit(const Parcel& userData) {
    ActorLogic::OnInit(userData);
    item_ = Object().Get<Item>();
}

}  // namespace Orvane
