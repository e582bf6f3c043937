/*
 * Draws the skeleton's current pose with the canvas's transform and tint, using the material's
 * shading if there is one; without data it draws nothing.
 */
#include "platform/widgets/skeleton_graphic.h"

#include "platform/engine/render/material.h"

namespace Orvane {

ORVANE_COMPONENT(SkeletonGraphic);

void SkeletonGraphic::Draw(DrawList& list, const CanvasState& state) {
    if (Data()) DrawPose(list, Pose(), state.toScreen, Tint(state), material ? material->ForPictures() : Shading{});
}

void SkeletonGraphic::Read(Fields& fields) {
    Graphic::Read(fields);
    ReadSkeleton(fields);
}

}  // namespace Orvane
