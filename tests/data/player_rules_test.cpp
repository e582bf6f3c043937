/*
 * Checks the rules that change a player's record: rewards, stamina, tutorial steps, upgrades,
 * slots and red points. Each test writes the state it needs straight into the live record, calls
 * the player's methods and reads the record back. Events are counted after a frame has run, so
 * that queued ones have arrived. Costs and growth are taken from the shipped tables, so the tests
 * follow a change of balance instead of fixing its numbers.
 */
#include "core/events/guide_events.h"
#include "core/events/menu_events.h"
#include "core/ui/form_params.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_skill.h"
#include "data/tables/cell_values.h"
#include "platform/framework/config.h"
#include "support/data_test.h"

namespace Orvane::Test {
namespace {

using enum EnumRewardItem;

class PlayerRulesTest : public DataTest {
protected:
    // This is a reference into the live record, as is Count below, so assigning to it changes the
    // player at once and passes by the checks and events of the player's methods.
    static CurrentHeroInfo& Hero(int id) { return Record().currentHeroInfoDic.At(id); }
    static const HeroData& Row(int id) { return *GetData<DataHero>().GetHeroData(id); }
    static std::int64_t& Count(EnumRewardItem item) { return Record().rewardItemDataDic.At(item); }
    // The price stands in the row of the level to be reached. The last level has no row above it,
    // so ask only while a further level exists.
    static UpgradeCost NextCost(int id) {
        return DataPlayer::GetUpgradeHeroItemNum(*GetData<DataHero>().GetHeroLvData(Hero(id).level + 1),
                                                 Row(id).Quality);
    }
    // Only the slot is written. The hero's own isBattle flag stays as it was.
    static void Equip(int index, int heroId) {
        Record().currentHeroSlotInfos[index] = {HeroSlotState::Equipped, heroId};
    }

    template <class Event>
    void CountEvents() {
        GameEntry::Event().Subscribe<Event>(Owner::Forever(), [this] { ++fired; });
    }

    int fired = 0;
};

TEST_F(PlayerRulesTest, ANewPlayerHasEveryHeroOneOfThemEquippedAndFullStamina) {
    EXPECT_EQ(Record().currentHeroInfoDic.Keys(), GetData<DataHero>().GetAllHeroData().Keys());
    EXPECT_EQ(Hero(2).level, 1);
    EXPECT_EQ(Hero(2).Hp, Row(2).Hp);
    EXPECT_TRUE(Hero(1).isBattle && Record().currentHeroSlotInfos[0].isMainHero);
    EXPECT_EQ(Player().GetHeroSlotIndexByHeroId(1), 0);
    EXPECT_EQ(Player().GetHeroSlotNum(), 2);
    // The second slot is open from the start, so its flag is the one already set.
    EXPECT_EQ(Record().isPlayUnlockSkeleton2, (std::vector{false, true, false, false, false}));
    EXPECT_EQ(Record().currentUseHeroAvatarId, 1);
    EXPECT_EQ(Record().heroSkillTipDic.Keys(), GetData<DataSkill>().GetAllSkillData().Keys());
    EXPECT_EQ(Count(Stamina), GetData<DataDivision>().GetDivisionData(Record().divisionId)->StaminaLimit);
    EXPECT_EQ(Count(Stamina), Record().StaminaLimit);
    for (GuideStep step : EnumValues<GuideStep>()) EXPECT_FALSE(Player().CheckGuideShouldBeShow(step));
    EXPECT_EQ(Record().userId.size(), 36u);
    // Each new record draws its own id, so two of them must differ.
    EXPECT_NE(Record().userId, UserData().userId);
    // A fresh record has to satisfy the checks made at start-up without a single repair.
    EXPECT_EQ(log.TakeWarnings(""), 0);
}

TEST_F(PlayerRulesTest, SpentStaminaIsNotRefilledAtStartUp) {
    // Full stamina is a gift to a new player alone. Zero is a proper count and logs nothing, while
    // -5 is reported but neither raised nor clamped.
    for (int stamina : {0, -5}) {
        Count(Stamina) = stamina;
        Player().InitBattleData();
        EXPECT_EQ(Count(Stamina), stamina);
    }
    EXPECT_EQ(log.TakeErrors("体力剩余值为负数! -5"), 1);
}

TEST_F(PlayerRulesTest, CountsChangeAndSaySo) {
    std::vector<std::int64_t> heard;
    GameEntry::Event().Subscribe<PlayerItemChangeEventArgs>(
        Owner::Forever(), [&](const PlayerItemChangeEventArgs& event) {
            heard.insert(heard.end(), {event.LastItemNum, event.CurrentItemNum});
        });
    // The last argument decides whether the change is announced. The first call raises the count
    // to 100 in silence, the second is refused as an invalid amount, and the third announces the
    // step from 100 to 70.
    Player().AddRewardItem(Coin, 100, false);
    Player().AddRewardItem(Coin, 0, true);
    Player().AddRewardItem(Coin, -30, true);
    RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::int64_t>{100, 70}));
    EXPECT_EQ(log.TakeErrors("无效数值0"), 1);

