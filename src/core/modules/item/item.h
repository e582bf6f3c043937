#pragma once

#include "platform/framework/actor.h"

namespace Orvane {

// A light actor without attachment. It goes back to the pool in the pose in which it was taken.
class Item final : public Actor {
public:
    const std::string& ItemAssetName() const { return AssetName(); }
    SceneObject& Handle() const { return Object(); }

private:
    std::string_view Noun() const override { return "Item"; }
    void OnInit() override;
    void OnRecycle() override;

    Ref<SceneObject> initRoot_;
    Vector2 initPosition_, initScale_;
    Vector3 initRotation_;
};

// The base of item classes; see ActorLogic.
class ItemLogic : public ActorLogic {
public:
    Item& CarryingItem() const { return *item_; }

protected:
    void OnInit(const Parcel& userData) override;

private:
    Item* item_ = nullptr;
};

}  // namespace Orvane
