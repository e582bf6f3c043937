#pragma once

#include <vector>

#include "core/ui/form_params.h"
#include "core/ui/ui_form.h"
#include "ui/battle/round/division_panel.h"

namespace Orvane {

class Button;
class SkeletonGraphic;
class Template;
class UIBehavior;

// The result of a battle, opened with a UISettlementParam. The rewards, the stars and the division are in the saved
// record by the time it has opened; what follows only shows them: the stars, a change of division, the reward cards,
// and last the confirm button.
class UISettlementForm final : public UIFormEx {
public:
    static constexpr int kAdCoins = 500;

    const Template* rewardCellPrefab = nullptr;
    // From -2 to 2, the stars that every battle gives, whatever the finishing place.
    int starNum = 99;

    void Read(Fields& fields) override;

private:
    static constexpr float delayedTimer = 0.3f;  // between reward cards, and between stars that go out
    static constexpr float allTime = 0.8f;       // of each step of a division change

    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnClose(bool isShutdown, const Parcel& userData) override;

    void ShowCurrentDivisionInfo();
    void RefreshRank();
    void CalculatingBattleRewards();
    void RefreshRewardItemList();
    void FitRewardListBg(float screenFactor);
    int CalculateStarChangeNum() const;
    void UpdatePlayerData(int stars);
    const DivisionData& CurrentDivision() const;
    void OnCloseBtnClick();
    void OnAdRewardBtnClick();
    void PayAdReward();
    void Leave();

    // The chain of animations, in ui_settlement_form_animation.cpp.
    void RefreshStarShowItem();
    void ShowAddStarAni(int from, int to, bool isDivisionChange);
    void ShowSubStarAni(int from, int to, bool isDivisionChange);
    void AnimateStars(const std::vector<int>& places, bool lit, float interval, bool isDivisionChange);
    void ChangeDivisionToIcon(bool isAddStar);
    void ShowDivisionChangeAni(bool isAddStar);
    void PulseGrade();
    void DropOldGrade();
    void ChangeDivisionToStar(bool isAddStar);
    void ShowRewardItemList();
    void StopAnimations();

    UISettlementParam uISettlementParam;
    std::vector<Pooled<UIRewardItemParam>> rewardItemList;
    const DivisionData* divisionData = nullptr;  // the one that the battle was fought in
    int firstDivisionId = 0, lastDivisionId = 0;

    const UIBehavior* widgets_ = nullptr;
    DivisionPanel division_;
    SceneObject* rewardList = nullptr;
    SkeletonGraphic* promotionBurst_ = nullptr;
    Button* confirmBtn = nullptr;
    const Template* gradeTemplate_ = nullptr;
    Ref<SceneObject> oldGrade_;
};

}  // namespace Orvane
