/*
 * Shows the nickname and lets the player choose an avatar among the heroes. Choosing takes two
 * steps: the event of a selected cell changes the preview through showHeroAvatarId, and the use
 * button writes that id to the player record and tells the other forms. The cells are built each
 * time the form opens and destroyed when it closes.
 */
#include "ui/menu/main/ui_player_info_form.h"

#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_utility.h"
#include "data/player/data_player.h"
#include "platform/engine/fields.h"
#include "platform/widgets/label.h"
#include "ui/common/feedback.h"
#include "ui/menu/main/avatar.h"
#include "ui/menu/main/ui_avatar_cell.h"

namespace Orvane {

ORVANE_COMPONENT(UIPlayerInfoForm);

void UIPlayerInfoForm::Read(Fields& fields) { fields.Require("UIAvatarCellPrefab", UIAvatarCellPrefab); }

void UIPlayerInfoForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    _uiBehavior = &Object().Require<UIBehavior>();
    avatarContent = _uiBehavior->FindObject("avatarContent");
    dataPlayer = &GetData<DataPlayer>();
}

void UIPlayerInfoForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    // Goes before the cells are built, since ConfigAvatarCellContent marks the one with this id.
    // It also drops a preview that was not put to use.
    showHeroAvatarId = dataPlayer->userData.currentUseHeroAvatarId;
    ConfigAvatarCellContent();
    RefreshUI();
    OnTap(*_uiBehavior->FindButton("closeBtn"), this, &UIPlayerInfoForm::OnCloseBtnClick);
    OnTap(*_uiBehavior->FindButton("useBtn"), this, &UIPlayerInfoForm::OnUseBtnClick);
    OnTap(*_uiBehavior->FindButton("modifyNicknameBtn"), this, OnModifyNicknameClick);
    Subscribe(&UIPlayerInfoForm::SelectShowAvatar);
    Subscribe(&UIPlayerInfoForm::ConfirmModifyNickname);
}

void UIPlayerInfoForm::OnClose(bool isShutdown, const Parcel& userData) {
    UIFormEx::OnClose(isShutdown, userData);
    // OnOpen builds the cells again, so any left here would show up twice.
    UIUtility::DestroyImmediateContent(*avatarContent);
}

void UIPlayerInfoForm::ConfigAvatarCellContent() {
    // Locked heroes get a cell as well and can be looked at; OnUseBtnClick is what refuses them.
    for (const auto& [id, hero] : dataPlayer->userData.currentHeroInfoDic)
        if (auto* cell = CreateCell<UIAvatarCell>(*UIAvatarCellPrefab, *avatarContent, "无法获取组件！！！"))
            cell->ConfigureCell(id == showHeroAvatarId, hero);
}

void UIPlayerInfoForm::RefreshUI() {
    ShowAvatar(showHeroAvatarId, *_uiBehavior->FindImage("avatarImg"), *_uiBehavior->FindImage("avatarBg"));
    _uiBehavior->FindRichText("nicknameText")->SetText(dataPlayer->userData.nickname);
}

void UIPlayerInfoForm::SelectShowAvatar(const OnSelectShowAvatarCellEventArgs& event) {
    showHeroAvatarId = event.HeroAvatarId;
    RefreshUI();
}

void UIPlayerInfoForm::OnModifyNicknameClick() {
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIModifyPlayerNicknameForm);
}

void UIPlayerInfoForm::OnUseBtnClick() {
    UserData& record = dataPlayer->userData;
    if (record.currentHeroInfoDic.At(showHeroAvatarId).level == 0) return ShowToast("Unlock this hero first");
    record.currentUseHeroAvatarId = showHeroAvatarId;
    // The menu shell draws its avatar again on this, from the record, so the id is written first.
    GameEntry::Event().Fire<PlayerInfoChangeEventArgs>();
}

}  // namespace Orvane
