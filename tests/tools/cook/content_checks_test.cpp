/*
 * Spoils the shipped tables one cell at a time and checks that the cook refuses them with a
 * message that helps to find the cell. ExpectRefusal reads the tables, changes a row and passes
 * them to Complaint, which turns the outcome into text. The checks of the game's rules run by
 * default; a test that sets the check member runs that function instead, as the two tests about
 * art do. The configuration file is tested in the same way, key by key.
 */
#include "cook/tables/content_checks.h"

#include <gmock/gmock.h>

#include "cook/kitchen.h"
#include "cook/tables/cook_tables.h"
#include "core/tables/resource_rows.h"
#include "data/tables/battle_rows.h"
#include "data/tables/hero_rows.h"
#include "data/tables/progress_rows.h"
#include "data/tables/unit_rows.h"
#include "support/engine_test.h"

namespace Orvane::Cook {
namespace {

using testing::HasSubstr;

class ContentChecksTest : public Test::EngineTest {
protected:
    std::string Complaint(const TableSet& tables, std::string_view config) const {
        try {
            // With check set, the configuration is not looked at. An empty result means that the
            // tables were accepted.
            check ? check(tables) : CheckContentTables(tables, config);
            return "";
        } catch (const ContentError& error) {
            return error.what();
        }
    }

    // Changes one cell of the shipped tables, and expects the cook to name the table, the row and this reason.
    template <class Row, class Cell>
    void ExpectRefusal(int id, Cell Row::*cell, std::type_identity_t<Cell> value, const char* reason) {
        // Read afresh for every case, so that a spoilt cell cannot cause the complaint of the next
        // one.
        const TableSet tables = ReadTables(kitchen);
        // Find gives out const rows, hence the cast. The result is used without a test for null,
        // so the id must be that of a shipped row.
        const_cast<Row*>(tables.Find<Row>(id))->*cell = value;
        const std::string complaint = Complaint(tables, kitchen.Read(kConfigSource));
        EXPECT_THAT(complaint, HasSubstr(Format("{0} {1}: ", Row::kTable, id)));
        EXPECT_THAT(complaint, HasSubstr(reason));
    }

