#pragma once

#include <optional>
#include <vector>

#include "battle/control/camera_control.h"
#include "battle/control/level_control.h"
#include "battle/units/unit/entity_monster_logic_base.h"
#include "data/tables/battle_views.h"
#include "support/drive_test.h"

namespace Orvane::Test {

// Stands where the HUD would, and keeps what the battle tells it.
struct HudRecord final : BattleHud, Referable {
    void AddBuff(int buffId) override { buffs.push_back(buffId); }
    void AddOffScreenTips(int, Vector2, PositionType, int) override {}
    void UpdateOffScreenTips(int, Vector2, PositionType, int, int) override {}
    void RemoveOffScreenTips(int id, PositionType) override { removedMarkers.push_back(id); }
    void RefreshHero(int, float, float angerNum, float) override { rage += angerNum; }
    void UpdateLeaveDrugArrow(bool isInDrug, Vector2) override { inPoison = isInDrug; }
    void ShowBattleResult() override { ++banners; }
    void OpenSettlementForm(BattleType) override { ++settlements; }
    void GuideShowArmsSkill() override {}
    void GuideShowHeroSkill() override {}

    std::vector<int> buffs, removedMarkers;
    float rage = 0;
    bool inPoison = false;
    int banners = 0, settlements = 0;
};

// The real game in its level scene with its forms out of sight, for staging small fights on an empty map.
class BattleTest : public DriveTest {
protected:
    struct Army {
        Vector2 at;
        std::vector<int> heroes{1};  // rows of the hero table, the main one first
        int soldiers = 2;            // for each hero; at least the two that every hero starts with
        int level = 1;
    };

    static constexpr int kRobot = 2 * kSideIdStep, kSecondRobot = 3 * kSideIdStep;

    BattleTest();
    // Ends the game and takes another as far.
    void Restart();

    // The first is the player's. When this returns they have all arrived, and no robot steers.
    void Stage(const std::vector<Army>& armies);
    static Participants ParticipantsFor(const std::vector<Army>& armies);
    EntityMonsterLogicBase& AddMonster(int neutsId, Vector2 at);

    Side& SideOf(int sideId) const { return *level->dicSides.At(sideId); }
    Camp& CampOf(int sideId, int hero = 1) const { return *SideOf(sideId).Camps.At(CampIdOf(sideId, hero)); }
    EntityUnitLogicBase& Hero(int sideId, int hero = 1) const { return *level->dicHeroes.At(CampIdOf(sideId, hero)); }
    EntityUnitLogicBase& Soldier(int sideId, int hero = 1) const { return *CampOf(sideId, hero).Units.begin()->second; }
    // Moves a whole army so that its centre is there.
    void Place(int sideId, Vector2 centre) const;

    // A hit that takes exactly this much health.
    static DamageContext Blow(float damage, int fromSide = kNoId);
    static void Kill(EntityUnitLogicBase& unit, int bySide = kNoId) { unit.ReceiveDamage(Blow(1e9f, bySide)); }
    // Runs frames until the condition holds; false when it has not within that many seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    LevelControl* level = nullptr;
    HudRecord hud;
    // The first map without its monsters and free soldiers. Change it before Stage.
    std::optional<MapData> map;

private:
    void EnterLevel();
};

}  // namespace Orvane::Test
