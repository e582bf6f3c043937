#pragma once

#include <string>

#include "core/enums.h"
#include "platform/base/math.h"

// What the battle needs of the forms above it.
namespace Orvane {

// The kinds of off-screen marker.
enum class PositionType { Player = 1, Chest = 2, Boss = 3, Guide = 4 };

// As a marker's health or its limit: leave it as it is.
inline constexpr int kHealthUnchanged = -1;

// The heads-up display of one battle. Positions are on the map.
class BattleHud {
public:
    virtual void AddBuff(int buffId) = 0;
    // An army's marker has the id of its side, a boss's that of its entity.
    virtual void AddOffScreenTips(int id, Vector2 worldPos, PositionType positionType, int bloodLimit) = 0;
    virtual void UpdateOffScreenTips(int id, Vector2 worldPos, PositionType positionType, int blood,
                                     int bloodLimit) = 0;
    // An army's marker going lowers the count of survivors, which becomes the player's finishing place.
    virtual void RemoveOffScreenTips(int id, PositionType positionType) = 0;
    virtual void RefreshHero(int troopId, float bloodRatio, float angerNum, float escapeRatio) = 0;
    virtual void UpdateLeaveDrugArrow(bool isInDrug, Vector2 centerPos) = 0;
    // The settlement begins.
    virtual void ShowBattleResult() = 0;
    virtual void OpenSettlementForm(BattleType battleType) = 0;
    virtual void GuideShowArmsSkill() = 0;
    virtual void GuideShowHeroSkill() = 0;

protected:
    ~BattleHud() = default;
};

// The tutorial's speech bubble and steering hint.
class GuideDialogue {
public:
    virtual void ShowDialogue(const std::string& diaText, Vector2 targetPosV2) = 0;
    virtual void HideDialogue() = 0;
    virtual void ShowTurnSkeleton() = 0;
    virtual void HideTurnSkeleton() = 0;

protected:
    ~GuideDialogue() = default;
};

}  // namespace Orvane
