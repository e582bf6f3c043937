/*
 * The size is worked out on demand from the anchors, sizeDelta_ and the parent's rectangle, while
 * the position lives in the object's own local_. Setters of anchors, pivot and size go through
 * Change, which calls Reanchored only for a value that differs.
 */
#include "platform/engine/rect_transform.h"

#include "platform/engine/scene_object.h"

namespace Orvane {

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void RectTransform::SetPivot(Vector2 pivot) { Change(pivot_, pivot); }

void RectTransform::SetSizeDelta(Vector2 sizeDelta) { Change(sizeDelta_, sizeDelta); }

void RectTransform::Change(Vector2& value, Vector2 to) {
    if (Identical(value, to)) return;
    value = to;
    object_.Reanchored();
}

Vector2 RectTransform::AnchoredPosition() const { return object_.local_.origin; }

void RectTransform::SetAnchoredPosition(Vector2 position) { object_.MoveOrigin(position); }

Vector2 RectTransform::Size() const {
    // In a parent 200 wide, anchors 0.25 and 0.75 with a delta of 10 give 200 * 0.5 + 10 = 110.
    return anchorMin_ == anchorMax_ ? sizeDelta_ : ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::SetSize(Vector2 size) { SetSizeDelta(sizeDelta_ + (size - Size())); }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size goes first because the position is reckoned from the new sizeDelta_: offsets 10 and
    // -20 give -30, and with pivot 0.5 a position of 10 - 15 = -5.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Rect RectTransform::WorldBounds() const { return object_.LocalToWorld().Bounds(LocalRect()); }

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    const Affine toWorld = object_.LocalToWorld();
    // Axes with a zero cross product span no area and have no inverse, so such a rectangle
    // contains nothing.
    return Cross(toWorld.xAxis, toWorld.yAxis) != 0 && LocalRect().Contains(toWorld.Inverse().Point(point));
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = object_.parent_;
    return parent && parent->rect_ ? parent->rect_->LocalRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

}  // namespace Orvane
