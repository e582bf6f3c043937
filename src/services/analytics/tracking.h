#pragma once

#include <string_view>

#include "services/scene_singleton.h"

// The places of outside services that the game is not connected to.
namespace Orvane {

// Notes in the preferences that the game has been started. Its event hooks lead nowhere.
class Tracking final : public SceneSingleton<Tracking> {
public:
    using Text = std::string_view;

    bool first = false;  // this is the first start

    void GameEvent(Text /*step*/) {}
    void Grade(Text /*step*/, Text /*score*/) {}
    void GuideEvent(Text /*action*/, Text /*step*/) {}
    void Fight(Text /*action*/, Text /*fightNum*/) {}
    void BattleArrive(Text /*episode*/, Text /*level*/) {}
    void DungeonArrive(Text /*dungeonTier*/, Text /*level*/) {}
    void BossArrive(Text /*bossTier*/, Text /*level*/) {}
    void UIEvent(Text /*UIActionName*/) {}
    void UpgradeEvent(Text /*upgradeId*/, Text /*level*/) {}
    void CardSummonEvent(Text /*action*/) {}
    void UnlockCardSlot(Text /*slotNum*/) {}
    void AdEvent(Text /*action*/) {}
    void SkipTicketEvent(Text /*action*/) {}
    void PayEvent(Text /*action*/, Text /*value*/) {}

private:
    void OnStart() override;
};

class GameServicesManager final : public SceneSingleton<GameServicesManager> {};
class CrashReportManager final : public SceneSingleton<CrashReportManager> {};

}  // namespace Orvane
