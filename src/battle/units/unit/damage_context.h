#pragma once

#include "battle/units/unit/preference_effect.h"
#include "core/util/biorf.h"

namespace Orvane {

struct BattlingUnit;

enum class DamageTag { BySkill = 1, ByDrug = 2 };

// One hit. The attacker fills in its half, and each unit that receives the hit fills in the other on a copy.
struct DamageContext {
    void SetSourceInfo(const BattlingUnit& attacker, const BIorF& rate, int side);
    void SetTargetInfo(const BattlingUnit& target, const BIorF& currentHealth);
    void AddTag(DamageTag tag) { damageTags |= Bit(tag); }
    bool HasTag(DamageTag tag) const { return damageTags & Bit(tag); }
    // A look that the target takes on if it survives.
    void AddEffect(EnumPreferenceEffect effect) { damageEffects |= Bit(effect); }
    bool HasEffect(EnumPreferenceEffect effect) const { return damageEffects & Bit(effect); }

    // Poison takes a share of the target's health, and skills ignore its defence. May be negative.
    BIorF CalculateDamage() const;
    void LogValues() const;

    BIorF sourceAtk, damageRate, damageIncrease;
    BIorF targetDef, targetDamageReduce, targetCurrentHealth, targetMaxHealth;
    int SourceSide = 0;  // kNoId for the poison

private:
    template <class Enum>
    static unsigned Bit(Enum value) {
        return 1u << static_cast<int>(value);
    }

    unsigned damageTags = 0, damageEffects = 0;
};

}  // namespace Orvane
