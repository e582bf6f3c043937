/*
 * Checks that a saved record comes back complete and that a damaged one is mended at the start.
 * Some tests feed JSON to a restart to see how single values are read. Others spoil the live
 * record, save it and start again, then compare the result with what the tables allow. The log is
 * part of the rule: damage must give warnings, and a sound or already repaired record must give
 * none.
 */
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/player/user_data_json.h"
#include "platform/base/files.h"
#include "platform/outside/save_store.h"
#include "support/data_test.h"

namespace Orvane::Test {
namespace {

class SavedRecordTest : public DataTest {
protected:
    // The fields are placed inside the userData object, so an empty string makes a save without
    // any field.
    void StartWith(std::string_view fields) { RestartWithSave(Format(R"({{"userData": {{{0}}}}})", fields)); }

    // Saves the live record and starts again. It needs repair then, and no more at the start after that.
    void ExpectRepair() {
        Player().SaveData();
        RestartWithData();
        // The warnings are taken out of the log here, so the count after the second start covers
        // that start alone.
        EXPECT_GT(log.TakeWarnings("repaired"), 0);
        // The repaired record goes through a save as well, so a repair that left something to mend
        // again would show.
        Player().SaveData();
        RestartWithData();
        EXPECT_EQ(log.TakeWarnings(""), 0);
    }

