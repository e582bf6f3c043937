/*
 * Flips a switch on a click and keeps its group and its two pictured states in step, with each
 * change going through Set.
 */
#include "platform/widgets/toggle.h"

#include <utility>

#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(Toggle);
ORVANE_COMPONENT(ToggleGroup);

void ToggleGroup::Read(Fields& fields) { fields.Read("allowSwitchOff", allowSwitchOff); }

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Read(Fields& fields) {
    Control::Read(fields);
    fields.Read("isOn", isOn_);
    fields.Read("group", group_);
    fields.Read("whenOn", whenOn_);
    fields.Read("whenOff", whenOff_);
}

void Toggle::OnCreate() {
    // Set ignores an unchanged value, so isOn_ is cleared first; a toggle that starts on then
    // registers with its group. Show covers one that starts off.
    SetIsOnWithoutNotify(std::exchange(isOn_, false));
    Show();
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    if (group_ && group_->selected_ == this) {
        if (!group_->allowSwitchOff) return;
        group_->selected_ = nullptr;
    }
    isOn_ = on;
    Show();
    // The group's choice is replaced first, so the previous toggle gets past the allowSwitchOff
    // check and can go off.
    if (on && group_)
        if (const Ref<Toggle> previous = std::exchange(group_->selected_, this)) previous->Set(false, notify);
    // The other toggle's handlers may have changed the choice again.
    if (notify && isOn_ == on) onValueChanged.Emit(on);
}

void Toggle::Show() {
    if (whenOn_) whenOn_->SetActive(isOn_);
    if (whenOff_) whenOff_->SetActive(!isOn_);
}

}  // namespace Orvane
