#pragma once

#include <vector>

#include "core/ui/ui_form.h"
#include "data/player/data_player.h"
#include "ui/common/hero_display.h"

namespace Orvane {

class Animator;
class Template;

// One hero of a list at a time, with its attributes, its skills and the price of its next level, which is bought here.
// Opened with a UIHeroDetailParam. Its buttons do nothing until it has popped in.
class UIHeroDetailPopupForm final : public UIFormEx {
public:
    void OnCloseBtnClick();

    void Read(Fields& fields) override;

private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnClose(bool isShutdown, const Parcel& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnPoppedIn();

    void TurnPage(int steps);
    void RefreshUI();
    void RefreshHero();
    void RefreshAttributes();
    void RefreshSkills();
    void RefreshCost();

    void OnUpgradeTap();
    void Upgrade();
    void CountTutorialUpgrade();
    bool CanUpgrade() const { return isUnlock && upgradeType == HeroUpgradeType::CanUpgrade; }
    CurrentHeroInfo& Info() const;

    const Template* heroAttributeCellPrefab = nullptr;
    const Template* heroSkillCellPrefab = nullptr;
    Ref<Animator> popIn;
    const UIBehavior* widgets_ = nullptr;
    HeroDisplay figures_;
    bool isCompletePopAnim = true;

    std::vector<int> heroIdList;
    int currentHeroIndex = 0, currentHeroId = 0;
    const HeroData* heroData = nullptr;
    bool isUnlock = false;
    HeroUpgradeType upgradeType = HeroUpgradeType::None;
    int currentHeroUpgradeChipNum = 0, currentHeroUpgradeCoinNum = 0;
};

}  // namespace Orvane
