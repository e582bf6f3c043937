/*
 * Checks how the data managers turn table rows into answers. Tests of a lookup rule replace the
 * shipped table with a few rows holding gaps, duplicates or odd types, and load the manager again.
 * The others read the shipped tables and check that names, trait figures and art agree with them.
 * Many lookups report a bad request in the log as well as in their result, so the tests take and
 * count those errors too.
 */
#include <set>

#include "core/assets/asset_caches.h"
#include "data/managers/data_division.h"
#include "data/managers/data_guide.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_map.h"
#include "data/managers/data_neuts.h"
#include "data/managers/data_reward_item.h"
#include "data/managers/data_robot.h"
#include "data/managers/data_skill.h"
#include "data/managers/data_unit.h"
#include "platform/engine/render/sprite.h"
#include "platform/outside/word_table.h"
#include "support/data_test.h"

namespace Orvane::Test {
namespace {

class ManagersTest : public DataTest {
protected:
    // Loads the manager again, with one row for each case in place of its shipped table.
    template <class Manager, class Row, class Case, class Fill>
    Manager& Reload(std::initializer_list<Case> cases, Fill fill) {
        // The old table goes first, since the new one is created for the same row type.
        GameEntry::DataTable().DestroyDataTable<Row>();
        DataTable<Row>& table = GameEntry::DataTable().CreateDataTable<Row>(Row::kTable);
        for (const Case& values : cases) {
            Row row;
            fill(row, values);
            table.AddDataRow(row);
        }
        // The manager is loaded after the last row is in, so that it sees the whole table. It is
        // the shared instance, so references from an earlier reload see the new data as well.
        GetData<Manager>().Load();
        return GetData<Manager>();
    }

