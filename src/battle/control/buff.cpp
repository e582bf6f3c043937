/*
 * Defines the buffs an army can hold and what happens when one starts or ends. A table maps each
 * buff id to a factory, and the constructors turn the row's values into a list of stat effects.
 * The add and remove triggers don't apply those effects themselves: they make each unit of the
 * side rebuild its stats, so the side's list of buffs has to be up to date before they run.
 */
#include "battle/control/buff.h"

#include "battle/control/level_control.h"
#include "battle/control/side.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "data/tables/battle_views.h"

namespace Orvane {
namespace {

// Gives every unit of the side its stats anew, along with a `look` for the occasion.
template <class Look>
void RefreshUnits(Side& side, Look look) {
    // The list holds the units of every side, so the others are skipped.
    for (const auto& [id, unit] : side.levelControl.allUnits) {
        if (unit->SideId() != side.SideId) continue;
        look(*unit);
        unit->UpdateBuffEffects();
    }
    // Done once, after the last unit has its new stats.
    side.UpdateSideMoveSpeed();
}

void RefreshIcons(const Side& side) {
    // A side may have no main hero, and then there is no icon to update.
    if (EntityUnitLogicBase* hero = side.MainHero()) hero->UpdateBuffIcon();
}

// Adds the first number of one of the row's value lists to a stat.
template <EnumEffectType stat, int valueList = 0>
struct Raise {
    static BuffEffect From(const Buff& buff) {
        // Both lookups throw when the row has too few values, so a faulty row shows up when the
        // buff is created.
        return {stat, buff.buffValues.at(valueList).at(0), EnumEffectCalculateType::Add};
    }
};

// One Raise for each stat. With value lists {0.2} and {0.5}, Buff202 adds 0.2 to AttackRate and
// 0.5 to RageSpeedRate.
template <class... Raises>
struct StatBuff : Buff {
    explicit StatBuff(const BattleBuffData* buffData) : Buff(buffData) {
        buffTriggerType = BuffTriggerType::Forever;
        // Reads buffValues, which the base constructor has already filled. Without a row they are
        // empty and this throws.
        buffEffectList = {Raises::From(*this)...};
    }
};

using enum EnumEffectType;
using Buff101 = StatBuff<Raise<MaxHealthRate>>;
using Buff102 = StatBuff<Raise<AttackRate>>;
using Buff103 = StatBuff<Raise<DamageReduce>>;
using Buff104 = StatBuff<Raise<DamageIncrease>>;
using Buff105 = StatBuff<Raise<MoveSpeedRate>>;
using Buff106 = StatBuff<Raise<AttackSpeedRate>>;
using Buff201 = StatBuff<Raise<MaxHealthRate, 1>>;
using Buff202 = StatBuff<Raise<AttackRate>, Raise<RageSpeedRate, 1>>;
using Buff203 = StatBuff<Raise<DamageIncrease>, Raise<AttackSpeedRate, 1>>;
using Buff204 = StatBuff<Raise<DamageReduce>, Raise<MoveSpeedRate, 1>>;
using Buff301 = StatBuff<Raise<AttackRate>, Raise<MaxHealthRate, 1>>;

// The army skill: twice the speed, with a trail of dust and no icon.
struct BuffSkill202 : Buff {
    static constexpr float kSeconds = 10;

    explicit BuffSkill202(const BattleBuffData* buffData) : Buff(buffData) {
        // Effects add up instead of multiplying: with a 0.2 speed buff also active, the rate is 1
        // + 0.2 + 1 = 2.2.
        buffEffectList = {{MoveSpeedRate, 1.f, EnumEffectCalculateType::Add}};
        // Replaces any duration taken from the row.
        duration = kSeconds;
        buffSourceType = BuffSourceType::Skill;
        buffEffectType = EnumPreferenceEffect::Skill_202;
    }

    // Does not call the base version, which reads the buff's level from the row and would fail
    // without one.
    void BuffAddTrigger(Side& side) override {
        RefreshUnits(side, [](EntityUnitLogicBase&) {});
    }
    void BuffRemoveTrigger(Side& side) override {
        // Each unit drops the skill's look just before its stats are rebuilt.
        RefreshUnits(side, [](EntityUnitLogicBase& unit) { unit.BeOutSkill202(); });
    }
};

template <class T>
std::unique_ptr<Buff> Make(const BattleBuffData* buffData) {
    return std::make_unique<T>(buffData);
}

}  // namespace

// The row may be null. The value lists are then empty and the duration 0, which suits only a class
// that sets its own, such as BuffSkill202.
Buff::Buff(const BattleBuffData* buffData) : buffBaseData(buffData) {
    if (!buffData) return;
    buffValues = buffData->BuffValue;
    duration = buffData->Duration;
}

const OrderedMap<int, Buff::Factory>& Buff::BuffID2Class() {
    // Built on the first call and shared afterwards. A buff class can be created by id only if it
    // is entered here.
    static const OrderedMap<int, Factory> classes{
        {101, Make<Buff101>}, {102, Make<Buff102>}, {103, Make<Buff103>}, {104, Make<Buff104>},
        {105, Make<Buff105>}, {106, Make<Buff106>}, {201, Make<Buff201>}, {202, Make<Buff202>},
        {203, Make<Buff203>}, {204, Make<Buff204>}, {301, Make<Buff301>}, {kArmySkillBuffId, Make<BuffSkill202>},
    };
    return classes;
}

void Buff::BuffAddTrigger(Side& side) {
    RefreshIcons(side);
    // Needs a row for the level, so a buff that can lack one has to override this method.
    RefreshUnits(side, [this](EntityUnitLogicBase& unit) { unit.ShowGetBuffEffect(buffBaseData->BuffLevel); });
}

void Buff::BuffRemoveTrigger(Side& side) {
    RefreshIcons(side);
    RefreshUnits(side, [](EntityUnitLogicBase&) {});
}

}  // namespace Orvane
