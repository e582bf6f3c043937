/*
 * Writes the typed nickname into the player record, tells the other forms, saves and closes.
 */
#include "ui/menu/main/ui_modify_player_nickname_form.h"

#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_behavior.h"
#include "data/player/data_player.h"
#include "platform/widgets/input_field.h"
#include "ui/common/feedback.h"

namespace Orvane {

ORVANE_COMPONENT(UIModifyPlayerNicknameForm);

void UIModifyPlayerNicknameForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    const UIBehavior& widgets = Object().Require<UIBehavior>();
    nicknameInputField = widgets.FindInputField("nicknameInputField");
    // Clears what an earlier visit may have left.
    nicknameInputField->SetText("");
    OnTap(*widgets.FindButton("confirmBtn"), this, &UIModifyPlayerNicknameForm::OnConfirmBtnClick);
    OnTap(*widgets.FindButton("closeBtn"), this, [this] { Close(); });
}

void UIModifyPlayerNicknameForm::OnConfirmBtnClick() {
    // An empty field leaves the nickname and the form as they are, while spaces count as a name.
    if (nicknameInputField->Text().empty()) return;
    DataPlayer& player = GetData<DataPlayer>();
    player.userData.nickname = nicknameInputField->Text();
    // Fired after the record is changed, because the listeners read the nickname from there.
    GameEntry::Event().Fire<ModifyNicknameEventArgs>();
    player.SaveData();
    Close();
}

}  // namespace Orvane
