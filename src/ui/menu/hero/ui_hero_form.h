#pragma once

#include <vector>

#include "core/enums.h"
#include "ui/common/tab_page.h"

namespace Orvane {

class Button;
class Label;
class Template;
class UIBehavior;
class UIHeroCell;

// The hero tab's page: the five battle slots, the line-up's combat power, the army skill, and the owned and the locked
// heroes. The cells make the changes and announce them; the page follows, and leads the tutorial from step to step.
class UIHeroForm final : public UITabPage {
public:
    void OnSwtichSkillBtnClick();

    void Read(Fields& fields) override;

private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, const Parcel& userData) override;
    void SubscribeToChanges();

    void RefreshSlotRows();
    void RefreshHeroLists();
    void FillHeroList(SceneObject& list, const std::vector<int>& heroIds);
    void RefreshArmySkill();

    void CheckCombatPower();
    void ShowChangeNumber(int change);
    void ResetChangeNumber();

    void OnGuideStepFinished(GuideStep step);
    // Points at the list's first cell that passes the test, if any is given. With none, the tutorial lets go.
    void LeadToCell(SceneObject& list, bool (UIHeroCell::*test)() const, GuideStep step, const char* dialogue);
    void KeepPointedCellInView();

    const Template* HeroCellPrefab = nullptr;
    const Template* BattleHeroSlotCellPrefab = nullptr;
    Ref<Button> switchSkillBtn;
    const UIBehavior* widgets_ = nullptr;
    SceneObject *unlockHeroList = nullptr, *lockHeroList = nullptr;
    Label* combatPowerChangeNumText = nullptr;
    int showCombatPower = 0;
};

}  // namespace Orvane
