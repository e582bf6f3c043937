/*
 * Checks the battle page before a match: the stamina price, the hero cards, the locked slot and
 * the last step of the tutorial. The tests write straight into the player's record and then fire
 * an event or change an item, because the page does not notice such a write by itself. Where a
 * result must have been saved, the game is restarted and the record read again.
 */
#include "core/events/battle_events.h"
#include "core/events/guide_events.h"
#include "core/events/menu_events.h"
#include "data/managers/data_hero.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "round_test.h"

namespace Orvane::Test {
namespace {

class PrepareTest : public RoundTest {
protected:
    // Any change of an item makes the page read the record again.
    void Refresh() {
        GetData<DataPlayer>().AddRewardItem(EnumRewardItem::Diamond, 1, true);
        Play("wait 0.1");
    }
    Color CostColor() { return driver.Shown("battleStaminaNumText").Get<Label>()->color; }
};

TEST_F(PrepareTest, TheLastStaminaPaysForOneMatchHoweverOftenTheButtonIsTapped) {
    // One less than the price of 5: the price turns red, and a tap gives a tip but neither a match
    // nor a loss of stamina.
    Count(EnumRewardItem::Stamina) = 4;
    Refresh();
    EXPECT_EQ(CostColor(), kRed);
    Play("expect battleStaminaNumText 5\ntap battle_btn\nuntil UITipsForm 1\nwait 0.3\ngone UIBattleMatchForm 0");
    EXPECT_EQ(Count(EnumRewardItem::Stamina), 4);

    Count(EnumRewardItem::Stamina) = 5;
    Refresh();
    EXPECT_EQ(CostColor(), kWhite);

    // Enough for two matches, so the stamina alone would not stop a second start. Both clicks come
    // within one frame, before the page can close, and only one may count: 10 - 5 leaves 5, also
    // after the restart.
    Count(EnumRewardItem::Stamina) = 10;
    const int& stateChanges = Heard<ChangeBattleStateEventArgs>();
    Button& button = *driver.Shown("battle_btn").Get<Button>();
    button.onClick.Emit();
    button.onClick.Emit();
    Play("until UIBattleMatchForm 1\ngone UIBattlePrepareForm 0.1");
    EXPECT_EQ(stateChanges, 1);
    Restart();
    EXPECT_EQ(Count(EnumRewardItem::Stamina), 5);
}

TEST_F(PrepareTest, ACardShowsHowNearTheNextLevelIs) {
    // A reference into the record, so what the lambda below assigns is what the page reads.
    CurrentHeroInfo& hero = Record().currentHeroInfoDic.At(Record().currentHeroSlotInfos[0].heroId);
    const DataHero& heroes = GetData<DataHero>();
    const UpgradeCost cost = DataPlayer::GetUpgradeHeroItemNum(*heroes.GetHeroLvData(hero.level + 1),
                                                               heroes.GetHeroData(hero.heroId)->Quality);
    const std::string card = "UIBattlePrepareForm/heroSlotList/#0/";
    const auto change = [&](int level, int cards) {
        hero.level = level;
        hero.num = cards;
        GameEntry::Event().Fire<RefreshHeroSlotCellEventArgs>(hero.heroId, -1);
        Play("wait 0.1");
    };
    // Exactly the price of the next level, so from here on only the number of cards decides
    // whether the hero can be upgraded.
    Count(EnumRewardItem::Coin) = cost.coins;

    change(hero.level, 1);
    EXPECT_EQ(driver.Text(card + "heroCollectText"), Format("1/{0}", cost.cards));
    EXPECT_FLOAT_EQ(driver.Shown(card + "heroCollectSlider").Get<Slider>()->Value(), 1.f / cost.cards);
    Play(Format("gone {0}redPoint 0\ntap {0}slotBtn\nuntil {0}heroDetailInfoBtn 0.1\ngone {0}heroUpgradeBtn 0", card));

    // The buttons opened by the tap above are still showing, so the upgrade button must replace
    // the detail button without another tap.
    change(hero.level, cost.cards);
    Play(Format("until {0}redPoint 0\nuntil {0}heroUpgradeBtn 0\ngone {0}heroDetailInfoBtn 0", card));

    // Levels count from one, so the size of the table is also the number of the last level.
    change(heroes.GetAllHeroLvData().Size(), 0);
    Play(Format("expect {0}heroCollectText max.\ngone {0}redPoint 0\ngone {0}sliderIcon 0", card));
    Play(Format("tap {0}heroDetailInfoBtn\nuntil UIHeroDetailPopupForm 1\ngone {0}slotOpBg 0", card));
}

TEST_F(PrepareTest, ASlotOpensOnceAndThenLeadsToTheHeroScreen) {
    const std::string slot = "UIBattlePrepareForm/heroSlotList/#2/";
    Play(Format("expect {0}unlockConditionText Bronze 1\ngone {0}slotBtn 0", slot));
    Record().divisionId = 3;
    GetData<DataPlayer>().CheckHeroSlotUnlock();
    // The first refresh after the unlocking plays the animation, and the hero content may take up
    // to 2 s to follow.
    Refresh();
    Play(Format("until {0}unlockSkeleton 0\nuntil {0}lockContent 0\nuntil {0}selectHeroContent 2", slot));
    // On a second refresh the content must be there at once, which shows that the unlocking is not
    // played again.
    Refresh();
    Play(Format("until {0}selectHeroContent 0\ntap {0}slotBtn\nwait 0.2\nexpect {0}switchOrEquipText EQUIP", slot));
    Play(Format("tap {0}switchOrEquipBtn\nuntil UIHeroForm 1\ngone UIBattlePrepareForm 0.1", slot));
}

TEST_F(PrepareTest, TheTutorialsLastStepLetsGoEvenWithoutStamina) {
    Record().guideInfo.Set(GuideStep::GuideStartBattle, GuideInfo::Due(GuideStep::GuideStartBattle));
    Count(EnumRewardItem::Stamina) = 0;
    // Saved by hand, because the restart reads the record from the save.
    GetData<DataPlayer>().SaveData();
    Restart();
    Play("wait 1");
    // While the tutorial holds the screen, a tap beside its button cannot get through. The same
    // tap succeeds below, after the battle button has been tapped.
    EXPECT_THROW(Play("tap heroSlotList/#0/slotBtn"), Drive::StepFailure);
    Play("tap battle_btn\nwait 0.5\ntap heroSlotList/#0/slotBtn");
    EXPECT_FALSE(GetData<DataPlayer>().CheckGuideShouldBeShow(GuideStep::GuideStartBattle));
}

}  // namespace
}  // namespace Orvane::Test
