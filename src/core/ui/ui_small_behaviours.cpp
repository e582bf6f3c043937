/*
 * Three independent components that do their work once a frame. One polls for presses and hides
 * its object, one turns the pointer's place in a view into a scroll position, and one moves the
 * texture window of a raw image.
 */
#include "core/ui/ui_small_behaviours.h"

#include "platform/engine/fields.h"
#include "platform/engine/input.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"

namespace Orvane {

ORVANE_COMPONENT(UIPopupClose);
ORVANE_COMPONENT(MouseScroll);
ORVANE_COMPONENT(UISpeedUpAnim);

void UIPopupClose::OnFrame(float) {
    // Enter and exit events set the flag, so a press before the first enter event counts as
    // outside.
    if (Input::WasPressed() && !isPointerInside) Object().SetActive(false);
}

void MouseScroll::Read(Fields& fields) {
    fields.Read("clampScroll", clampScroll);
    fields.Read("scrollXBuffer", scrollXBuffer);
    fields.Read("scrollYBuffer", scrollYBuffer);
    fields.Read("m_OverrideScrolling", m_OverrideScrolling);
    fields.Require("m_ScrollRect", m_ScrollRect);
    fields.Require("m_ScrollRectTransform", m_ScrollRectTransform);
}

void MouseScroll::OnFrame(float) {
    if (!m_OverrideScrolling || !m_ScrollRect || !m_ScrollRectTransform) return;
    const RectTransform& view = *m_ScrollRectTransform;
    if (!view.ContainsWorldPoint(Input::Pointer())) return;

    const auto along = [this](float local, float length, float pivot, float buffer) {
        // `local` is measured from the pivot. Without a buffer, in a view 100 long with its pivot
        // at 0.5, -50 gives 0 and 50 gives 1.
        const float position = (local + (length - length * buffer) * pivot) / (length - 2 * length * buffer);
        return clampScroll ? Clamp01(position) : position;
    };
    const Vector2 local = view.Object().LocalToWorld().Inverse().Point(Input::Pointer());
    m_ScrollRect->SetNormalizedPosition({along(local.x, view.Size().x, view.Pivot().x, scrollXBuffer),
                                         along(local.y, view.Size().y, view.Pivot().y, scrollYBuffer)});
}

void UISpeedUpAnim::Read(Fields& fields) { fields.Read("moveSpeed", moveSpeed); }

void UISpeedUpAnim::OnCreate() { rawImage = Object().Get<RawImage>(); }

void UISpeedUpAnim::OnFrame(float seconds) {
    if (!rawImage) return;
    const float x = rawImage->uvRect.x - seconds * moveSpeed;
    // At speed 2 a frame of 0.02 s takes off 0.04. Past -1 the offset restarts at 0, so it stays
    // small however long this runs.
    rawImage->uvRect = {x < -1 ? 0 : x, 0, 1, 1};
}

}  // namespace Orvane
