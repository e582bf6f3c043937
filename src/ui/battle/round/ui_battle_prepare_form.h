#pragma once

#include "core/ui/ui_form.h"
#include "ui/battle/round/division_panel.h"

namespace Orvane {

class Button;
class Template;

// The page of the battle tab: the player's division, the line-up, and the button that pays for a match and starts it.
// It stays until the page that replaces it has opened, so that the screen is never bare.
class UIBattlePrepareForm final : public UIFormEx {
public:
    void Read(Fields& fields) override;

private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void SubscribeToMenu();
    void RefreshUI();
    void RefreshDivision();
    void RefreshHeroSlot();
    void RefreshButtonText();
    bool CanPay() const;
    void OnBattleBtnClick();
    void StartMatch();

    const Template* battleHeroSlotCellPrefab = nullptr;
    const DivisionData* divisionData = nullptr;
    DivisionPanel division_;
    SceneObject* heroSlotList = nullptr;
    Label *combatPowerText = nullptr, *battleStaminaNumText = nullptr;
    Button* battleBtn = nullptr;

    bool logicClose_ = false;  // the menu has left this tab, or a match is starting
    bool eventClose_ = false;  // the next page is open
    bool matchStarting_ = false;
};

}  // namespace Orvane
