#pragma once

#include <string_view>

#include "platform/base/enum_names.h"

namespace Orvane {

// The rows of the Sound table. In a name, the number of a hero, a troop or a skill is its row id.
// clang-format off
ORVANE_ENUM(EnumSound,
    None = 0,
    BattleBGM = 2001, PublicBGM = 2002,
    Sound_UI_Buff = 2028, Sound_UI_CountDown = 2029,
    Sound_UI_FreeUnit = 2030, Sound_UI_Settlement = 2031,
    Sound_UI_Start = 2032, Sound_UI_Tap = 2033,
    Sound_UI_Upgrade = 2034, Sound_UI_End = 2035,
    Sound_UI_StarDown = 2037, Sound_UI_StarUp = 2038,
    Sound_UI_Winner = 2039,
    Sound_Hero1_Attack = 2101, Sound_Hero1_Hit = 2102,
    Sound_Hero2_Attack = 2103, Sound_Hero2_Hit = 2104,
    Sound_Hero3_Attack = 2105, Sound_Hero3_Hit = 2106,
    Sound_Hero4_Attack = 2107, Sound_Hero4_Hit = 2108,
    Sound_Hero5_Attack = 2109, Sound_Hero5_Hit = 2110,
    Sound_Troop1_Attack = 2201, Sound_Troop1_Hit = 2202,
    Sound_Troop2_Attack = 2203, Sound_Troop2_Hit = 2204,
    Sound_Troop3_Attack = 2205, Sound_Troop3_Hit = 2206,
    Sound_Troop4_Attack = 2207, Sound_Troop4_Hit = 2208,
    Sound_Troop5_Attack = 2209, Sound_Troop5_Hit = 2210,
    Sound_Monster_Attack = 2301, Sound_Monster_Hit = 2302,
    Sound_Boss_Attack = 2303, Sound_Boss_Hit = 2304,
    Sound_Skill1001_Attack = 2401, Sound_Skill1001_Hit = 2402,
    Sound_Skill1003_Attack = 2403, Sound_Skill1003_Hit = 2404,
    Sound_Skill2001_Attack = 2405, Sound_Skill2001_Hit = 2406,
    Sound_Skill2003_Attack = 2407, Sound_Skill2003_Hit = 2408,
    Sound_Skill3001_Attack = 2409, Sound_Skill3001_Hit = 2410,
    Sound_Skill3003_Attack = 2411, Sound_Skill3003_Hit = 2412,
    Sound_Skill4001_Attack = 2413, Sound_Skill4001_Hit = 2414,
    Sound_Skill4003_Attack = 2415, Sound_Skill4003_Hit = 2416);
// clang-format on

// The sound that a table cell names, letter case significant; None for any other text.
inline EnumSound ParseEnumSound(std::string_view name) { return ParseEnum<EnumSound>(name).value_or(EnumSound::None); }

}  // namespace Orvane
