#pragma once

#include "platform/skeleton/skeleton_player.h"
#include "platform/widgets/graphic.h"

namespace Orvane {

// A skeleton on a canvas, with its origin at the object's pivot; a pixel of its drawing is one unit of the canvas. It
// lets the pointer through unless told otherwise.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
public:
    SkeletonGraphic() { raycastTarget = false; }

    void Draw(DrawList& list, const CanvasState& state) override;
    void Read(Fields& fields) override;

private:
    Affine SkeletonToWorld() const override { return Object().LocalToWorld(); }
    void OnEnable() override { StartClock(); }
    void OnDisable() override { StopClock(); }
};

}  // namespace Orvane
