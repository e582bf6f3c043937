/*
 * Gives buttons and toggles a pressed look, and repeats an action while a button is held. The two
 * background components turn pointer and value events into calls to BackgroundSwap::Show, which
 * switches between two images and moves the inner object along. UIBtnHold only sets flags and
 * timers on pointer events; OnFrame counts them down and runs the action.
 */
#include "core/ui/ui_press_effects.h"

#include <utility>

#include "platform/engine/fields.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/toggle.h"

namespace Orvane {

ORVANE_COMPONENT(UIBtnBgEffect);
ORVANE_COMPONENT(UIToggleBgEffect);
ORVANE_COMPONENT(UIBtnHold);

void BackgroundSwap::Read(Fields& fields, std::string_view normal, std::string_view pressed, std::string_view inner) {
    fields.Require(normal, normal_);
    fields.Require(pressed, pressed_);
    fields.Read(inner, inner_);
}

void BackgroundSwap::RecordRestPosition() {
    if (inner_) restPosition_ = inner_->LocalPosition();
}

void BackgroundSwap::Show(bool pressed) {
    // Both images are needed for a swap; with either one gone, the look stays as it is.
    if (!normal_ || !pressed_) return;
    normal_->SetEnabled(!pressed);
    pressed_->SetEnabled(pressed);
    if (inner_) inner_->SetLocalPosition(pressed ? pressed_->Object().LocalPosition() : restPosition_);
}

void UIBtnBgEffect::OnCreate() {
    btn = Object().Get<Button>();
    look_.RecordRestPosition();
}

void UIBtnBgEffect::OnPointerDown(const PointerEvent&) {
    if (btn && btn->IsInteractable()) look_.Show(true);
}

void UIToggleBgEffect::OnCreate() {
    toggle = Object().Get<Toggle>();
    // Must precede ShowValue, which for a toggle that starts on moves the inner object away from
    // its rest position.
    look_.RecordRestPosition();
    ShowValue();
    // Keeps the look in step with the value however it changes, not just after a press.
    if (toggle) toggle->onValueChanged.Add(this, [this](bool) { ShowValue(); });
}

void UIToggleBgEffect::OnPointerDown(const PointerEvent&) {
    if (toggle && toggle->IsInteractable()) look_.Show(true);
}

// A missing toggle counts as off.
void UIToggleBgEffect::ShowValue() { look_.Show(toggle && toggle->IsOn()); }

void UIBtnHold::SetHoldBtn(std::function<void()> action, float duration) {
    holdAction = std::move(action);
    setHoldDuration = duration;
}

void UIBtnHold::OnPointerDown(const PointerEvent&) {
    if (!btn || !btn->IsInteractable()) return;
    isHolding = true;
    // Each press waits through the full delay again.
    currentPreHoldTime = preHoldTime;
}

void UIBtnHold::OnPointerUp(const PointerEvent&) {
    isHolding = false;
    currentPreHoldTime = preHoldTime;
}

void UIBtnHold::Read(Fields& fields) {
    fields.Read("setHoldDuration", setHoldDuration);
    fields.Read("preHoldTime", preHoldTime);
}

void UIBtnHold::OnCreate() {
    btn = Object().Get<Button>();
    currentDuration = setHoldDuration;
}

void UIBtnHold::OnDisable() {
    isHolding = false;
    currentDuration = setHoldDuration;
}

void UIBtnHold::OnFrame(float seconds) {
    if (!holdAction || !isHolding || !btn || !btn->IsInteractable()) return;
    // The interval starts to run only once the delay is used up, and the frame that ends the delay
    // counts towards both. With 0.5 for each and frames of 0.25, the action runs on frame 3 and
    // then on every second frame, because the delay stays spent until the next press.
    if ((currentPreHoldTime -= seconds) > 0 || (currentDuration -= seconds) > 0) return;
    // A copy, because the action may set another.
    std::function{holdAction}();
    // Set after the action, so a duration that the action passes to SetHoldBtn applies to the next
    // interval. Time beyond the interval is dropped, which limits the action to one run a frame.
    currentDuration = setHoldDuration;
}

}  // namespace Orvane
