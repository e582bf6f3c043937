#pragma once

#include "data/player/user_data.h"
#include "ui/common/cell.h"
#include "ui/common/hero_display.h"

namespace Orvane {

struct RefreshHeroSlotCellEventArgs;
struct SwitchHeroEventArgs;

// One battle slot on the hero screen: locked, free, or with a hero and its troop. When a hero's card offers that hero,
// a tap on the slot moves, swaps or equips it.
class UIHeroSlotCell final : public UIOneShowCell {
public:
    // Slot 0 is the main hero's.
    void ConfigureCell(int slotId);

private:
    void OnCreate() override;
    void OnDisable() override;

    CurrentHeroSlotInfo& Slot() const;
    void RefreshCell(HeroSlotState state);
    void ShowEquipped();
    void ShowFree();
    void ShowLocked();
    void ShowLevel();
    void ShowFigures();

    void OnSwitchHero(const SwitchHeroEventArgs& event);
    void OnRefresh(const RefreshHeroSlotCellEventArgs& event);
    void OnSwitchTap();
    // Puts the offered hero here, if the rules allow it, and gives the slot that it stood in, or -1.
    int TakeOfferedHero();

    int HeroSlotId = 0;
    HeroSlotState heroSlotState{};       // as drawn: a slot that is opening is free
    const HeroData* heroData = nullptr;  // the last hero drawn
    int toSwitchHeroId = kNoHero;
    HeroDisplay figures_;
};

}  // namespace Orvane
