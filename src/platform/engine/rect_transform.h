#pragma once

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace Orvane {

class SceneObject;

// The rectangle of a scene object, anchored in its parent's. Anchors and pivot are fractions from the lower left
// corner; the object's position is that of its pivot. Everything follows from these fields at once, with no rebuild.
class RectTransform final : public Referable {
public:
    explicit RectTransform(SceneObject& object) : object_(object) {}

    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    // The size beyond the span of the anchors: the whole size where they coincide.
    Vector2 sizeDelta;

    SceneObject& Object() const { return object_; }

    // The pivot's offset from its anchor.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 Size() const;
    void SetSize(Vector2 size) { sizeDelta += size - Size(); }
    // Puts the lower left and upper right corners at these offsets from their anchors.
    void SetOffsets(Vector2 min, Vector2 max);
    // Covers the parent exactly.
    void Stretch();

    // Around the pivot, in the object's own space.
    Rect LocalRect() const;
    // The upright box around it in the world; on a canvas, in screen pixels.
    Rect WorldBounds() const;
    bool ContainsWorldPoint(Vector2 point) const;

private:
    friend class SceneObject;

    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    SceneObject& object_;
};

}  // namespace Orvane
