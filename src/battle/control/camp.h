#pragma once

#include <cstdint>
#include <vector>

#include "core/util/biorf.h"
#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"

namespace Orvane {

class EntityUnitLogicBase;
class Side;
struct CurrentBattleHeroInfo;

// One hero's share of an army: the hero and its soldiers. It lasts until both are gone.
class Camp final : public Referable {
public:
    Camp(Side& side, int id, int heroDataId, int troopDataId, int number);

    // Null before it has arrived and after it has fallen.
    EntityUnitLogicBase* Hero() const;
    // What the hero brought into the battle, and its soldiers are made from.
    const CurrentBattleHeroInfo& HeroInfo() const;
    // The soldiers it has ever gained, and those on their way.
    int PromisedUnitCount() const { return UnitCount + PreAddUnitCount; }

    // A recruit.
    void AddNewUnit(EntityUnitLogicBase& unit);
    // A soldier that the auto-heal has brought back.
    void RecoverUnit(EntityUnitLogicBase& unit);
    void RemoveUnit(int unitId);
    // A soldier reports every change of its health.
    void NoteHealth(int unitNumber, float health) {
        soldierHealth_[unitNumber] = health;
        ++healthChanges_;
    }
    // Heals the hurt; when there are none, brings back some of the fallen soldiers.
    void AutoHeal();

    // `soldierWeight` is how much a soldier's health counts in its army's total: SoldierWeight().
    BIorF GetAllCampMaxHealth(float soldierWeight) const;
    BIorF GetAllCampCurrentHealth(float soldierWeight) const;
    static float SoldierWeight();

    const int SideId, CampId, CampHeroDataId, CampTroopDataId;
    int CampNumber;  // its place in the side's formation; 0 is the main camp's
    bool IsHeroAlive = false;
    int PreAddUnitCount = 0;
    int UnitCount = 0;                            // never decreases
    OrderedMap<int, EntityUnitLogicBase*> Units;  // by entity id; each one's `unitNumber` is its place here
    float healRate = 1;                           // the share of UnitCount that the auto-heal restores

private:
    // A total and what it was last added up from. An army's totals are asked for at every hit on any of its soldiers,
    // and most of its camps have not changed since the last: the same inputs give the same sum without adding again.
    struct KeptTotal {
        bool Holds(const BIorF& hero, float weight, std::uint64_t rest) const;
        const BIorF& Keep(const BIorF& hero, float weight, std::uint64_t rest, BIorF total);

        bool known = false;
        BIorF hero;
        float weight = 0;
        std::uint64_t rest = 0;  // what else the total depends on: the soldiers, or the changes of their health
        BIorF total;
    };

    Side& side_;
    std::vector<float> soldierHealth_;  // side by side, since every hit on one has them all added up
    std::uint64_t healthChanges_ = 0;   // of soldierHealth_
    mutable KeptTotal maxTotal_, currentTotal_;
};

}  // namespace Orvane
