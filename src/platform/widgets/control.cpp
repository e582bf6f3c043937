/*
 * Remembers whether a control is held and when that last changed. Squash works out the press from
 * the clock whenever Affect asks, so the animation needs no update of its own.
 */
#include "platform/widgets/control.h"

#include "platform/engine/ease.h"
#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/engine/rect_transform.h"

namespace Orvane {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.2f;

}  // namespace

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    held_ = true;
    changedAt_ = Time::Elapsed();
}

void Control::OnPointerUp(const PointerEvent&) {
    // Does not ask IsInteractable, so a control switched off while held is still let go.
    if (!held_) return;
    held_ = false;
    changedAt_ = Time::Elapsed();
}

void Control::OnDisable() {
    held_ = false;
    // Longer ago than kReleaseSeconds, so no release plays when it is shown again.
    changedAt_ = -1;
}

float Control::Squash() const {
    const auto since = static_cast<float>(Time::Elapsed() - changedAt_);
    if (held_) return Clamp01(since / kPressSeconds);
    return since < kReleaseSeconds ? 1 - Eased(Ease::OutBack, since / kReleaseSeconds) : 0;
}

bool Control::Affect(CanvasState& state) const {
    if (const float squash = Squash(); squash != 0) {
        const float scale = Lerp(1.f, pressedScale, squash);
        const Vector2 centre = Object().EnsureRectangle().LocalRect().Centre();
        // The shift keeps the centre in place: at scale 0.93 a centre of 50 goes to 46.5 + 3.5.
        state.toScreen = state.toScreen * Affine{{scale, 0}, {0, scale}, centre * (1 - scale)};
    }
    return true;
}

void Control::Read(Fields& fields) {
    fields.Read("interactable", interactable);
    fields.Read("pressedScale", pressedScale);
}

}  // namespace Orvane
