#pragma once

#include "platform/engine/rect_transform.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/pointer.h"

namespace Orvane {

// A window on a larger child, which is dragged, flung or wheeled behind it and springs back from beyond its ends.
// Content smaller than the window rests at the top left.
class ScrollView final : public RectClip, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false, vertical = true;

    // From (0, 0) with the content's lower left corner in view to (1, 1) with its upper right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void Read(Fields& fields) override;

private:
    void OnDisable() override;
    void OnFrame(float seconds) override;
    void Coast(float seconds);

    // The local positions that the content may rest at.
    Rect Range() const;
    Vector2 Clamped(Vector2 position) const;
    Vector2 ContentPosition() const;
    // Along the axes that scroll.
    void MoveContent(Vector2 position);

    bool dragging_ = false;
    Vector2 pulledTo_;  // where the finger would have the content if it had no ends
    Vector2 lastPosition_, velocity_;
};

}  // namespace Orvane
