#pragma once

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace Orvane {

class SceneObject;

// The rectangle of a scene object, anchored in its parent's. Anchors and pivot are fractions from the lower left
// corner; the object's position is that of its pivot. Everything follows from these values at once, with no rebuild:
// setting one tells the objects within that they have moved.
class RectTransform final : public Referable {
public:
    explicit RectTransform(SceneObject& object) : object_(object) {}

    SceneObject& Object() const { return object_; }

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    // The size beyond the span of the anchors: the whole size where they coincide.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);

    // The pivot's offset from its anchor.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 Size() const;
    void SetSize(Vector2 size);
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
    void Change(Vector2& value, Vector2 to);

    SceneObject& object_;
    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_;
    // Kept for the object until a rectangle that it hangs from changes.
    mutable Vector2 anchor_;
    mutable bool anchorStale_ = true;
};

}  // namespace Orvane
