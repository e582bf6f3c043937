#pragma once

#include "core/ui/ui_form.h"

namespace Orvane {

class DataPlayer;
class Template;
class UIBehavior;
struct ModifyNicknameEventArgs;
struct OnSelectShowAvatarCellEventArgs;

// The player's nickname and avatar, with a grid of the roster's heroes to choose another avatar from.
class UIPlayerInfoForm final : public UIFormEx {
public:
    void Read(Fields& fields) override;

private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnClose(bool isShutdown, const Parcel& userData) override;
    void ConfigAvatarCellContent();
    void RefreshUI();

    void SelectShowAvatar(const OnSelectShowAvatarCellEventArgs& event);
    void ConfirmModifyNickname(const ModifyNicknameEventArgs&) { RefreshUI(); }
    static void OnModifyNicknameClick();
    void OnUseBtnClick();
    void OnCloseBtnClick() { Close(); }

    const Template* UIAvatarCellPrefab = nullptr;
    UIBehavior* _uiBehavior = nullptr;
    SceneObject* avatarContent = nullptr;
    DataPlayer* dataPlayer = nullptr;
    int showHeroAvatarId = 0;  // the hero in the preview
};

}  // namespace Orvane
