#include "data/tables/hero_views.h"

#include <algorithm>

#include "data/tables/cell_values.h"

namespace Orvane {
namespace {

constexpr int kSkillTimedByMainValue = 201;
constexpr int kSkillTimedBySubValue = 203;

float DurationOf(const SkillData& skill) {
    if (skill.Id == kSkillTimedByMainValue) return skill.EffectMainValue.front();
    if (skill.Id != kSkillTimedBySubValue) return -1;
    if (skill.EffectSubValue.size() < 2) Cell::Refuse(skill.DRSkill::EffectSubValue, "a list of two values or more");
    return skill.EffectSubValue[1];
}

std::string FillSubValues(std::string text, const std::vector<float>& values) {
    for (std::size_t index = 0; index < values.size(); ++index)
        text = ReplaceAll(text, Format("{{Sub{0}}}", index), Format("<color=#f9ff47>{0}</color>", values[index]));
    return text;
}

}  // namespace

HeroData::HeroData(const DRHero& row)
    : DRHero(row),
      Type(Cell::Member<HeroType>(row.Type)),
      Quality(Cell::Member<HeroQuality>(row.Quality)),
      Interval(row.Interval / 1000.f),
      SkillIds(Cell::Ints(row.SkillId)),
      GeneralSkill(ParseNumber<int>(row.GeneralSkill).value_or(0)),
      AttackSfx(ParseEnumSound(row.AttackSfx)),
      HitSfx(ParseEnumSound(row.HitSfx)) {}

TroopData::TroopData(const DRTroop& row)
    : DRTroop(row),
      HpHeritage(row.HpHeritage / 1000.f),
      AtkHeritage(row.AtkHeritage / 1000.f),
      AttackSfx(ParseEnumSound(row.AttackSfx)),
      HitSfx(ParseEnumSound(row.HitSfx)) {}

SkillData::SkillData(const DRSkill& row)
    : DRSkill(row),
      CoolDownType(Cell::Member<SkillCoolDownType>(row.CoolDownType)),
      EffectType(Cell::Member<SkillEffectType>(row.EffectType)),
      EffectMainValue(Cell::Floats(row.EffectMainValue)),
      EffectSubValue(Cell::Floats(row.EffectSubValue)),
      EffectLvupHeroLv(Cell::Ints(row.EffectLvupHeroLv)),
      AttackSfx(ParseEnumSound(row.AttackSfx)),
      HitSfx(ParseEnumSound(row.HitSfx)),
      SkillDurationTime(DurationOf(*this)),
      Desc(FillSubValues(row.Desc, EffectSubValue)) {}

int SkillData::LevelAt(int heroLevel) const {
    const auto isAhead = [heroLevel](int needed) { return needed > heroLevel; };
    return std::find_if(EffectLvupHeroLv.begin(), EffectLvupHeroLv.end(), isAhead) - EffectLvupHeroLv.begin();
}

}  // namespace Orvane
