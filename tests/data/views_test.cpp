/*
 * Turns hand-written table rows into the data views that the rules read, and checks the values
 * that come out. A row comes either from one line of tab-separated text, through the same
 * ParseDataRow that a loaded table uses, or from setting its fields directly. The view's
 * constructor then does the converting, so a refused value shows as an exception from building the
 * view. Where bad data is skipped rather than refused, a LogWatch made before the parse counts the
 * errors.
 */
#include <gtest/gtest.h>

#include "data/tables/battle_views.h"
#include "data/tables/hero_views.h"
#include "data/tables/progress_views.h"
#include "data/tables/unloaded_rows.h"
#include "support/log_watch.h"

namespace Orvane::Test {
namespace {

using Ints = std::vector<int>;

// The line starts with a tab in these tests, so its first cell is empty and the id comes second.
template <class Row>
Row RowOf(std::string_view line) {
    Row row;
    row.ParseDataRow(line);
    return row;
}

// Only the id, the description and the two value lists vary. The last cell is left empty, and the
// levels cell is fixed at 1|5|10.
SkillData Skill(int id, std::string_view description, std::string_view main, std::string_view sub) {
    return SkillData(RowOf<DRSkill>(
        Format("\t{0}\ticon\tActive\t-\t-\tName\t{1}\t-\t0\trage\t100\t5\t{2}\t-\t{3}\t-\t1|5|10\tSound_UI_Tap\t", id,
               description, main, sub)));
}

TEST(Views, ASkillFillsItsDescriptionAndKnowsItsLevels) {
    // A placeholder is filled as often as it occurs, here {Sub0} twice. {Sub2} has no third value
    // to take and stays as written, and so does {Main0}, although the main list has values.
    const SkillData skill = Skill(202, "{Sub0} {Sub0} {Sub1} {Sub2} {Main0}%", "4|6", "1.5|20");
    EXPECT_EQ(skill.Desc,
              "<color=#f9ff47>1.5</color> <color=#f9ff47>1.5</color> <color=#f9ff47>20</color> {Sub2} {Main0}%");
    EXPECT_EQ(skill.CoolDownType, SkillCoolDownType::rage);
    EXPECT_EQ(skill.EffectType, SkillEffectType::Damage);
    EXPECT_EQ(skill.AttackSfx, EnumSound::Sound_UI_Tap);
    EXPECT_EQ(skill.HitSfx, EnumSound::None);
    Ints levels;
    // The level is the number of steps in 1|5|10 that the hero has reached: 4 reaches one, 5
    // reaches two, 99 all three, and 0 none.
    for (int heroLevel : {0, 1, 4, 5, 9, 10, 99}) levels.push_back(skill.LevelAt(heroLevel));
    EXPECT_EQ(levels, (Ints{0, 1, 1, 2, 2, 3, 3}));
}

TEST(Views, OnlyTwoSkillsHaveADuration) {
    // 201 takes the first main value, 203 the second sub value, and any other skill shown here
    // gets -1.
    EXPECT_EQ(Skill(201, "", "4|6", "5|8").SkillDurationTime, 4);
    EXPECT_EQ(Skill(202, "", "4|6", "5|8").SkillDurationTime, -1);
    EXPECT_EQ(Skill(203, "", "4|6", "5|8").SkillDurationTime, 8);
    // With one value in each list there is no second sub value for 203 to take, so the view cannot
    // be built.
    EXPECT_THROW(Skill(203, "", "4", "5"), std::invalid_argument);
    // The empty sub list is refused even for 202, which reads no duration from it.
    EXPECT_THROW(Skill(202, "", "4", ""), std::invalid_argument);
}

TEST(Views, UnitsAreConverted) {
    DRHero hero;
    // The text fields need values that convert. The row is good at first, so the throw below can
    // only come from the changed Quality.
    hero.Type = "Mage", hero.Quality = "Epic", hero.SkillId = "1|2", hero.Interval = 1250;
    EXPECT_EQ(HeroData(hero).Interval, 1.25f);
    hero.Quality = "epic";
    // The braces matter: as a statement of its own, HeroData(hero) would declare a new variable
    // named hero instead of converting the row.
    EXPECT_THROW(HeroData{hero}, std::invalid_argument);

    DRTroop troop;
    troop.HpHeritage = 250;
    EXPECT_EQ(TroopData(troop).HpHeritage, 0.25f);

    // Whole units drop the fraction, so 90500 becomes 90, while the scale keeps it, so 150 becomes
    // 1.5. An empty cell gives an empty list.
    const MapData map(RowOf<DRMap>("\t1\t\t40|30\t60|0\t0.2|0.5\t90500\t6\tbg\tborn\t150\t0\t0\t\t1_50|-1_5\t0\t0"));
    EXPECT_EQ(map.Size, std::pair(40, 30));
    EXPECT_EQ(map.BattleTime, 90);
    EXPECT_EQ(map.SpawnK, 1.5f);
    EXPECT_TRUE(map.NenutsDefault.empty());
    EXPECT_EQ(map.NeutsWeight.at(1), std::pair(-1, 5));

    DRNeuts monster;
    monster.Interval = 2500, monster.BattleBuff = "101", monster.FreeTroop = "2|4";
    // 2500 becomes 2 here, unlike the hero's interval above, which keeps its fraction.
    EXPECT_EQ(NeutsData(monster).Interval, 2);

    const BattleBuffData buff(RowOf<DRBattleBuff>("\t1\t\t\ticon\t\t1\t0.1_0.2|5\t2500"));
    EXPECT_EQ(buff.Duration, 2.5f);
    // The bar parts the outer list and the underscore the inner ones, which may differ in length.
    EXPECT_EQ(buff.BuffValue, (std::vector<std::vector<float>>{{0.1f, 0.2f}, {5}}));
}

TEST(Views, AShortRewardLineIsSkippedButAWordStopsTheLoad) {
    LogWatch log;
    // The first entry has two parts where three are needed, so it is logged and left out, and the
    // second still loads. Without a fourth part the weight is -1.
    const std::vector<RewardItemInfo> rewards = RewardItemInfo::ParseList("1_0|2_0_5");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].ToString(), "type:2, subId:0, num:5, weight:-1");
    EXPECT_EQ(log.TakeErrors("数据格式错误"), 1);
    // This first entry is both too short and not a number, and the bad number wins: nothing of the
    // list is returned.
    EXPECT_THROW(RewardItemInfo::ParseList("1_x|2_0_5"), std::invalid_argument);
}