    // A hero's id, "-" for a free slot and "x" for a locked one.
    static std::string Slots() {
        // Ids are joined without a separator, so the text is clear only while each has one digit.
        // The search for an id in it further down relies on this too.
        std::string text;
        for (const CurrentHeroSlotInfo& slot : Record().currentHeroSlotInfos)
            text += slot.heroId != kNoHero                      ? std::to_string(slot.heroId)
                    : slot.heroSlotState == HeroSlotState::Free ? "-"
                                                                : "x";
        return text;
    }
};

TEST_F(SavedRecordTest, EveryFieldSurvivesALoadAndASaveInOrder) {
    const std::string json = ReadFile(TestsFolder() + "/fixtures/every_field_changed.json").value();
    const SaveValue changed = *SaveValue::FromJson(json).value().Find("userData");
    const SaveValue fresh = ToSaveValue(UserData());
    // A field added to the record makes this count fail until the fixture has a changed value for
    // it.
    ASSERT_EQ(changed.items.size(), 72u);
    // A field equal to its default would prove nothing, since losing it on the way would give the
    // same value.
    for (const SaveValue& field : changed.items) EXPECT_FALSE(field == *fresh.Find(field.key)) << field.key;

    const std::string path = dataFolder / "player.json";
    WriteFileSafely(path, json);
    Player().LoadData();
    // The heroes were stored as 4 and then 1, and loading must not sort them.
    EXPECT_EQ(Record().currentHeroInfoDic.Keys(), (std::vector{4, 1}));
    EXPECT_EQ(Record().currentStaminaDate, DateTime::Of(1960, 2, 28, 23, 59, 10));
    // JSON has no number for infinity, so a coin count past the float range tests that its text
    // form is read back.
    EXPECT_TRUE(std::isinf(Record().coinNum.f));
    Player().SaveData();
    // The engine is shut down before the file is read, so that the comparison sees what it finally
    // leaves on disk.
    engine.reset();
    // The fixture is written out again by the same code, so its spacing does not matter, but the
    // order and the values do.
    EXPECT_EQ(ReadFile(path), SaveValue::FromJson(json)->ToJson());
}

TEST_F(SavedRecordTest, AbsentFieldsAreANewPlayersAndAStoredMapReplacesTheDefault) {
    StartWith(R"("nickname": "Ann", "GuideInfo": {"2": {"TargetNum": 1}}, "workshopGroups": null, "unknown": 1)");
    EXPECT_EQ(Record().nickname, "Ann");
    EXPECT_EQ(Record().tenBtnGemNum, 180);
    // The one stored entry replaces the default steps and is not merged with them.
    EXPECT_EQ(Record().guideInfo.Size(), 1);
    EXPECT_TRUE(Player().CheckGuideShouldBeShow(GuideStep::GuideUnlockHero));
    EXPECT_EQ(Slots(), "1-xxx");
    // A null and an unknown field are passed over in silence, as is any field left out.
    EXPECT_EQ(log.TakeWarnings(""), 0);
}

TEST_F(SavedRecordTest, AValueOfTheWrongTypeCostsOnlyItself) {
    StartWith(R"("nickname": 5, "adGem": 99999999999, "Date": "2026-02-30T00:00:00", "starNum": 2,
                 "unitLevelDic": {"one": 1, "2": "two", "3": 3}, "getStaminaCount": ["x", 1])");
    // The six are the nickname, a number too large for its field, 30 February, the key "one", the
    // value "two" and the list item "x".
    EXPECT_EQ(log.TakeWarnings("not of its type"), 6);
    EXPECT_EQ(std::tuple(Record().nickname, Record().adGem, Record().Date, Record().starNum),
              std::tuple("NewPlayer", 2, DateTime{}, 2));
    EXPECT_EQ(Record().unitLevelDic.Keys(), std::vector{3});
    // The bad item becomes 0 and is not dropped, so the 1 after it keeps its position. In the map
    // above, bad entries are left out.
    EXPECT_EQ(Record().getStaminaCount, (std::vector{0, 1}));
}

TEST_F(SavedRecordTest, TheRosterIsFittedToTheTablesAndKeepsItsProgress) {
    // The roster gets one fault of each kind: a hero without a row, a missing hero, a missing
    // skill, an unknown skill and a level beyond the table. Hero 1's level 12 and 41 cards are
    // sound and have to survive.
    auto& roster = Record().currentHeroInfoDic;
    roster.Set(77, roster.At(1));
    roster.Remove(3);
    roster.At(1) = CurrentHeroInfo(12, *GetData<DataHero>().GetHeroData(1), true, false, true);
    roster.At(1).num = 41;
    roster.At(1).skillInfoDic.Remove(1003);
    roster.At(1).skillInfoDic.Set(9, {9, 1});
    roster.At(2).level = 999;
    Record().heroSkillTipDic = {{1001, true}};
    Record().currentUseHeroAvatarId = 77;
    ExpectRepair();

    const auto& repaired = Record().currentHeroInfoDic;
    // Hero 77 is gone and hero 3 is added at the end, while the others keep their stored order.
    EXPECT_EQ(repaired.Keys(), (std::vector{1, 2, 4, 5, 3}));
    EXPECT_EQ(std::tuple(repaired.At(1).level, repaired.At(1).num, repaired.At(1).isNewHero), std::tuple(12, 41, true));
    EXPECT_EQ(repaired.At(1).skillInfoDic.Keys(), (std::vector{1001, 1002, 1003}));
    EXPECT_EQ(repaired.At(1).skillInfoDic.At(1003).level, 1);
    EXPECT_EQ(Player().IsCanUpgradeHero(2), HeroUpgradeType::LevelMax);
    EXPECT_TRUE(Record().heroSkillTipDic.At(1001));
    EXPECT_FALSE(Record().heroSkillTipDic.At(4003));
    EXPECT_EQ(Record().currentUseHeroAvatarId, 1);
}

TEST_F(SavedRecordTest, SlotsEndUpFiveWithAMainHeroAndNoHeroTwice) {
    // A main slot without a usable hero takes the first unlocked one not yet equipped: 2 while 1
    // stands in the second slot. If the only unlocked hero is in the second slot, it moves to the
    // front, and if all are locked, hero 1 is used. In 14--x, the unknown 77 gives way to 1, and
    // the repeated 4 and the locked 5 leave free slots.
    const struct {
        std::vector<int> equipped, locked;
        const char* expected;
    } cases[] = {
        {{3}, {}, "3-xxx"},
        {{kNoHero, 1}, {}, "21xxx"},
        {{77, 4, 4, 5}, {5}, "14--x"},
        {{kNoHero, 3}, {1, 2, 4, 5}, "3-xxx"},
        {{2}, {1, 2, 3, 4, 5}, "1-xxx"},
    };
    for (const auto& test : cases) {
        // Each case begins from a save without fields, so the damage of the one before is not
        // carried over.
        StartWith("");
        Record().currentHeroSlotInfos.clear();
        Record().isPlayUnlockSkeleton1.clear();
        for (int id : test.equipped)
            Record().currentHeroSlotInfos.push_back(
                {id == kNoHero ? HeroSlotState::Free : HeroSlotState::Equipped, id});
        for (int id : test.locked) Record().currentHeroInfoDic.At(id).level = 0;
        ExpectRepair();
        EXPECT_EQ(Slots(), test.expected);
        EXPECT_TRUE(Record().currentHeroSlotInfos[0].isMainHero);
        // The flag on each hero is derived from the slots, so heroes moved in or out by the repair
        // must have it changed.
        for (const auto& [id, hero] : Record().currentHeroInfoDic)
            EXPECT_EQ(hero.isBattle, Slots().find(std::to_string(id)) != std::string::npos) << test.expected;
    }
}

TEST_F(SavedRecordTest, AnUnknownDivisionAndMissingCountsAreFilledIn) {
    // No division has this id, and the repair settles on the last one in the table.
    Record().divisionId = 999;
    Record().rewardItemDataDic = {{EnumRewardItem::Diamond, 8}};
    Record().functionUnlockDic.Clear();
    Record().getStaminaCount.clear();
    ExpectRepair();

    const DivisionData& top = *GetData<DataDivision>().GetAllDivisionData().All().back();
    EXPECT_EQ(Record().divisionId, top.Id);
    EXPECT_EQ(Record().StaminaLimit, top.StaminaLimit);
    // Missing stamina is filled to the limit, not to zero like the coins. The limit is that of the
    // repaired division, so the division has to be settled first.
    EXPECT_EQ(Record().rewardItemDataDic.At(EnumRewardItem::Stamina), top.StaminaLimit);
    EXPECT_EQ(Record().rewardItemDataDic.At(EnumRewardItem::Diamond), 8);
    EXPECT_EQ(Record().rewardItemDataDic.At(EnumRewardItem::Coin), 0);
    EXPECT_TRUE(Record().functionUnlockDic.At(EnumUnlock::Hero));
    EXPECT_EQ(Record().getStaminaCount.size(), 2u);
}

}  // namespace
}  // namespace Orvane::Test
