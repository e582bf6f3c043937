/*
 * Works out how much health one hit costs. SetSourceInfo stores the attacker's numbers and
 * SetTargetInfo the target's, and CalculateDamage combines them, so both must have run first; a
 * hit tagged ByDrug needs the target's half alone.
 */
#include "battle/units/unit/damage_context.h"

#include "battle/control/balance.h"
#include "battle/control/battling_unit.h"
#include "platform/base/log.h"

namespace Orvane {

void DamageContext::SetSourceInfo(const BattlingUnit& attacker, const BIorF& rate, int side) {
    sourceAtk = BIorF(attacker.AttackBase) * attacker.AttackRate;
    damageRate = rate;
    damageIncrease = attacker.DamageIncrease;
    SourceSide = side;
}

void DamageContext::SetTargetInfo(const BattlingUnit& target, const BIorF& currentHealth) {
    targetDef = target.DefenceBase;
    targetDamageReduce = target.DamageReduce;
    targetCurrentHealth = currentHealth;
    targetMaxHealth = target.MaxHealthBase;
}

BIorF DamageContext::CalculateDamage() const {
    // Tested first, so this tag wins if a hit also carries BySkill. Attack, defence, rates and
    // reduction play no part in it.
    if (HasTag(DamageTag::ByDrug)) return targetMaxHealth * Balance::Number("battle_shrink_damage");

    const bool bySkill = HasTag(DamageTag::BySkill);
    // Some of every attack gets through the best defence.
    const BIorF base =
        bySkill ? sourceAtk : BIorF::Max(sourceAtk - targetDef, sourceAtk * Balance::Number("battle_damage_Kd"));
    // Increase and reduction are added up before they multiply. A base of 60, a rate of 1.5, an
    // increase of 0.2 and a reduction of 0.5 give 60 * 1.5 * 0.7 = 63. A reduction above 1 plus
    // the increase turns the result negative.
    BIorF damage = base * damageRate * (BIorF(1) + damageIncrease - targetDamageReduce);
    if (bySkill) {
        LogValues();
        Log::Debug("Log Skill Damage:{0}", damage.f);
    }
    return damage;
}

void DamageContext::LogValues() const {
    Log::Debug(
        "Log DamageContext.\n sourceATK:{0},\n damageRate:{1},\n damageIncrease:{2},\n targetDef:{3},\n "
        "targetDamageReduce:{4},\n",
        sourceAtk.f, damageRate.f, damageIncrease.f, targetDef.f, targetDamageReduce.f);
}

}  // namespace Orvane
