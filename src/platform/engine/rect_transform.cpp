#include "platform/engine/rect_transform.h"

#include "platform/engine/scene_object.h"

namespace Orvane {

Vector2 RectTransform::AnchoredPosition() const { return object_.local_.origin; }

void RectTransform::SetAnchoredPosition(Vector2 position) { object_.local_.origin = position; }

Vector2 RectTransform::Size() const {
    return anchorMin == anchorMax ? sizeDelta : ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({}, {});
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::WorldBounds() const { return object_.LocalToWorld().Bounds(LocalRect()); }

bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    const Affine toWorld = object_.LocalToWorld();
    return Cross(toWorld.xAxis, toWorld.yAxis) != 0 && LocalRect().Contains(toWorld.Inverse().Point(point));
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = object_.parent_;
    return parent && parent->rect_ ? parent->rect_->LocalRect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace Orvane