    // One below the limit, adding 5 would overflow a signed integer, so the sum has to stop at the
    // limit.
    Count(Coin) = INT64_MAX - 1;
    Player().AddRewardItem(Coin, 5, false);
    EXPECT_EQ(Count(Coin), INT64_MAX);
}

TEST_F(PlayerRulesTest, ARewardListPaysEachKindAndSkipsWhatItCannot) {
    CountEvents<OnRefreshMainFormTipsEventArgs>();
    // Each entry is a type, a sub-id and an amount. 3_0_1, 2_99_1 and 1_9_1 cannot be paid and are
    // left out of the result, and the entries after them are still paid. 4_2_6 gives its six cards
    // to hero 2.
    const auto paid =
        Player().AddPublicRewardItem(RewardItemInfo::ParseList("1_2_7|3_0_1|2_4_3|2_99_1|1_9_1|4_2_6|5_4_1"));
    RunFrames(1);
    std::vector<std::tuple<EnumRewardItem, int, int>> cards;
    for (const auto& card : paid)
        cards.emplace_back(static_cast<EnumRewardItem>(card->rewardItemData->Id), card->subId, card->num);
    EXPECT_EQ(cards,
              (decltype(cards){{Diamond, 2, 7}, {SpecificHero, 4, 3}, {RandomBlueHero, 2, 6}, {AdTicket, 4, 1}}));
    EXPECT_EQ(std::tuple(Count(Diamond), Hero(4).num, Hero(2).num, Count(AdTicket)), std::tuple(7, 3, 6, 1));
    // The whole list causes one refresh, not one for each reward.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(log.TakeErrors("错误的物品类型: 3"), 1);
    EXPECT_EQ(log.TakeErrors("MyError"), 4);
}

TEST_F(PlayerRulesTest, AMissingTutorialStepBecomesDueAndEachFinishIsSaved) {
    CountEvents<FinishGuideStepEventArgs>();
    Record().guideInfo.Clear();
    // The step needs five finishes. It stays due before each of them, and the event comes with the
    // fifth alone.
    for (int finish = 0; finish < 5; ++finish) {
        EXPECT_TRUE(Player().CheckGuideShouldBeShow(GuideStep::GuideUpgradeHero));
        EXPECT_EQ(fired, 0);
        Player().FinishGuide(GuideStep::GuideUpgradeHero);
        RunFrames(1);
    }
    EXPECT_EQ(fired, 1);
    // Nothing here saves the record by hand, so the finished step survives the restart only if
    // FinishGuide saved it.
    RestartWithData();
    EXPECT_FALSE(Player().CheckGuideShouldBeShow(GuideStep::GuideUpgradeHero));
    EXPECT_TRUE(Player().CheckGuideShouldBeShow(GuideStep::GuideBattle));
}

TEST_F(PlayerRulesTest, AnUpgradeNeedsBothCardsAndCoins) {
    using enum HeroUpgradeType;
    const UpgradeCost cost = NextCost(3);
    EXPECT_EQ(cost.coins, GetData<DataHero>().GetHeroLvData(2)->EpicGold);
    // Each case leaves the player zero or one short of the cards and the coins, so having exactly
    // the price must be enough.
    for (const auto& [cardsShort, coinsShort, answer] :
         {std::tuple{0, 0, CanUpgrade}, {0, 1, LackCoin}, {1, 0, LackChip}, {1, 1, LackChipAndCoin}}) {
        Hero(3).num = cost.cards - cardsShort;
        Count(Coin) = cost.coins - coinsShort;
        EXPECT_EQ(Player().IsCanUpgradeHero(3), answer);
    }
    EXPECT_EQ(Player().GetShowHeroAttributeInfo(3, HeroAttribute::Atk).upgradeValue, Row(3).AtkLv);
    // The table has one row for each level, so its size is the highest level. There is no next
    // gain to show there, and the value is -1.
    Hero(3).level = GetData<DataHero>().GetAllHeroLvData().Size();
    EXPECT_EQ(Player().IsCanUpgradeHero(3), LevelMax);
    EXPECT_EQ(Player().GetShowHeroAttributeInfo(3, HeroAttribute::Atk).upgradeValue, -1);
}

