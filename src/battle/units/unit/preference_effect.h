#pragma once

namespace Orvane {

// The looks that a unit can take on; see EffectSlots.
enum class EnumPreferenceEffect {
    None,
    Skill_2003,
    Stun,
    Red_buff,
    Yellow_buff,
    Blue_buff,
    Normal_hit,
    Skill_4001,
    Skill_202,
    Recovery
};

inline constexpr int kPreferenceEffectCount = static_cast<int>(EnumPreferenceEffect::Recovery) + 1;

}  // namespace Orvane
