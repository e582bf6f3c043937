#pragma once

#include "ui/common/cell.h"

namespace Orvane {

// The skill button of one of the player's heroes, with its health, rage and escape bars. The hero's rage adds up here,
// and the skill fires only when the player presses the full button.
class UIBattleHeroCell final : public UICell {
public:
    // The hero enters the battle with half its rage.
    void ConfigureCell(int heroId, int troopId);
    // `angerNum` is rage gained. With no health left the cell turns grey for good.
    void RefreshCell(float bloodRatio, float angerNum, float escapeRatio);
    // Fills the rage, and makes a press complete the tutorial's step.
    void GuideUseSkill();

private:
    void OnCreate() override;
    void UseSkill();
    void SetSkillReady(bool ready);

    Image* heroQualityBg = nullptr;
    Image* heroIcon = nullptr;
    Slider* heroBloodSlider = nullptr;
    Slider* heroAngerSlider = nullptr;
    Image* heroEscapeSlider = nullptr;
    SceneObject* skillOkSkeletonFire = nullptr;
    SceneObject* skillOkSkeletonFrame = nullptr;
    Button* skillBtn = nullptr;
    SceneObject* heroEscapeMask = nullptr;

    float skillAngerValue = 0;  // the rage that the skill needs; 0 when it is no rage skill
    float currentAngerValue = 0;
    int troopId = 0;
};

}  // namespace Orvane
