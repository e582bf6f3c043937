#pragma once

#include "data/player/data_player.h"
#include "ui/common/cell.h"

namespace Orvane {

// One hero's card on the hero screen. A tap on an owned hero opens a panel that leads to its details or offers it to
// the battle slots; a locked hero is grey until it has the cards that unlock it.
class UIHeroCell final : public UIOneShowCell {
public:
    // Once for each copy.
    void ConfigureCell(int heroId);
    void RefreshUI();

    // Both look at the cards only.
    bool CheckCellHeroCanUnlock() const { return !isUnlock && HasCards(); }
    bool CheckCellHeroCanUpgrade() const { return isUnlock && HasCards(); }

private:
    void OnCreate() override;

    CurrentHeroInfo& Info() const;
    bool HasCards() const { return Info().num >= upgradeChipNum; }

    void OnHeroTap();
    void OnInfoTap();
    void OnSwitchTap();
    void OnUnlockTap();
    // Points at a button of the panel, which then stays open until that is tapped.
    void LeadToButton(std::string_view buttonName, GuideStep step, const char* dialogue);
    void SetPanelPinned(bool pinned);

    int heroId = 0;
    const HeroData* heroData = nullptr;
    int upgradeChipNum = 0;  // the cards that the next level takes
    HeroUpgradeType heroUpgradeType = HeroUpgradeType::None;
    bool isUnlock = false;

    SceneObject* heroOpBg = nullptr;
    bool switchHidesDialogue_ = false;
};

}  // namespace Orvane
