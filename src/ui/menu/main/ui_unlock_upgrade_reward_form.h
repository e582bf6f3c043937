#pragma once

#include "core/ui/form_params.h"
#include "core/ui/ui_form.h"

namespace Orvane {

// The popup that hands over the coins for unlocking upgrades. Nothing in the game opens it yet.
class UIUnlockUIBattleUpgradeRewardForm final : public UIFormEx {
public:
    void RefreshLocalization();
    void OnClaimBtnClick();
    // Sends `flyItemCount` icons flying, which together stand for `deltaItemCount` coins.
    void PlayFlyCoinAnim(int deltaItemCount, int flyItemCount, UIItemsFlyParam::ItemType itemType);

private:
    void OnOpen(const Parcel& userData) override;
};

}  // namespace Orvane
