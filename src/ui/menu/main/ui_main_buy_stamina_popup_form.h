#pragma once

#include "core/ui/ui_form.h"

namespace Orvane {

class DataPlayer;
class Image;
class Label;
class UIBehavior;

// Sells stamina for an ad (or a ticket in its place) and for diamonds, each a few times a calendar day. What is bought
// may go above the stamina limit.
class UIMainBuyStaminaPopupForm final : public UIFormEx {
private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void ResetGetStaminaCountData();
    void RefreshUI();
    void OnAdBtnClick();
    void OnPurechaseBtnClick();

    UIBehavior* _uiBehavior = nullptr;
    Label *adRemainCountText = nullptr, *diamondRemainCountText = nullptr, *currencyNumText = nullptr;
    Image* adIcon = nullptr;
    DataPlayer* dataPlayer = nullptr;
    int adStaminaNum = 0, diamondStaminaNum = 0;
    int currencyNum = 0;  // the price in diamonds
};

}  // namespace Orvane
