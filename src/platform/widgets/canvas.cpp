/*
 * Fits the outermost canvas to the screen, and lets canvases, groups and clips edit the
 * CanvasState that is handed down the tree. Each Affect changes the state in place for its object
 * and those below, and returning false hides them. CanvasScaler only supplies numbers, which
 * CoverScreen reads from the same object.
 */
#include "platform/widgets/canvas.h"

#include <typeinfo>

#include "platform/engine/fields.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "platform/widgets/canvas_stack.h"

namespace Orvane {

ORVANE_COMPONENT(Canvas);
ORVANE_COMPONENT(CanvasScaler);
ORVANE_COMPONENT(CanvasGroup);
ORVANE_COMPONENT(RectClip);

namespace {

// Asked of every canvas, twice a frame. Canvas has no subclasses, so comparing types tells as a cast would, for a
// fraction of the cost.
bool HasCanvas(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (typeid(*component) == typeid(Canvas)) return true;
    return false;
}

}  // namespace

// Only the presence of a canvas above counts, so one that is switched off still makes this one
// nested.
bool Canvas::IsOutermost() const {
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent())
        if (HasCanvas(*above)) return false;
    return true;
}

void Canvas::CoverScreen() {
    if (!IsOutermost()) return;
    const auto* scaler = Object().Get<CanvasScaler>();
    // With a reference width of 750, matched by width, a screen 1500 pixels wide gives 0.5 units
    // per pixel: the scale is 2 and the rectangle 750 wide.
    if (scaler) Object().SetLocalScale(1 / scaler->UnitsPerPixel());
    RectTransform& rectangle = Object().EnsureRectangle();
    rectangle.SetSize(scaler ? scaler->CanvasSize() : Screen::Size());
    Object().SetPosition(Screen::Size() * rectangle.Pivot());
}

bool Canvas::Affect(CanvasState& state) const {
    if (overrideSorting) {
        state.sortingOrder = sortingOrder;
        // The clip opens to the whole screen again, while alpha and takesPointer from above still
        // hold.
        state.clip = Rect::Between({}, Screen::Size());
    }
    return true;
}

void Canvas::Read(Fields& fields) {
    // Comes first, so that an explicit overrideSorting field has the last word.
    overrideSorting |= fields.Read("sortingOrder", sortingOrder);
    fields.Read("overrideSorting", overrideSorting);
}

void Canvas::OnCreate() { Object().EnsureRectangle(); }

void Canvas::OnEnable() {
    Service<CanvasStack>().canvases.Add(this, place_);
    CoverScreen();
}

void Canvas::OnDisable() { Service<CanvasStack>().canvases.Remove(place_); }

float CanvasScaler::UnitsPerPixel() const {
    return Lerp(referenceResolution.x / std::max(Screen::Width(), 1.f),
                referenceResolution.y / std::max(Screen::Height(), 1.f), matchWidthOrHeight);
}

// Worked out from the reference rather than the scale, so that the matched side comes out exact.
Vector2 CanvasScaler::CanvasSize() const {
    const Vector2 screen{std::max(Screen::Width(), 1.f), std::max(Screen::Height(), 1.f)};
    const Vector2 byWidth{referenceResolution.x, referenceResolution.x * screen.y / screen.x};
    const Vector2 byHeight{referenceResolution.y * screen.x / screen.y, referenceResolution.y};
    return byWidth * (1 - matchWidthOrHeight) + byHeight * matchWidthOrHeight;
}

void CanvasScaler::Read(Fields& fields) {
    fields.Read("referenceResolution", referenceResolution);
    fields.Read("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::OnEnable() {
    if (auto* canvas = Object().Get<Canvas>()) canvas->CoverScreen();
}

bool CanvasGroup::Affect(CanvasState& state) const {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25. The interactable switch is not part of
    // this state; Control::IsInteractable looks it up.
    state.alpha *= Clamp01(alpha);
    state.takesPointer &= blocksRaycasts;
    return true;
}

void CanvasGroup::Read(Fields& fields) {
    fields.Read("alpha", alpha);
    fields.Read("interactable", interactable);
    fields.Read("blocksRaycasts", blocksRaycasts);
}

bool RectClip::Affect(CanvasState& state) const {
    // The clip is an upright box on the screen, so a turned rectangle cuts by its bounds.
    state.clip = state.clip.Intersection(state.toScreen.Bounds(Object().EnsureRectangle().LocalRect()));
    return state.clip.width > 0 && state.clip.height > 0;
}

}  // namespace Orvane
