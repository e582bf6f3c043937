#pragma once

#include "ui/common/cell.h"

namespace Orvane {

struct CurrentHeroInfo;
struct OnSelectShowAvatarCellEventArgs;
struct PlayerInfoChangeEventArgs;

// One hero in the grid of avatars: grey while locked, and marked when new, previewed or in use.
class UIAvatarCell final : public UIOneShowCell {
public:
    void ConfigureCell(bool isSelect, const CurrentHeroInfo& currentHeroInfo);

private:
    void OnCreate() override;

    void OnAvatarSelectBtnClick();
    void OnSelectAvatarCell(const OnSelectShowAvatarCellEventArgs& event);
    void OnRefreshCell(const PlayerInfoChangeEventArgs&) { RefreshCell(); }
    void RefreshCell();

    SceneObject *tips = nullptr, *isSelectImage = nullptr, *isUseIcon = nullptr;
    Button* avatarSelectBtn = nullptr;
    int heroId_ = 0;
};

}  // namespace Orvane