    DataDivision& Ladder(std::initializer_list<std::pair<int, const char*>> slotsById) {
        return Reload<DataDivision, DRDivision>(slotsById, [](DRDivision& row, const auto& values) {
            std::tie(row.Id, row.SlotUnlock) = values;
            // The cases vary only the id and the slots, so the other cells get the same values in
            // each row.
            row.BattleAward = "1_1_5", row.Map = "1";
        });
    }
};

TEST_F(ManagersTest, DivisionsOpenSlotsAsTheyRise) {
    const DataDivision& ladder = Ladder({{1, "1|2"}, {2, ""}, {3, "3"}, {5, "4|5"}});
    // The number counts the slots opened by rows up to the given id. Division 4 has no row and
    // gets the 3 slots of rows 1 to 3, and 99 gets all 5. Below the first row there is still one
    // slot.
    for (const auto& [division, slots] : {std::pair{0, 1}, {1, 2}, {2, 2}, {4, 3}, {99, 5}})
        EXPECT_EQ(ladder.GetSlotNumByDivisionId(division), slots) << division;
    EXPECT_EQ(ladder.GetSlotUnlockDivisionData(4)->Id, 5);
    EXPECT_FALSE(ladder.GetDivisionData(-1));
    // Two divisions may not open the same slot, and such a table is refused at load.
    EXPECT_ANY_THROW(Ladder({{1, "1"}, {2, "1"}}));
}

TEST_F(ManagersTest, HeroesAreDrawnWithinTheirQuality) {
    const DataHero& heroes = Reload<DataHero, DRHero>({3, 7, 9, 12}, [](DRHero& row, int id) {
        row.Id = id, row.Type = "Melee", row.SkillId = "1001";
        row.Quality = id == 12 ? "Myth" : "Epic";
    });
    std::set<int> drawn;
    // Hero 7 is excluded twice in each draw. The second removal finds nothing and logs an error,
    // which gives the 40 errors for 40 draws. Hero 12 must not turn up, being of another quality.
    for (int draw = 0; draw < 40; ++draw)
        drawn.insert(heroes.GetRandomHeroDataByQuality(HeroQuality::Epic, {7, 7})->Id);
    EXPECT_EQ(drawn, (std::set{3, 9}));
    EXPECT_EQ(log.TakeErrors("移除数据错误:HeroId:7"), 40);
    // With the whole quality excluded there is no hero to give, and the draw does not fall back on
    // another quality.
    EXPECT_FALSE(heroes.GetRandomHeroDataByQuality(HeroQuality::Epic, {3, 7, 9}));

    const auto tally = heroes.GetRandomHeroDatasWhereQuality(HeroQuality::Epic, 60).value();
    EXPECT_EQ(tally.At(3) + tally.At(7) + tally.At(9), 60);
    // Drawing zero times gives an empty tally, whereas a quality without heroes, in the next
    // check, gives no tally at all.
    EXPECT_TRUE(heroes.GetRandomHeroDatasWhereQuality(HeroQuality::Myth, 0).value().IsEmpty());
    EXPECT_FALSE(heroes.GetRandomHeroDatasWhereQuality(HeroQuality::Rare, 5));
}

TEST_F(ManagersTest, AnUnknownQualityGetsTheGreySkin) {
    EXPECT_EQ(DataHero::HeroSlotQualityBg(HeroQuality::Myth), "hong");
    // Qualities run from 1 to 5, so these are the values just outside each end.
    for (int quality : {0, 6}) EXPECT_EQ(DataHero::HeroSlotQualityBg(static_cast<HeroQuality>(quality)), "hui");
    EXPECT_EQ(log.TakeErrors("错误的品质类型"), 2);
}

TEST_F(ManagersTest, ARewardLineFindsExactlyOneRow) {
    using Case = std::tuple<int, int, int>;
    // Each case is an id, a type and a sub-id. Type 1 has to match on the sub-id, while types 2
    // and 6 are found whatever sub-id is asked for, as 17 and 0 show.
    const DataRewardItem& items = Reload<DataRewardItem, DRRewardItem, Case>(
        {{1, 1, 0}, {2, 1, 1}, {3, 6, 9}, {5, 2, 0}, {6, 4, 1}, {7, 4, 1}},
        [](DRRewardItem& row, const Case& values) { std::tie(row.Id, row.Type, row.SubId) = values; });
    EXPECT_EQ(items.GetRewardItemData(1, 1)->Id, 2);
    EXPECT_EQ(items.GetRewardItemData(2, 17)->Id, 5);
    EXPECT_EQ(items.GetRewardItemData(6, 0)->Id, 3);
    EXPECT_EQ(log.TakeErrors("不正常的奖励物品类型"), 1);
    // Two rows fit this request and none fits the next. Both give nothing, so an ambiguous table
    // is not settled by taking the first match.
    EXPECT_FALSE(items.GetRewardItemData(4, 1));
    EXPECT_FALSE(items.GetRewardItemData(1, 2));
    EXPECT_EQ(log.TakeErrors("未找到所需数据"), 2);
}

TEST_F(ManagersTest, GuidesGoByIdWithinTheirGroup) {
    using Case = std::tuple<int, int, int>;
    const DataGuide& guides = Reload<DataGuide, DRGuide, Case>(
        {{12, 2, 1}, {10, 2, 5}, {11, 3, 2}},
        [](DRGuide& row, const Case& values) { std::tie(row.Id, row.Group, row.PrevGroup) = values; });
    // The full list keeps the order of the table, but an index within a group follows the ids: in
    // group 2, index 0 is row 10 and index 1 is row 12.
    EXPECT_EQ(guides.GetAllData(), (std::vector{12, 10, 11}));
    EXPECT_EQ(guides.GetGuideDataByGroupIndex(2, 1)->Id, 12);
    for (int index : {-1, 2}) EXPECT_FALSE(guides.GetGuideDataByGroupIndex(2, index));
    // Both rows of group 2 name a previous group, and the answer comes from row 12, which stands
    // first in the table although its id is higher.
    EXPECT_EQ(guides.GetPrevGroup(2), 1);
    EXPECT_EQ(guides.GetPrevGroup(9), -1);
}

TEST_F(ManagersTest, AUnitsNameFollowsTheLanguage) {
    const UnitData& unit = *GetData<DataUnit>().GetUnitData(1);
    EXPECT_EQ(unit.Name(), "Footmen");
    WordTable::SetCurrentLanguage(WordLanguage::ChineseSimplified);
    // The unit is not fetched again, so the name has to be looked up at each call and not stored
    // at load.
    EXPECT_EQ(unit.Name(), "步兵");
}

TEST_F(ManagersTest, HeroesMapsAndRobotsOutlastAnUnload) {
    Service<DataManager>().UnLoadAllData();
    EXPECT_TRUE(GetData<DataHero>().GetHeroData(1));
    EXPECT_TRUE(GetData<DataMap>().GetMapData(1));
    EXPECT_TRUE(GetData<DataRobot>().GetRandomRobotNameData());
    EXPECT_FALSE(GetData<DataNeuts>().GetBattleBuffData(101));
    EXPECT_FALSE(GameEntry::DataTable().HasDataTable<DRSkill>());
    // The unload took the skill table away too, so loading the manager alone has to fail loudly.
    EXPECT_THROW(GetData<DataSkill>().Load(), FrameworkException);
}

TEST_F(ManagersTest, TraitsQuoteWhatTheTablesReallyGive) {
    const auto hero = [](int id) { return GetData<DataHero>().GetHeroData(id); };
    // A troop is reached through its hero's row, so these lookups take hero ids and not troop ids.
    const auto troop = [&](int heroId) { return GetData<DataHero>().GetTroopData(hero(heroId)->TroopId); };
    // The heritage values are fractions while the traits quote percentages, so a share of 0.2
    // would be quoted as 20. Ranges, radii and plain attributes are compared as they stand.
    const OrderedMap<int, float> quoted = {{1002, troop(1)->HpHeritage * 100},
                                           {2002, troop(2)->AtkHeritage * 100},
                                           {3002, hero(3)->AtkRange},
                                           {4002, hero(4)->ImpactExplosionRadius},
                                           {5001, hero(5)->Def},
                                           {5002, troop(5)->HpHeritage * 100},
                                           {5003, hero(5)->AtkLv}};
    for (const auto& [id, skill] : GetData<DataSkill>().GetAllSkillData()) {
        if (skill.Type != "Trait") continue;
        // Each skill of type Trait needs an entry in the map above, so a trait added to the table
        // has to be added there too.
        EXPECT_FLOAT_EQ(skill.EffectMainValue.front(), quoted.At(id)) << id;
    }
}

TEST_F(ManagersTest, EveryQualityAndTypeHasItsArt) {
    for (const char* atlas : {"PublicIcon", "6_SettlementForm", "1_MainForm", "2_HeroForm", "Avatar"})
        SpriteLoadManage::LoadAtlas(atlas);
    // The atlases are given two frames to arrive before their sprites are looked up.
    RunFrames(2);
    // A sprite that was not found gets a name of its own, so the failure is reported without
    // reading through a null pointer.
    const auto nameOf = [](const Sprite* sprite) { return sprite ? sprite->name : "missing"; };
    const struct {
        const Sprite* (*lookUp)(HeroQuality);
        std::string stem;
        // The number in the art's name is the quality times this step, so quality 3 with step 2
        // asks for ui_guang_6.
        int step;
        std::string fallback;
    } kinds[] = {{DataHero::BattleHeroQualityBg, "ui_fight_heroka_1_", 1, "ui_fight_heroka_epic3"},
                 {DataHero::BattleHeroQualityTitleBg, "ui_yxxq_pinzhi_", 1, "ui_yxxq_pinzhi_1"},
                 {DataHero::RewardHeroQualityBg, "ui_zdjs_jiangli_2_", 1, "ui_fight_heroka_epic3"},
                 {DataHero::HeroQualityBg, "ui_zhuye_ka_1_", 1, "ui_fight_heroka_epic3"},
                 {DataHero::HeroSlotQualityLight, "ui_guang_", 2, "ui_fight_heroka_epic3"}};
    for (const auto& kind : kinds) {
        for (int quality = 1; quality <= 5; ++quality)
            EXPECT_EQ(nameOf(kind.lookUp(HeroQuality{quality})), kind.stem + std::to_string(quality * kind.step));
        EXPECT_EQ(nameOf(kind.lookUp(HeroQuality{6})), kind.fallback);
        // One error in all also shows that the five valid qualities before it logged none.
        EXPECT_EQ(log.TakeErrors("MyError :错误的品质类型"), 1);
    }
    // Hero types count from zero, but their art is numbered from one.
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(nameOf(DataHero::HeroSlotQualityAvatarBg(HeroType{type})), Format("ui_touxiang_3_{0}", type + 1));
}

}  // namespace
}  // namespace Orvane::Test
