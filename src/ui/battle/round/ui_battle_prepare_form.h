#pragma once

#include "ui/battle/round/division_panel.h"
#include "ui/common/tab_page.h"

namespace Orvane {

class Button;
class Template;
struct LanguageChangeEventArgs;

// The page of the battle tab: the player's division, the line-up, and the button that pays for a match and starts it.
class UIBattlePrepareForm final : public UITabPage {
public:
    void Read(Fields& fields) override;

private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;

    // Its texts are the same in every language.
    void OnLanguageChange(const LanguageChangeEventArgs&) {}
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

    bool matchStarting_ = false;
};

}  // namespace Orvane
