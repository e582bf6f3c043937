#pragma once

#include <string>
#include <vector>

#include "core/sound/enum_sound.h"
#include "data/tables/enums.h"
#include "data/tables/hero_rows.h"

// A view is its row with the cells parsed and converted once: a field here hides the stored cell of the same name, and
// every other field is the row's. A cell that does not parse throws std::invalid_argument from the constructor.
namespace Orvane {

struct HeroData : DRHero {
    explicit HeroData(const DRHero& row);

    HeroType Type;
    HeroQuality Quality;
    float Interval;             // seconds
    std::vector<int> SkillIds;  // the first is the one on the battle button
    int GeneralSkill;
    EnumSound AttackSfx, HitSfx;
};

using HeroLvData = DRHeroLv;

struct TroopData : DRTroop {
    explicit TroopData(const DRTroop& row);

    float HpHeritage, AtkHeritage;  // shares of the hero's: 0.25 is a quarter
    EnumSound AttackSfx, HitSfx;
};

struct SkillData : DRSkill {
    explicit SkillData(const DRSkill& row);

    // The skill's level for a hero of that level; 0 while it is locked.
    int LevelAt(int heroLevel) const;

    SkillCoolDownType CoolDownType;
    SkillEffectType EffectType;
    std::vector<float> EffectMainValue;  // entry i is for skill level i + 1
    std::vector<float> EffectSubValue;   // each skill fixes their meaning
    std::vector<int> EffectLvupHeroLv;   // entry i is the hero level that gives skill level i + 1
    EnumSound AttackSfx, HitSfx;
    float SkillDurationTime;  // seconds; -1 for none
    std::string Desc;         // with its sub values filled in; the forms fill "{Main0}"
};

}  // namespace Orvane
