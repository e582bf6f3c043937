// Where a scene object is: its position, scale and rotation, in its parent and in the world.
#include "platform/engine/rect_transform.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/scene_object.h"

namespace Orvane {
namespace {

// How much of an axis is still seen after a tilt out of the plane; exact for the two that matter.
float Foreshortening(float degrees) {
    if (degrees == 0) return 1;
    return std::abs(degrees) == 180 ? -1 : std::cos(degrees * kRadiansPerDegree);
}

// A mirrored object turns the other way.
float TurnDirection(Vector3 rotation) {
    return Foreshortening(rotation.x) * Foreshortening(rotation.y) < 0 ? -1.f : 1.f;
}

}  // namespace

void SceneObject::SetLocalScale(Vector2 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    RefreshAxes();
}

void SceneObject::SetLocalRotation(Vector3 degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    RefreshAxes();
}

void SceneObject::RefreshAxes() {
    const Vector2 tilt{Foreshortening(rotation_.y), Foreshortening(rotation_.x)};
    const Affine turned = Affine::From({}, rotation_.z, scale_);
    local_.xAxis = turned.xAxis * tilt;
    local_.yAxis = turned.yAxis * tilt;
    Moved();
}

void SceneObject::MoveOrigin(Vector2 origin) {
    if (Identical(origin, local_.origin)) return;
    local_.origin = origin;
    Moved();
}

void SceneObject::Moved() {
    if (worldStale_) return;
    worldStale_ = true;
    if (moveWatched_) {
        moveWatched_ = false;
        Stage::Moved(*this);
    }
    for (const auto& child : children_) child->Moved();
}

void SceneObject::Reanchored() {
    Moved();
    if (!rect_) return;
    rect_->anchorStale_ = true;
    for (const auto& child : children_) child->Reanchored();
}

void SceneObject::SetPosition(Vector2 position) {
    if (const SceneObject* above = Parent()) {
        const Affine toWorld = above->LocalToWorld();
        const bool plain = toWorld.xAxis == Vector2{1, 0} && toWorld.yAxis == Vector2{0, 1};
        position = plain ? position - toWorld.origin : toWorld.Inverse().Point(position);
    }
    SetLocalPosition(position);
}

// Seldom asked for, so it is composed anew rather than kept beside every object.
Vector3 SceneObject::Rotation() const {
    const Vector3 above = Parent() ? Parent()->Rotation() : Vector3{};
    return {above.x + rotation_.x, above.y + rotation_.y, above.z * TurnDirection(rotation_) + rotation_.z};
}

void SceneObject::SetRotation(Vector3 degrees) {
    const Vector3 above = Parent() ? Parent()->Rotation() : Vector3{};
    Vector3 local{degrees.x - above.x, degrees.y - above.y, 0};
    local.z = degrees.z - above.z * TurnDirection(local);
    SetLocalRotation(local);
}

// The parent is made fresh first, so that nothing fresh is left below a stale object. The map is still composed from
// this object up rather than taken from the parent's, because float products do not associate: the kept value is the
// same to the last bit as one composed anew, and a contact, and so a match, may hang on that bit.
void SceneObject::RefreshWorld() const {
    const SceneObject* parent = Parent();
    if (parent && parent->worldStale_) parent->RefreshWorld();
    Affine toWorld = LocalToParent();
    for (const SceneObject* above = parent; above; above = above->Parent()) toWorld = above->LocalToParent() * toWorld;
    toWorld_ = toWorld;
    worldStale_ = false;
}

RectTransform& SceneObject::EnsureRectangle() {
    if (rect_) return *rect_;
    rect_ = std::make_unique<RectTransform>(*this);
    Reanchored();
    return *rect_;
}

Vector2 SceneObject::AnchorPoint() const {
    if (rect_->anchorStale_) {
        rect_->anchor_ = rect_->AnchorPoint();
        rect_->anchorStale_ = false;
    }
    return rect_->anchor_;
}

}  // namespace Orvane
