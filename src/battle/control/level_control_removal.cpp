// Taking the fallen off the map, and the end rules that follow.
#include "battle/control/balance.h"
#include "battle/control/camera_control.h"
#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "core/entity/entity_loader.h"

namespace Orvane {
namespace {

// Removes heroes, soldiers, monsters and whole sides, keeping the dictionaries in step with the
// entities on the map. A fallen hero leads either to closing ranks, while its side has another
// hero, or to the loss of the whole army, which can end the battle. A camp outlives its hero for
// as long as it has soldiers. Entities are hidden through the loader, and sides are owned by
// dicSides, so values needed later are read before a side is removed.
bool HasLiveHero(const Side& side) {
    for (const auto& [campId, camp] : side.Camps)
        if (camp->Hero()) return true;
    return false;
}

}  // namespace

void LevelControl::RemoveHero(int sideId, int campId, int entityId) {
    // Fetched before the entry goes, because RemoveArmy needs the hero's position for the reward.
    // If the side or the hero is not found, only the marker and the entity are dealt with.
    const EntityUnitLogicBase* hero = dicHeroes.ValueOr(campId);
    dicHeroes.Remove(campId);
    HideDeathHero(campId);
    Side* side = FindSide(sideId);
    if (Camp* camp = side && hero ? side->FindCamp(campId) : nullptr) {
        // From here FindMinNumCamp passes the camp over, and RemoveUnit may drop it once its last
        // soldier is gone.
        camp->IsHeroAlive = false;
        if (HasLiveHero(*side))
            CloseRanks(*side, *camp);
        else
            RemoveArmy(*side, hero->Position());
    }
    HideUnit(entityId);
}

// After the fall of a hero that was not its side's last.
void LevelControl::CloseRanks(Side& side, const Camp& leaderless) {
    // Copied because removing the camp can destroy the object that leaderless refers to.
    const int campId = leaderless.CampId;
    if (leaderless.Units.IsEmpty()) side.Camps.Remove(campId);
    if (campId == side.MainCampId) {
        // Must come before MainHero() is asked for, so that the camera follows the new main hero
        // and not the fallen one.
        side.ChangeMainCamp();
        if (!side.IsAI) cameraControl->SetTarget(side.MainHero()->Object());
    }
    side.ResetCampNumber();
}

void LevelControl::RemoveArmy(Side& side, Vector2 lastStand) {
    // Both values are copied because RemoveSide destroys the side, and they are still needed after
    // it.
    const int sideId = side.SideId;
    const bool isPlayer = !side.IsAI;
    for (const auto& [campId, camp] : side.Camps)
        for (const auto& [id, unit] : camp->Units) HideUnit(id);
    // Only a fallen AI side leaves a reward. The cast drops the fraction: a ratio of 0.5 and 7
    // units give 3. UnitCount has to be read before the side goes.
    if (!isPlayer)
        CreateRewardFreeUnit(
            static_cast<int>(Balance::Number("battle_die_troop_ratio") * static_cast<float>(side.UnitCount)),
            lastStand);
    RemoveSide(side);
    if (!isPlayer) RemoveOffScreenTips(sideId, PositionType::Player);

    constexpr int kMonstersAndOneArmy = 2;
    // Checked after the removal, with the monsters' side counted in dicSides. Three armies make 4
    // entries; the second AI army to fall leaves 2 and ends the battle, except in the tutorial.
    // The player's fall ends it at once.
    if (isPlayer || (dicSides.Size() == kMonstersAndOneArmy && !IsTutorial()))
        ChangeBattleState(BattleState::Settlement);
}

void LevelControl::RemoveSide(Side& side) {
    const int sideId = side.SideId;
    side.DestroyFsm();
    dicSidesAutoHealCountdown.Remove(sideId);
    dicSideInput.Remove(sideId);
    dicSideTarget.Remove(sideId);
    // Comes last, since it destroys the object that side refers to.
    dicSides.Remove(sideId);
}

void LevelControl::RemoveUnit(int sideId, int heroId, int unitId) {
    Side* side = FindSide(sideId);
    if (Camp* camp = side ? side->FindCamp(heroId) : nullptr) {
        camp->RemoveUnit(unitId);
        // An empty camp stays while its hero lives. Without a hero, the last soldier's fall takes
        // away the camp and the hero's marker.
        if (!camp->IsHeroAlive && camp->Units.IsEmpty()) {
            side->Camps.Remove(heroId);
            side->ResetCampNumber();
            HideDeathHero(heroId);
        }
    }
    HideUnit(unitId);
}

void LevelControl::RemoveMonster(int monsterId) {
    dicMonsters.Remove(monsterId);
    HideUnit(monsterId);
}

void LevelControl::HideUnit(int entityId) {
    allUnits.Remove(entityId);
    HideEntity(entityId);
}

void LevelControl::HideDeathHero(int campId) {
    // Find gives a pointer into the dictionary, so the marker's id is used before the entry is
    // removed.
    if (const int* marker = dicDeathHeroes.Find(campId)) HideEntity(*marker);
    dicDeathHeroes.Remove(campId);
}

void LevelControl::HideEntity(int entityId) { entityLoader->HideEntity(entityId); }

// Leaves nothing of the battle on the map, on its way there, or in the books.
void LevelControl::EndBattle() {
    // CreateArmy's sequences and ShowWithSkeleton's loads are given battle_, so it is renewed
    // before the map is cleared.
    battle_.RenewRefs();
    entityLoader->HideAllEntity();
    for (const auto& [id, side] : dicSides) RemoveSide(*side);
    dicHeroes.Clear();
    dicDeathHeroes.Clear();
    allUnits.Clear();
    dicMonsters.Clear();
    dicFreeUnits.Clear();
    pileReach.Clear();
    heroLoadFlag.Clear();
    rageSkillsFired.Clear();
    sideFsmStarted = false;
    CurrentGuideCircleId = 0;
}

}  // namespace Orvane
