#pragma once

#include <vector>

#include "ui/common/cell.h"

namespace Orvane {

struct CurrentHeroInfo;

// One hero in the grid of avatars: grey while locked, and marked when new, previewed or in use.
class UIAvatarCell final : public UICell {
public:
    void ConfigureCell(bool isSelect, const CurrentHeroInfo& currentHeroInfo);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnAvatarSelectBtnClick();
    void RefreshCell();

    std::vector<Image*> images;
    SceneObject *tips = nullptr, *isSelectImage = nullptr, *isUseIcon = nullptr;
    Button* avatarSelectBtn = nullptr;
    int heroId_ = 0;
};

}  // namespace Orvane
