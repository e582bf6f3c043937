/*
 * Draws a mask with a rectangular hole and decides which pointer events it takes. Refresh stores
 * the corners of hole and frame, and OnPopulateMesh later builds the mesh from them, so a moved
 * target shows after another Refresh.
 */
#include "ui/battle/tutorial/hollow_out.h"

#include "platform/engine/fields.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/screen.h"
#include "platform/engine/trigger.h"

namespace Orvane {

ORVANE_COMPONENT(GuideHollowOut);
ORVANE_COMPONENT(HollowOutRoom);

void HollowGraphic::Read(Fields& fields) {
    MeshGraphic::Read(fields);
    fields.Read("realtimeRefresh", realtimeRefresh);
}

void HollowGraphic::OnCreate() {
    MeshGraphic::OnCreate();
    Refresh();
}

void HollowGraphic::OnFrame(float) {
    if (realtimeRefresh) Refresh();
}

void HollowGraphic::Refresh() {
    // Comes before the target check, so that a mask that has lost its target is redrawn as a plain
    // rectangle.
    SetDirty();
    if (!HasTarget()) return;
    const Rect hole = MeasureHole(), frame = Rectangle().LocalRect();
    inner_lb = hole.Min();
    inner_rt = hole.Max();
    outer_lb = frame.Min();
    outer_rt = frame.Max();
}

void HollowGraphic::OnPopulateMesh(CanvasMesh& mesh) {
    if (!HasTarget()) return MeshGraphic::OnPopulateMesh(mesh);

    const auto addCorners = [&](Vector2 min, Vector2 max) {
        // Left-bottom, left-top, right-top, right-bottom: the frame becomes vertices 0 to 3 and
        // the hole 4 to 7, which the triangles below rely on.
        for (Vector2 corner : {min, {min.x, max.y}, max, {max.x, min.y}}) mesh.AddVertex(corner, color);
    };
    addCorners(outer_lb, outer_rt);
    addCorners(inner_lb, inner_rt);
    // Two each for the left, top, right and bottom bands.
    mesh.triangles = {{0, 1, 4}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6}, {2, 6, 3}, {6, 3, 7}, {4, 7, 3}, {0, 4, 3}};
}

void GuideHollowOut::Read(Fields& fields) {
    HollowGraphic::Read(fields);
    fields.Read("inner_trans", inner_trans);
    fields.Read("alwaysFilter", alwaysFilter);
}

void GuideHollowOut::SetInnerRect(RectTransform* rtf) {
    inner_trans = rtf;
    // Measures at once, because UIGuideForm reads Hole() right after this call.
    Refresh();
}

Rect GuideHollowOut::MeasureHole() const {
    const Affine targetToMask = Object().LocalToWorld().Inverse() * inner_trans->Object().LocalToWorld();
    return targetToMask.Bounds(inner_trans->LocalRect());
}

bool GuideHollowOut::TakesPointerAt(Vector2 screenPoint) {
    // Tests the target itself and not the stored hole, so the answer holds even between refreshes.
    // Without a target the mask takes everything.
    isFilter_ = !inner_trans || alwaysFilter || !inner_trans->ContainsWorldPoint(screenPoint);
    return isFilter_;
}

void HollowOutRoom::Read(Fields& fields) {
    HollowGraphic::Read(fields);
    fields.Read("inner_trans", inner_trans);
}

bool HollowOutRoom::HasTarget() const { return inner_trans && inner_trans->Get<BoxTrigger>() && Camera::Main(); }

Rect HollowOutRoom::MeasureHole() const {
    const Rect onScreen = Camera::Main()->WorldToScreen().Bounds(inner_trans->Get<BoxTrigger>()->Bounds());
    // Moves the origin from the screen's corner to its centre: on a 1080 x 1920 screen, a centre
    // at (640, 960) becomes (100, 0).
    return Rect::Around(onScreen.Centre() - Screen::Size() / 2, onScreen.Size());
}

}  // namespace Orvane
