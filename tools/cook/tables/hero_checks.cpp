/*
 * Checks the hero, skill, troop and hero level tables for values that parse well but that the game
 * cannot use. CheckHeroTables first asks for the rows that are needed by a fixed id, then walks
 * each table in file order. The per-row checks build a typed view where the raw cells are not
 * enough, and share the sound and projectile checks across the row types that have those fields.
 * The first failure throws, so a later check may rely on what an earlier one established.
 */
#include <algorithm>

#include "cook/tables/content_checks.h"
#include "core/tables/resource_rows.h"
#include "data/tables/hero_views.h"

namespace Orvane::Cook {
namespace {

constexpr int kArmySkill = 202;
constexpr int kTutorialHero = 1;
constexpr int kTutorialHeroLevel = 5;
constexpr int kMillisecondsInASecond = 1000;

// The skills that the heroes' classes fire, and how many sub values each reads.
constexpr std::pair<int, std::size_t> kSubValuesRead[] = {{1001, 4}, {1003, 3}, {2001, 3}, {2003, 3},
                                                          {3001, 2}, {3003, 2}, {4001, 4}, {4003, 3}};

template <class Row>
void CheckSounds(const TableSet& tables, const Row& row) {
    for (const std::string& name : {row.AttackSfx, row.HitSfx}) {
        // An empty cell means that the row plays no sound, so only names that are filled in are
        // looked up.
        if (name.empty()) continue;
        const EnumSound sound = ParseEnumSound(name);
        // The name has to be known before its number can be followed: None stands for a name that
        // did not parse, and Follow would then report a missing row instead of the misspelt name.
        tables.Require(row, sound != EnumSound::None, Format("no sound is named '{0}'", name));
        tables.Follow<DRSound>(row, static_cast<int>(sound));
    }
}

template <class Row>
void CheckProjectile(const TableSet& tables, const Row& row) {
    // Entity id 0 means that there is no projectile, and Speed is then left unchecked.
    if (row.BallisticEntityId == 0) return;
    tables.Follow<DREntity>(row, row.BallisticEntityId);
    tables.Require(row, row.Speed > 0, "a projectile needs a Speed above 0");
}

void CheckHero(const TableSet& tables, const DRHero& row) {
    const auto hero = ViewOf<HeroData>(tables, row);
    // An enum can hold a number that has no enumerator. Turning the value into its name and
    // parsing that name back yields nothing for such a number.
    tables.Require(row, ParseEnum<HeroType>(EnumName(hero.Type)).has_value(), "there is no such Type");
    tables.Require(row, ParseEnum<HeroQuality>(EnumName(hero.Quality)).has_value(), "there is no such Quality");
    tables.Require(row, hero.Hp > 0 && hero.Interval > 0 && hero.MoveSpeed > 0,
                   "Hp, Interval and MoveSpeed must be above 0");
    tables.Follow<DRTroop>(row, hero.TroopId);
    // The ids come from the view's list, and each one must name a row of the skill table.
    for (int skillId : hero.SkillIds) tables.Follow<DRSkill>(row, skillId);
    CheckProjectile(tables, row);
    CheckSounds(tables, row);
}

void CheckSkill(const TableSet& tables, const DRSkill& row) {
    const auto skill = ViewOf<SkillData>(tables, row);
    const std::vector<int>& levels = skill.EffectLvupHeroLv;
    tables.Require(row, std::is_sorted(levels.begin(), levels.end()), "EffectLvupHeroLv must rise");
    // The two lists are matched by count: three entries in EffectLvupHeroLv need at least three
    // main values, and extra main values are accepted.
    tables.Require(row, skill.EffectMainValue.size() >= levels.size(), "each skill level needs a main value");
    // The text tested is the view's, not the raw cell; a "{Sub" still found in it is a placeholder
    // that got no value.
    tables.Require(row, skill.Desc.find("{Sub") == std::string::npos, "Desc names a sub value that is not there");
    tables.Require(row, skill.CoolDownType == SkillCoolDownType::none || skill.CoolDownValue > 0,
                   "CoolDownValue must be above 0");
    // The two clocks count in different units, and a value in the other one is a skill that never waits or never fires.
    if (row.Id == kArmySkill)
        tables.Require(row, skill.CoolDownValue >= kMillisecondsInASecond,
                       "the army skill's CoolDownValue is in milliseconds");
    else if (skill.CoolDownType == SkillCoolDownType::time)
        tables.Require(row, skill.CoolDownValue < kMillisecondsInASecond,
                       "a hero skill's timed CoolDownValue is in seconds");
    // Each pair is tested against the row, and a pair for another id passes at once. Skill 1001
    // must have at least 4 sub values; a skill that is not listed may have any number.
    for (const auto& [id, count] : kSubValuesRead)
        tables.Require(row, id != row.Id || skill.EffectSubValue.size() >= count,
                       Format("the skill reads {0} sub values", count));
    CheckSounds(tables, row);
}

void CheckLevels(const TableSet& tables) {
    // Holds the id expected of the current row, and after the loop the highest level. Rows 1, 2, 4
    // fail at the third, where 3 is expected. File order matters, since the rows are not sorted
    // first.
    int level = 0;
    for (const DRHeroLv* row : tables.Rows<DRHeroLv>()) {
        tables.Require(*row, row->Id == ++level, "levels must run from 1 without gaps");
        // Testing the smallest of the five costs tests them all. Cards must be at least 1 for each
        // quality, while coins below may be 0.
        tables.Require(
            *row, std::min({row->UncommonCard, row->RareCard, row->EpicCard, row->LegendaryCard, row->MythCard}) > 0,
            "a level must cost at least one card");
        tables.Require(
            *row, std::min({row->UncommonGold, row->RareGold, row->EpicGold, row->LegendaryGold, row->MythGold}) >= 0,
            "a level cannot cost fewer than no coins");
    }
    // The ids have been shown to run from 1, so the count is also the last level. An empty table
    // leaves 0 and fails here.
    if (level < kTutorialHeroLevel)
        tables.Fail(DRHeroLv::kTable, Format("the tutorial needs level {0}", kTutorialHeroLevel));
}

}  // namespace

void CheckHeroTables(const TableSet& tables) {
    // A missing row cannot be blamed on any row, so the table itself is named in the error.
    if (!tables.Find<DRHero>(kTutorialHero))
        tables.Fail(DRHero::kTable, Format("the tutorial needs row {0}", kTutorialHero));
    if (!tables.Find<DRSkill>(kArmySkill))
        tables.Fail(DRSkill::kTable, Format("the army skill needs row {0}", kArmySkill));
    for (const DRHero* row : tables.Rows<DRHero>()) CheckHero(tables, *row);
    for (const DRSkill* row : tables.Rows<DRSkill>()) CheckSkill(tables, *row);
    for (const DRTroop* row : tables.Rows<DRTroop>()) {
        tables.Require(*row, row->HpHeritage > 0, "HpHeritage must be above 0");
        CheckProjectile(tables, *row);
        CheckSounds(tables, *row);
    }
    CheckLevels(tables);
}

}  // namespace Orvane::Cook
