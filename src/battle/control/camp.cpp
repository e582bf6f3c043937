/*
 * Keeps the numbers, health and healing of one hero's soldiers. A soldier's `unitNumber` is its
 * index in `soldierHealth_` and its place in `Units`, so joining and falling change both together.
 * Changes of soldier health raise a counter, by which the current total knows whether its last sum
 * still holds; the greatest total goes by the number of soldiers gained instead.
 */
#include "battle/control/camp.h"

#include <bit>
#include <cmath>

#include "battle/control/balance.h"
#include "battle/control/level_control.h"
#include "battle/control/side.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "data/managers/data_hero.h"

namespace Orvane {

Camp::Camp(Side& side, int id, int heroDataId, int troopDataId, int number)
    : SideId(side.SideId),
      CampId(id),
      CampHeroDataId(heroDataId),
      CampTroopDataId(troopDataId),
      CampNumber(number),
      side_(side) {}

EntityUnitLogicBase* Camp::Hero() const { return side_.levelControl.dicHeroes.ValueOr(CampId); }

const CurrentBattleHeroInfo& Camp::HeroInfo() const {
    return side_.levelControl.battleBaseDataDic.At(SideId)->currentBattleHeroInfoDic.At(CampId);
}

void Camp::AddNewUnit(EntityUnitLogicBase& unit) {
    const auto gained = static_cast<float>(UnitCount), fallen = static_cast<float>(UnitCount - Units.Size());
    // Raises the share so that the recruit counts as living and the number of fallen left unhealed
    // stays the same. With 4 gained, 1 fallen and a rate of 0.75, it becomes 0.75 + 1 / (4 * 5) =
    // 0.8, which is 4 of 5. It needs the counts from before the recruit, so it comes first.
    healRate = UnitCount == 0 ? 1 : Clamp01(healRate + fallen / (gained * (gained + 1)));
    RecoverUnit(unit);
    ++UnitCount;
    // The recruit moves from the promised to the gained, which leaves PromisedUnitCount as it was;
    // one that was not announced stops at 0.
    PreAddUnitCount = std::max(PreAddUnitCount - 1, 0);
}

void Camp::RecoverUnit(EntityUnitLogicBase& unit) {
    unit.JoinCamp(*this);
    // The size before insertion is the index that the new soldier gets in both containers.
    unit.SetUnitNumber(Units.Size());
    Units.Set(unit.Id(), &unit);
    soldierHealth_.push_back(unit.GetCurrentHealth().f);
    ++healthChanges_;
    side_.victims.Invalidate();
}

void Camp::RemoveUnit(int unitId) {
    const EntityUnitLogicBase* fallen = Units.ValueOr(unitId);
    if (!fallen) return;
    // Must use the old number, before the loop below closes the gap: when number 1 of 0, 1 and 2
    // falls, 2 becomes 1.
    soldierHealth_.erase(soldierHealth_.begin() + fallen->unitNumber);
    ++healthChanges_;
    Units.Remove(unitId);
    int number = 0;
    for (const auto& [id, unit] : Units) unit->SetUnitNumber(number++);
    healRate = Clamp01(healRate - 1.f / static_cast<float>(UnitCount));
    side_.victims.Invalidate();
}

void Camp::AutoHeal() {
    const float ratio = Balance::Number("battle_recover_ratio");
    bool anyoneHurt = false;
    const auto heal = [&](EntityUnitLogicBase* unit) {
        if (!unit || unit->GetCurrentHealthRate() >= 1) return;
        anyoneHurt = true;
        unit->HealSelf(ratio);
    };
    heal(Hero());
    for (const auto& [id, unit] : Units) heal(unit);
    if (anyoneHurt || !IsHeroAlive) return;

    healRate = Clamp01(healRate + ratio);
    // With 8 gained, 6 living, a rate of 0.75 and a ratio of 0.125, the rate becomes 0.875 and one
    // soldier returns. Fractions are cut off, so a small ratio may need several calls. The loop
    // counts down a fixed number because a soldier joins `Units` only after its entity has
    // arrived.
    for (int missing = static_cast<int>(healRate * static_cast<float>(UnitCount)) - Units.Size(); missing > 0;
         --missing)
        side_.levelControl.RecoverSoldier(SideId, CampId, CampHeroDataId, CampTroopDataId, HeroInfo());
}

float Camp::SoldierWeight() { return Balance::Number("battle_hp_k_troops"); }

BIorF Camp::GetAllCampMaxHealth(float soldierWeight) const {
    const DataHero& heroes = *side_.levelControl.dataHero;
    const EntityUnitLogicBase* hero = IsHeroAlive ? Hero() : nullptr;
    const BIorF heroHealth = hero ? hero->maxHealth : BIorF(heroes.GetHeroData(CampHeroDataId)->Hp);
    const auto soldiers = static_cast<std::uint64_t>(UnitCount);
    if (maxTotal_.Holds(heroHealth, soldierWeight, soldiers)) return maxTotal_.total;
    // Counts the soldiers ever gained, so losses do not lower it. A hero with 100 health, a
    // heritage of 0.5, 4 soldiers and a weight of 0.25 give 100 + 0.5 * 100 * 4 * 0.25 = 150.
    return maxTotal_.Keep(
        heroHealth, soldierWeight, soldiers,
        heroHealth + heroes.GetTroopData(CampTroopDataId)->HpHeritage * heroHealth * BIorF(UnitCount) * soldierWeight);
}

BIorF Camp::GetAllCampCurrentHealth(float soldierWeight) const {
    const BIorF heroHealth = Hero() ? Hero()->GetCurrentHealth() : BIorF();
    if (currentTotal_.Holds(heroHealth, soldierWeight, healthChanges_)) return currentTotal_.total;
    // The type of the starting value picks the arithmetic: float first, and BIorF only if that
    // result is not finite.
    const auto addUp = [&](auto total) {
        const decltype(total) weight = soldierWeight;
        for (float health : soldierHealth_) total += weight * health;
        return total;
    };
    // As long as it is finite, the plain sum is the same number.
    const float plain = addUp(heroHealth.f);
    return currentTotal_.Keep(heroHealth, soldierWeight, healthChanges_,
                              std::isfinite(plain) ? plain : addUp(heroHealth));
}

// Alike to the bit: a sum of the same floats in the same order is the same float, and -0 and +0 may not give one.
bool Camp::KeptTotal::Holds(const BIorF& heroNow, float weightNow, std::uint64_t restNow) const {
    return known && std::bit_cast<std::uint32_t>(heroNow.f) == std::bit_cast<std::uint32_t>(hero.f) &&
           heroNow.bi == hero.bi && std::bit_cast<std::uint32_t>(weightNow) == std::bit_cast<std::uint32_t>(weight) &&
           restNow == rest;
}

const BIorF& Camp::KeptTotal::Keep(const BIorF& heroNow, float weightNow, std::uint64_t restNow, BIorF totalNow) {
    known = true;
    hero = heroNow;
    weight = weightNow;
    rest = restNow;
    total = std::move(totalNow);
    return total;
}

}  // namespace Orvane