    void (*check)(const TableSet&) = nullptr;  // in place of the checks of the rules
    const Kitchen kitchen{Orvane::Test::TestsFolder() + "/../content", dataFolder.Path()};
};

TEST_F(ContentChecksTest, RowsThatTheRulesCannotWorkWithAreRefused) {
    ExpectRefusal(2, &DRHero::Quality, "Shiny", "'Shiny' is not one of");
    ExpectRefusal(2, &DRHero::SkillId, "2001|9", "table Skill has no row 9");
    ExpectRefusal(2, &DRHero::HitSfx, "Bang", "no sound is named 'Bang'");
    ExpectRefusal(3, &DRTroop::Speed, 0, "needs a Speed");
    ExpectRefusal(4, &DRHeroLv::MythCard, 0, "at least one card");
    ExpectRefusal(1001, &DRSkill::EffectSubValue, "8|4", "reads 4 sub values");
    ExpectRefusal(1001, &DRSkill::EffectMainValue, "120", "each skill level needs a main value");
    // The unit of this column depends on the skill: 1003 counts seconds, so 8000 is refused as too
    // long, while 202 counts milliseconds, so 25 is refused as well.
    ExpectRefusal(1003, &DRSkill::CoolDownValue, 8000, "timed CoolDownValue is in seconds");
    ExpectRefusal(202, &DRSkill::CoolDownValue, 25, "CoolDownValue is in milliseconds");
    ExpectRefusal(1, &DRDivision::SlotUnlock, "", "must open a slot");
    ExpectRefusal(2, &DRDivision::SlotUnlock, "2", "slots must open in order");
    ExpectRefusal(2, &DRDivision::NeedStar, 4, "must be 3 or 5");
    ExpectRefusal(2, &DRDivision::BattleAward, "1_1", "malformed entry");
    // The first number of a reward decides how the second is looked up: with 1 the unknown 77
    // finds no rows, with 2 it names no hero. The entry before this has two parts instead of three
    // and fails on its form alone.
    ExpectRefusal(2, &DRDivision::BattleAward, "1_77_5", "finds 0 rows");
    ExpectRefusal(2, &DRDivision::BattleAward, "2_77_5", "names no hero");
    ExpectRefusal(1, &DRRobotInfo::HeroLv, "Rare_1_1", "too few heroes");
    ExpectRefusal(2, &DRMap::SpawnK, 0, "no room for every army");
    ExpectRefusal(1, &DRMap::ShrinkRatio, "1", "needs a ShrinkRatio");
    ExpectRefusal(1001, &DRMap::FreeUnitLimit, 5, "must refill nothing");
    ExpectRefusal(1, &DRNeuts::Interval, 800, "whole seconds");
    ExpectRefusal(1, &DRNeuts::BattleBuff, "105|106", "buff 106 changes nothing in battle");
    ExpectRefusal(201, &DRBattleBuff::BuffValue, "0.4", "reads 2 groups");
    ExpectRefusal(9, &DRRobotName::Portrait, "88", "table Portrait has no row 88");
}

TEST_F(ContentChecksTest, ARewardOfRandomHeroesNeedsAHeroOfItsQuality) {
    const TableSet tables = ReadTables(kitchen);
    // Moving hero 5 to another quality leaves its old one empty, and division 3 draws a reward
    // from that quality. The complaint names the division and not the changed hero, which is why
    // ExpectRefusal, which looks for the changed row, does not serve here.
    const_cast<DRHero*>(tables.Find<DRHero>(5))->Quality = "Legendary";
    EXPECT_THAT(Complaint(tables, kitchen.Read(kConfigSource)),
                HasSubstr("Division 3: the reward 4_5_2 draws from a quality without heroes"));
}

TEST_F(ContentChecksTest, EveryKeyOfTheConfigurationIsNeededAndChecked) {
    const TableSet tables = ReadTables(kitchen);
    const std::string config = kitchen.Read(kConfigSource);
    // The untouched configuration must pass first; otherwise the complaints below would prove
    // nothing about the changed line.
    EXPECT_EQ(Complaint(tables, config), "");
    for (std::string_view line : Split(config, '\n')) {
        if (line.empty() || line.front() == '#') continue;
        const std::string key(Split(line, '\t').front());
        EXPECT_THAT(Complaint(tables, ReplaceAll(config, line, "")), HasSubstr(key + ": the key is missing"));
        // This key must be present like the others, but the cook is not expected to refuse any
        // particular value for it.
        if (key == "power_ad_placement") continue;
        EXPECT_NE(Complaint(tables, ReplaceAll(config, line, key + "\tnonsense")), "") << key;
    }
}

TEST_F(ContentChecksTest, ArtThatARowNamesMustExist) {
    // From here on ExpectRefusal runs the art checks alone, so these values need not satisfy the
    // rules of the first test.
    check = CheckTableArt;
    ExpectRefusal(7, &DRPortrait::Icon, "nobody", "atlas Avatar has no sprite 'nobody'");
    ExpectRefusal(2, &DRHero::HeroSkeleton, "nobody", "there is no Assets/GameMain/Res/Skeleton/nobody");
    ExpectRefusal(2, &DRTroop::TroopSkeleton, "free_unit", "has no animation 'attack'");
    ExpectRefusal(2, &DRTroop::TroopSkeleton, "monster_1", "has no skin '001'");
    ExpectRefusal(2033, &DRAssetsPath::AssetPath, "Assets/GameMain/Sounds/Hush.wav", "there is no Assets/");
    ExpectRefusal(3, &DRUnit::Description, "7777", "there is no word 7777");
    ExpectRefusal(102, &DREnemy::Name, "7778", "there is no word 7778");
}

TEST_F(ContentChecksTest, WhatTheBattleLooksUpAndPlaysMustExist) {
    check = CheckTableArt;
    // Most values here name a skeleton or an asset that exists but lacks a part its new user
    // needs, so finding the file is not enough to pass. The same asset can fail for different
    // reasons: 400001 lacks a CircleTrigger for entity 100002 and a 'ballistic_skeleton' for
    // entity 201003.
    ExpectRefusal(2, &DRHero::HeroSkeleton, "hero_1", "skeleton hero_1 has no animation 'skill_01'");
    ExpectRefusal(100002, &DREntity::AssetId, 400001, "has no CircleTrigger");
    ExpectRefusal(100001, &DREntity::AssetId, 100002, "BaseUnit.prefab has no 'health'");
    ExpectRefusal(110001, &DREntity::AssetId, 100002, "'unit' has no animation 'idle'");
    ExpectRefusal(301001, &DREntity::AssetId, 301003, "'skill_skeleton' has no animation 'attack_01'");
    ExpectRefusal(201003, &DREntity::AssetId, 400001, "has no 'ballistic_skeleton'");
    ExpectRefusal(3, &DRHero::HeroSkeleton, "monster_1", "skeleton monster_1 has no slot 'bullet' to shoot from");
    ExpectRefusal(400002, &DREntity::AssetId, 301001, "has no 'effect_skeleton'");
    ExpectRefusal(100007, &DREntity::AssetId, 100003, "has no 'Animator'");
}

}  // namespace
}  // namespace Orvane::Cook
