/*
 * Draws one avatar and keeps a single cell selected by way of events: the tapped cell marks itself
 * and announces its hero, and cells with another hero drop their mark. A change of player info
 * redraws the remaining marks from the record and leaves the selection alone.
 */
#include "ui/menu/main/ui_avatar_cell.h"

#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "data/player/data_player.h"
#include "platform/widgets/button.h"
#include "ui/common/feedback.h"
#include "ui/menu/main/avatar.h"

namespace Orvane {

ORVANE_COMPONENT(UIAvatarCell);

void UIAvatarCell::OnCreate() {
    // Found once and kept; ConfigureCell uses these pointers, so it can run only after this.
    tips = Widgets().FindObject("tips");
    isSelectImage = Widgets().FindObject("isSelectImage");
    isUseIcon = Widgets().FindObject("isUseIcon");
    avatarSelectBtn = Widgets().FindButton("avatarSelectBtn");
}

void UIAvatarCell::ConfigureCell(bool isSelect, const CurrentHeroInfo& currentHeroInfo) {
    heroId_ = currentHeroInfo.heroId;
    ShowAvatar(heroId_, *Widgets().FindImage("avatarImage"), *Widgets().FindImage("avatarBg"));
    isSelectImage->SetActive(isSelect);
    RefreshCell();
    OnTap(*avatarSelectBtn, this, &UIAvatarCell::OnAvatarSelectBtnClick);
    Subscribe(&UIAvatarCell::OnSelectAvatarCell);
    Subscribe(&UIAvatarCell::OnRefreshCell);
}

void UIAvatarCell::OnSelectAvatarCell(const OnSelectShowAvatarCellEventArgs& event) {
    // Only clears the mark; the tapped cell has already set its own.
    if (event.HeroAvatarId != heroId_) isSelectImage->SetActive(false);
}

void UIAvatarCell::OnAvatarSelectBtnClick() {
    isSelectImage->SetActive(true);
    GameEntry::Event().Fire<OnSelectShowAvatarCellEventArgs>(heroId_);
}

void UIAvatarCell::RefreshCell() {
    const UserData& record = GetData<DataPlayer>().userData;
    const CurrentHeroInfo& hero = record.currentHeroInfoDic.At(heroId_);
    tips->SetActive(hero.isNewAvatar);
    // Level 0 stands for a hero that is still locked.
    SetGrey(hero.level == 0);
    isUseIcon->SetActive(record.currentUseHeroAvatarId == heroId_);
}

}  // namespace Orvane
