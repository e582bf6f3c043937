/*
 * Helpers for layout, child removal, icon pivots and lines. The outlines all pass through AddLine,
 * which puts a new line renderer on the object at each call, while the canvas version of DrawLine
 * stretches and turns an image instead. The functions keep no state of their own between calls.
 */
#include "core/ui/ui_utility.h"

#include <utility>
#include <vector>

#include "platform/engine/render/camera.h"
#include "platform/engine/render/line_renderer.h"
#include "platform/widgets/image.h"

namespace Orvane::UIUtility {
namespace {

LineRenderer& AddLine(SceneObject& object, std::vector<Vector2> points, float width, Color color) {
    constexpr int kSortingOrder = 100;
    auto& line = object.Add<LineRenderer>();
    line.sortingLayer = SortingLayer::BattleBallistic;
    line.sortingOrder = kSortingOrder;
    line.points = std::move(points);
    line.startWidth = line.endWidth = width;
    line.SetColor(color);
    return line;
}

}  // namespace

void RefreshContentFitter(SceneObject* transform) {
    // An inactive object ends the descent, so nothing below it is rebuilt either.
    if (!transform || !transform->IsActive()) return;
    for (const auto& child : transform->Children()) RefreshContentFitter(child.get());
    if (transform->Get<ContentSizeFitter>()) RebuildLayoutNow(*transform);
}

void DestroyImmediateContent(SceneObject& content) {
    // A child's end may take its siblings with it.
    for (int i = content.ChildCount() - 1; i >= 0; --i)
        if (i < content.ChildCount()) content.Child(i).DestroyNow();
}

void DestroyContent(SceneObject& content) {
    // These calls take effect only at the end of the frame, so unlike above the indices hold
    // throughout the loop.
    for (int i = content.ChildCount() - 1; i >= 0; --i) content.Child(i).Destroy();
}

void IconPosAdapt(Image& Icon, bool isChangeChildPos) {
    if (!Icon.sprite) return;
    SceneObject& object = Icon.Object();
    std::vector<Vector2> childPositions;
    if (!isChangeChildPos)
        for (const auto& child : object.Children()) childPositions.push_back(child->Position());

    const Vector2 position = object.LocalPosition();
    // The local position is read before the pivot changes and written back after it, so the icon's
    // new pivot lands where the old one was. The children are put back last, since moving the icon
    // would carry them along.
    Icon.Rectangle().SetPivot(Icon.sprite->pivot);
    object.SetLocalPosition(position);
    for (std::size_t i = 0; i < childPositions.size(); ++i) object.Children()[i]->SetPosition(childPositions[i]);
}

void DrawLine(SceneObject& gameObject, Vector2 startPos, Vector2 endPos, Color color) {
    AddLine(gameObject, {startPos, endPos}, 0.02f, color);
}

void DrawRect(SceneObject& gameObject, Vector2 cornerA, Vector2 cornerB, Vector2 cornerC, Vector2 cornerD,
              bool isUseWorldSpace) {
    // The first corner comes again as a fifth point to close the outline.
    AddLine(gameObject, {cornerA, cornerB, cornerC, cornerD, cornerA}, 0.03f, kRed).useWorldSpace = isUseWorldSpace;
}

void DrawCircle(SceneObject& gameObject, Vector2 center, float radius) {
    std::vector<Vector2> points;
    // One point a degree, from 0 to 359, starting at the right of the center.
    for (int degrees = 0; degrees < 360; ++degrees) points.push_back(center + Rotated({radius, 0}, degrees));
    AddLine(gameObject, std::move(points), 0.04f, kWhite);
}

void DrawRectByCamera(float range) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    SceneObject& object = camera->Object();
    // DrawRect adds a renderer each time, so the last one has to go first or outlines would pile
    // up.
    if (auto* old = object.Get<LineRenderer>()) object.Remove(*old);
    // In the camera's own space its position is the origin.
    const Vector2 half = camera->View().Size() / 2 + Vector2{range, range};
    // A view of 16 by 9 with a range of 1 gives a half size of (9, 5.5), so the corners run from
    // (-9, 5.5) to (9, 5.5), (9, -5.5) and (-9, -5.5).
    DrawRect(object, {-half.x, half.y}, half, {half.x, -half.y}, -half, false);
}

void DrawLine(SceneObject& line, Vector2 startPos, Vector2 endPos) {
    constexpr float kThickness = 2;
    Image& image = line.GetOrAdd<Image>();
    image.sprite = nullptr;
    RectTransform& rectangle = image.Rectangle();
    // With the pivot in the middle of the left end, the position is the start point and the angle
    // turns the line about it. From (0, 0) to (3, 4) it is 5 long and turned by about 53 degrees.
    rectangle.SetPivot({0, 0.5f});
    rectangle.SetSize({Distance(startPos, endPos), kThickness});
    line.SetLocalPosition(startPos);
    line.SetLocalAngle(SignedAngle({1, 0}, endPos - startPos));
}

}  // namespace Orvane::UIUtility
