#pragma once

#include <memory>
#include <vector>

#include "battle/control/battling_unit.h"
#include "battle/units/unit/preference_effect.h"

namespace Orvane {

class Side;
struct BattleBuffData;

enum class BuffSourceType { Monster = 1, Skill = 2 };
enum class BuffTriggerType { None = 0, Forever = 1, Attack = 2, Interval = 3 };

struct BuffEffect {
    EnumEffectType type;
    BIorF value;
    EnumEffectCalculateType calculateType;
};

// A timed bonus for every unit of one army, from a killed monster or the army skill. There is a class for each id.
class Buff {
public:
    using Factory = std::unique_ptr<Buff> (*)(const BattleBuffData* buffData);

    explicit Buff(const BattleBuffData* buffData);
    virtual ~Buff() = default;

    static const OrderedMap<int, Factory>& BuffID2Class();

    // For buffs that act on attacks or at intervals; none does yet.
    virtual void BuffTrigger(Side& /*side*/) {}
    virtual void CheckTrigger() {}
    // After it has joined, or left, the side's list.
    virtual void BuffAddTrigger(Side& side);
    virtual void BuffRemoveTrigger(Side& side);

    const BattleBuffData* buffBaseData;
    BuffSourceType buffSourceType = BuffSourceType::Monster;
    BuffTriggerType buffTriggerType = BuffTriggerType::None;
    std::vector<std::vector<float>> buffValues;
    float duration = 0;  // seconds left
    std::vector<BuffEffect> buffEffectList;
    // A look that the side's units have while it lasts.
    EnumPreferenceEffect buffEffectType = EnumPreferenceEffect::None;
};

}  // namespace Orvane