TEST(Views, RobotsKeepWhatIsUsableOfTheirRow) {
    LogWatch log;
    // The row says which qualities there are and in what order, and the second text gives their
    // weights. Epic_1 is too short and Epic_1_5 too long, which makes the two format errors. The
    // entry 1_2_4 names its quality by number and comes out as Uncommon, with 2 as its lowest
    // level.
    const RobotInfoData robots(RowOf<DRRobotInfo>("\t7\tRare_5_3|Epic_1|1_2_4"), "Uncommon_50|Rare_30|Epic_1_5");
    EXPECT_EQ(robots.robotHeroRandomDic.Keys(), (std::vector{HeroQuality::Rare, HeroQuality::Uncommon}));
    EXPECT_EQ(robots.robotHeroRandomDic.At(HeroQuality::Rare).weight, 30);
    EXPECT_EQ(robots.robotHeroRandomDic.At(HeroQuality::Uncommon).minLevel, 2);
    EXPECT_EQ(log.TakeErrors("数据格式错误"), 2);
    EXPECT_EQ(log.TakeErrors("表中的数据有错误Id:7"), 1);
}

TEST(Views, TheUnloadedTablesStillParse) {
    // The value checked is in the last cell, so a column too many or too few before it would show.
    EXPECT_EQ(RowOf<DRNeutsSkill>("\t1\t-\t-\ta\tb\tc\t-\t9").HoldTime, 9);
    EXPECT_EQ(RowOf<DRDivisionMission>("\t1\tkind\t-\tname\ttext\t4").Value, 4);
    // Lists in this table are parted by commas, not by bars.
    EXPECT_EQ(RowOf<DRShop>("\t1\t-\ta\tb\tc\td\te\tf\t1,2\t30,40\tg\th\t0\ti\tj").ItemsNum, (Ints{30, 40}));
}

}  // namespace
}  // namespace Orvane::Test
