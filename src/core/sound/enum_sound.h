#pragma once

#include <string_view>

namespace Orvane {

// Every sound with its row id in the Sound table. A hero's or a troop's number is its row id, and so is a skill's.
// clang-format off
#define ORVANE_SOUNDS(X) \
    X(BattleBGM, 2001)              X(PublicBGM, 2002) \
    X(Sound_UI_Buff, 2028)          X(Sound_UI_CountDown, 2029) \
    X(Sound_UI_FreeUnit, 2030)      X(Sound_UI_Settlement, 2031) \
    X(Sound_UI_Start, 2032)         X(Sound_UI_Tap, 2033) \
    X(Sound_UI_Upgrade, 2034)       X(Sound_UI_End, 2035) \
    X(Sound_UI_StarDown, 2037)      X(Sound_UI_StarUp, 2038) \
    X(Sound_UI_Winner, 2039) \
    X(Sound_Hero1_Attack, 2101)     X(Sound_Hero1_Hit, 2102) \
    X(Sound_Hero2_Attack, 2103)     X(Sound_Hero2_Hit, 2104) \
    X(Sound_Hero3_Attack, 2105)     X(Sound_Hero3_Hit, 2106) \
    X(Sound_Hero4_Attack, 2107)     X(Sound_Hero4_Hit, 2108) \
    X(Sound_Hero5_Attack, 2109)     X(Sound_Hero5_Hit, 2110) \
    X(Sound_Troop1_Attack, 2201)    X(Sound_Troop1_Hit, 2202) \
    X(Sound_Troop2_Attack, 2203)    X(Sound_Troop2_Hit, 2204) \
    X(Sound_Troop3_Attack, 2205)    X(Sound_Troop3_Hit, 2206) \
    X(Sound_Troop4_Attack, 2207)    X(Sound_Troop4_Hit, 2208) \
    X(Sound_Troop5_Attack, 2209)    X(Sound_Troop5_Hit, 2210) \
    X(Sound_Monster_Attack, 2301)   X(Sound_Monster_Hit, 2302) \
    X(Sound_Boss_Attack, 2303)      X(Sound_Boss_Hit, 2304) \
    X(Sound_Skill1001_Attack, 2401) X(Sound_Skill1001_Hit, 2402) \
    X(Sound_Skill1003_Attack, 2403) X(Sound_Skill1003_Hit, 2404) \
    X(Sound_Skill2001_Attack, 2405) X(Sound_Skill2001_Hit, 2406) \
    X(Sound_Skill2003_Attack, 2407) X(Sound_Skill2003_Hit, 2408) \
    X(Sound_Skill3001_Attack, 2409) X(Sound_Skill3001_Hit, 2410) \
    X(Sound_Skill3003_Attack, 2411) X(Sound_Skill3003_Hit, 2412) \
    X(Sound_Skill4001_Attack, 2413) X(Sound_Skill4001_Hit, 2414) \
    X(Sound_Skill4003_Attack, 2415) X(Sound_Skill4003_Hit, 2416)
// clang-format on

enum class EnumSound {
    None = 0,
#define ORVANE_SOUND_VALUE(name, id) name = id,
    ORVANE_SOUNDS(ORVANE_SOUND_VALUE)
#undef ORVANE_SOUND_VALUE
};

struct NamedSound {
    std::string_view name;
    EnumSound sound;
};

inline constexpr NamedSound kNamedSounds[] = {
#define ORVANE_SOUND_NAME(name, id) {#name, EnumSound::name},
    ORVANE_SOUNDS(ORVANE_SOUND_NAME)
#undef ORVANE_SOUND_NAME
};

// The sound that a table cell names, letter case significant; None for any other text.
constexpr EnumSound ParseEnumSound(std::string_view name) {
    for (const NamedSound& named : kNamedSounds)
        if (named.name == name) return named.sound;
    return EnumSound::None;
}

}  // namespace Orvane
