/*
 * Binds the close button on each opening, after the base class has opened; no player data is read
 * or changed.
 */
#include "ui/menu/hero/ui_switch_arms_skill_form.h"

#include "core/ui/ui_behavior.h"
#include "ui/common/feedback.h"

namespace Orvane {

ORVANE_COMPONENT(UISwitchArmsSkillForm);

void UISwitchArmsSkillForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    OnTap(*Object().Require<UIBehavior>().FindButton("closeBtn"), this, [this] { Close(); });
}

}  // namespace Orvane
