#pragma once

#include <optional>

#include "data/player/data_player.h"
#include "ui/common/cell.h"

namespace Orvane {

struct RefreshHeroSlotCellEventArgs;

// One of the five battle slots on the battle page: locked, free, or holding a hero's card. Its buttons lead to the
// hero's details and to the hero screen; it never changes the line-up itself.
class UIBattleHeroSlotCell final : public UIOneShowCell {
public:
    void ConfigureCell(int slotId);

private:
    // The saved state, unless one is given.
    void RefreshUI(std::optional<HeroSlotState> state = {});
    void ShowEquipped();
    void ShowFree();
    void ShowLocked();
    void PlayUnlock();
    void RefreshHeroUI();
    void Show(std::string_view widget, bool shown = true);
    void OfferHeroScreen(std::string_view caption);

    void OnHeroDetailBtnClick();
    static void OnSwitchBtnClick();
    void OnSlotBtnClick() { Show("slotOpBg"); }
    void OnRefreshHeroSlotCell(const RefreshHeroSlotCellEventArgs& event);

    int battleHeroSlotId = 0;
    HeroSlotState heroSlotState{};
    const HeroData* heroData = nullptr;
    HeroUpgradeType heroUpgradeType{};
};

}  // namespace Orvane
