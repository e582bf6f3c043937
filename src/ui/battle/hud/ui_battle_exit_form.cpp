/*
 * Wires up the dialog that confirms leaving a battle: the yes button asks for settlement and
 * closes the form, and the other two only close it.
 */
#include "ui/battle/hud/ui_battle_exit_form.h"

#include "core/events/battle_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_behavior.h"
#include "ui/common/feedback.h"

namespace Orvane {

ORVANE_COMPONENT(UIBattleExitForm);

void UIBattleExitForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    const UIBehavior& widgets = Object().Require<UIBehavior>();
    yesBtn = widgets.FindButton("yesBtn");
    noBtn = widgets.FindButton("noBtn");
    closeBtn = widgets.FindButton("closeBtn");
}

void UIBattleExitForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    OnTap(*yesBtn, this, &UIBattleExitForm::Leave);
    for (Button* dismiss : {noBtn, closeBtn}) OnTap(*dismiss, this, [this] { Close(); });
}

void UIBattleExitForm::Leave() {
    // The change of state is only requested here, through the event; this form does not touch the
    // battle itself.
    GameEntry::Event().Fire<ChangeBattleStateEventArgs>(BattleState::Settlement);
    Close();
}

}  // namespace Orvane
