#pragma once

#include "ui/common/cell.h"

namespace Orvane {

struct RewardItemData;
struct UIRewardItemParam;

// One reward of the result screen: an item or a hero's cards, and how many. It is invisible until it is shown.
class UIRewardItemCell final : public UICell {
public:
    void ConfigureCell(const UIRewardItemParam& param);
    void ShowCell();

private:
    void OnCreate() override;
    void ShowCountedItem();
    void ShowHeroCards(int heroId);

    const RewardItemData* rewardItemData = nullptr;
    Image *rewardIcon = nullptr, *heroIcon = nullptr, *rewardBg = nullptr;
    SceneObject *chipIcon = nullptr, *content = nullptr;
    Label* rewardNumText = nullptr;
};

}  // namespace Orvane