TEST_F(PlayerRulesTest, UpgradesGrowAHeroIntoWhatBattlesBuildAtThatLevel) {
    // Level 0 is a locked hero. The other figures stay those of level 1, so the step from 0 to 1
    // must not add growth on top of them.
    Hero(1).level = 0;
    for (int level = 1; level <= GetData<DataHero>().GetAllHeroLvData().Size(); ++level) {
        const int before = Hero(1).skillInfoDic.At(1001).level;
        // The flag is cleared on each pass, so that it tells about this one upgrade.
        Record().heroSkillTipDic[1001] = false;
        Player().UpgradeHeroLevel(Row(1));
        const CurrentHeroInfo built(level, Row(1), false, false, false);
        // The live hero has grown step by step and the other is built at the level in one go, so
        // their floats may differ slightly through rounding.
        EXPECT_NEAR(Hero(1).Hp, built.Hp, 0.01);
        EXPECT_NEAR(Hero(1).Atk, built.Atk, 0.01);
        EXPECT_NEAR(Hero(1).Def, built.Def, 0.01);
        for (const auto& [id, skill] : built.skillInfoDic) EXPECT_EQ(Hero(1).skillInfoDic.At(id).level, skill.level);
        EXPECT_EQ(Record().heroSkillTipDic[1001], built.skillInfoDic.At(1001).level > before) << level;
    }
    // The skill has to have risen at some level, or the check of its tip would have passed without
    // seeing a rise.
    EXPECT_GT(Hero(1).skillInfoDic.At(1001).level, 1);
}

TEST_F(PlayerRulesTest, CombatPowerWeighsTheEquippedHeroesByType) {
    // The three weights belong to Hp, Atk and Def in that order. Hero 4 is counted by hand and
    // hero 1 by the player, and the total must be their sum.
    const std::vector<float> weights = Cell::Floats(GameEntry::Config().GetString("bp_mage"));
    const float mage = weights[0] * Row(4).Hp + weights[1] * Row(4).Atk + weights[2] * Row(4).Def;
    Equip(1, 4);
    EXPECT_FLOAT_EQ(Player().CountAllCombatPower(), Player().CountHeroCombatPower(1) + mage);
    EXPECT_EQ(Player().GetHeroSlotIndexByHeroId(2), -1);
    EXPECT_EQ(log.TakeErrors("错误的heroId:2"), 1);
}

TEST_F(PlayerRulesTest, TheTopDivisionOpensEverySlotAndADemotionClosesNone) {
    Record().divisionId = GetData<DataDivision>().GetAllDivisionData().Keys().back();
    // The division was written directly, so the slots open only when this check runs. The second
    // call, from division 1, must leave them open.
    Player().CheckHeroSlotUnlock();
    Record().divisionId = 1;
    Player().CheckHeroSlotUnlock();
    EXPECT_EQ(Player().GetHeroSlotNum(), DataPlayer::BattleHeroSlotNum);
    EXPECT_EQ(Player().GetHeroSlotIndexByHeroId(1), 0);
}

TEST_F(PlayerRulesTest, RedPointsShowFreeSlotsAndAffordableLevels) {
    const auto points = [] {
        std::string shown;
        for (auto tab : {FunctionTipEnum::HeroForm, FunctionTipEnum::BattlePrepareForm, FunctionTipEnum::ShopForm})
            shown += Player().CheckTips(tab) == TipType::RedPoint ? '*' : '-';
        return shown;
    };
    // The free second slot marks both hero forms. Putting hero 2 there clears the marks, as
    // nothing can be afforded yet.
    EXPECT_EQ(points(), "**-");
    Equip(1, 2);
    EXPECT_EQ(points(), "---");
    Hero(5).num = Count(Coin) = 9999;
    EXPECT_EQ(points(), "**-");
    // A locked hero that could be paid for marks the hero form but not the battle preparation,
    // which counts heroes already unlocked.
    Hero(5).level = 0;
    EXPECT_EQ(points(), "*--");
}

TEST_F(PlayerRulesTest, TheTutorialsRewardPaysForAnUnlockAndFiveUpgradesOfAnyHero) {
    for (int id : Record().currentHeroInfoDic.Keys()) {
        // Cards and coins start from zero for each hero, so nothing left over from the one before
        // can help to pay.
        Hero(id).level = Hero(id).num = Count(Coin) = 0;
        Player().AddPublicRewardItem(
            RewardItemInfo::ParseList(GameEntry::Config().GetString("guide_settlement_reward")));
        while (Player().IsCanUpgradeHero(id) == HeroUpgradeType::CanUpgrade) {
            // The price depends on the present level, so both parts are paid before the upgrade,
            // which does not charge anything itself.
            Hero(id).num -= NextCost(id).cards;
            Count(Coin) -= NextCost(id).coins;
            Player().UpgradeHeroLevel(Row(id));
        }
        // Level 6 is one step for the unlock, from 0 to 1, and five upgrades after it.
        EXPECT_GE(Hero(id).level, 6) << id;
    }
}

}  // namespace
}  // namespace Orvane::Test
