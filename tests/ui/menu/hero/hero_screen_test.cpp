/*
 * Drives the hero screen of the running game by tapping paths, then compares what is on screen
 * with the player's record. A test usually edits the record first and then opens the screen.
 * Several tests restart the game afterwards, to show that a change was saved and not merely
 * displayed. Card positions are not fixed: the heroes of the line-up lead the unlocked list and
 * the others follow by falling quality, so a switch or an unlock can move a hero to another index.
 */
#include "hero_screen_test.h"

#include <algorithm>

#include "core/assets/asset_caches.h"
#include "core/ui/ui_behavior.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_form.h"
#include "core/util/int_string_utility.h"
#include "platform/widgets/button.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/common/hero_lists.h"

namespace Orvane::Test {
namespace {

// Reads the record at the moment of the call, so call it after the switch has been made. The
// fraction is cut off before the number is formatted.
std::string LineUpPower() {
    return IntStringUtility::IntToString2(static_cast<int>(GetData<DataPlayer>().CountAllCombatPower()));
}

TEST_F(HeroScreenTest, ListsTheLineUpFirstAndLockedHeroesWithCardsBeforeTheRest) {
    SetLineUp({2, 1});
    OpenScreen();
    // Slots 0 and 1 hold heroes 2 and 1, so those two come first in slot order. The rest follow by
    // falling quality, as 5, 4, 3.
    EXPECT_EQ(TextsIn("unlockHeroList", "heroName"), (Texts{"Rowena", "Aldric", "Borgrim", "Morwen", "Sylva"}));
    EXPECT_FALSE(IsShown("lockHeroTitle"));
    EXPECT_EQ(driver.Text("UIHeroForm/skillDescText"), "The whole army moves 100% faster for 10 seconds.");
    Play(
        "tap switchSkillBtn\nuntil UISwitchArmsSkillForm 1\nwait 0.3\ntap UISwitchArmsSkillForm/closeBtn\n"
        "gone UISwitchArmsSkillForm 0.1");
    LeaveScreen();

    SetLineUp({1, kFree});
    // Level 0 makes a hero locked. Rowena keeps one card while Sylva and Borgrim have none, which
    // is the difference the next order depends on.
    SetHero(2, 0, 1);
    SetHero(3, 0, 0);
    SetHero(5, 0, 0);
    OpenScreen();
    EXPECT_TRUE(IsShown("lockHeroTitle"));
    EXPECT_EQ(TextsIn("lockHeroList", "heroName"), (Texts{"Rowena", "Borgrim", "Sylva"}));
    // By quality alone the order is 5, 3, 2. The screen shows 2, 5, 3, because a hero with cards
    // moves ahead of those without.
    EXPECT_EQ(HeroLists::LockedByQuality(), (std::vector{5, 3, 2}));
}

TEST_F(HeroScreenTest, TheOperationPanelOffersWhatThePlayerCanDoAndClosesOnAPressElsewhere) {
    SetLineUp({1, kFree});
    // Hero 1 can pay for an upgrade with 4 cards and 80 coins. Hero 5 has a card, but 80 coins are
    // too few for it, so its panel offers the details button instead.
    SetHero(1, 1, 4);
    SetHero(5, 1, 1);
    Coins() = 80;
    OpenScreen();
    Tap(Card(0));
    EXPECT_TRUE(IsShown(Card(0) + "/heroUpgradeBtn") && IsShown(Card(0) + "/isNewTip"));
    EXPECT_EQ(driver.Text("switchOrEquipText"), "SWITCH");

    // Card 1 is Borgrim, the best hero outside the line-up. Opening his panel must close the one
    // on card 0.
    Tap(Card(1));
    EXPECT_FALSE(IsShown(Card(0) + "/heroOpBg"));
    EXPECT_TRUE(IsShown(Card(1) + "/heroDetailInfoBtn")) << "it has the cards, but not the coins";
    EXPECT_FALSE(IsShown(Card(1) + "/isNewTip"));
    EXPECT_EQ(driver.Text("switchOrEquipText"), "EQUIP");

    // Switch mode marks the slots that can take the hero. Slot 1 is free and takes part; slot 2
    // was left out of the line-up and stays locked.
    Tap("switchBtn");
    EXPECT_TRUE(IsShown(Slot(1) + "/switchHeroIcon"));
    EXPECT_FALSE(IsShown(Slot(2) + "/heroSwitchBtn")) << "a locked slot";
    // A tap on another card ends switch mode without a switch, so no slot may keep its button.
    Tap(Card(2));
    EXPECT_FALSE(IsShown("heroSwitchBtn"));
}

TEST_F(HeroScreenTest, EveryKindOfSwitchShowsAtOnceOutlastsARestartAndFights) {
    // Each step starts from the line-up the one before it left. In turn: a hero onto itself, the
    // main hero moved to a free slot (both refused), a hero put in a free slot, a move from slot 2
    // to 1, a swap of 1 and 5, and hero 4 replacing hero 5.
    const struct {
        int hero, slot;
        std::vector<int> lineUp;
        std::string toast;
    } steps[] = {
        {1, 0, {1, kFree, kFree}, "Can't switch between the same heroes"},
        {1, 1, {1, kFree, kFree}, "The main hero cannot be empty"},
        {5, 2, {1, kFree, 5}, ""},
        {5, 1, {1, 5, kFree}, ""},
        {1, 1, {5, 1, kFree}, ""},
        {4, 0, {4, 1, kFree}, ""},
    };
    // Checks one line-up in the slots of the record, in the slots on screen, in the battle flags
    // of the heroes and in the power shown. A switch that updates just one of these fails here.
    const auto expectLineUp = [&](const std::vector<int>& lineUp) {
        for (int index = 0; index < std::ssize(lineUp); ++index) {
            const CurrentHeroSlotInfo& slot = Record().currentHeroSlotInfos[index];
            EXPECT_EQ(slot.heroId, lineUp[index]);
            EXPECT_EQ(slot.heroSlotState == HeroSlotState::Free, lineUp[index] == kFree);
            EXPECT_EQ(IsShown(Slot(index) + "/selectHeroContent"), lineUp[index] == kFree);
            // A free slot has no hero to look up, so the name and figure are skipped.
            if (lineUp[index] == kFree) continue;
            const HeroData& hero = *GetData<DataHero>().GetHeroData(lineUp[index]);
            EXPECT_EQ(driver.Text(Slot(index) + "/heroNameText"), hero.Name);
            EXPECT_EQ(driver.Shown(Slot(index) + "/heroSkeleton").Get<SkeletonGraphic>()->Data(),
                      SkeletonLoadManage::Skeleton(hero.HeroSkeleton, {}, {}));
        }
        // Goes through the whole record, not just the line-up, to catch a replaced hero that is
        // still flagged. After the last step hero 5 must have lost its flag.
        for (const auto& [id, hero] : Record().currentHeroInfoDic)
            EXPECT_EQ(hero.isBattle, std::count(lineUp.begin(), lineUp.end(), id) == 1) << "hero " << id;
        EXPECT_EQ(driver.Text("UIHeroForm/combatPowerText"), LineUpPower());
    };

    Record().divisionId = 3;
    SetLineUp({1, kFree, kFree});
    OpenScreen();
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "hero " << step.hero << " to slot " << step.slot);
        // Read again for each step, because the last switch may have reordered the cards. The
        // position of the hero's id in this list is the index of its card.
        const std::vector<int> cards = HeroLists::Owned();
        Tap(Card(std::find(cards.begin(), cards.end(), step.hero) - cards.begin()));
        Tap("switchBtn");
        EXPECT_EQ(Tap(Slot(step.slot) + "/heroSwitchBtn"), step.toast);
        expectLineUp(step.lineUp);
    }
    Restart();
    OpenScreen();
    expectLineUp({4, 1, kFree});

    LeaveScreen();
    Play("tap battle_btn\nuntil UIBattlingForm/heroList/#1");
    // The free third slot gives no cell, so two heroes fight, in slot order.
    ASSERT_EQ(driver.Shown("UIBattlingForm/heroList").ChildCount(), 2);
    for (const auto& [cell, icon] : {std::pair{0, "hero_4"}, {1, "hero_1"}})
        EXPECT_EQ(driver.Shown(Format("UIBattlingForm/heroList/#{0}/heroIcon", cell)).Get<Image>()->sprite,
                  SpriteLoadManage::Sprite("PublicIcon", icon));
}

TEST_F(HeroScreenTest, AChangeOfPowerFliesOneNumberAtATime) {
    SetLineUp({5, kFree});
    OpenScreen();
    const auto equip = [&](int card, int slot) {
        // Waits 0.1 seconds after a tap, half as long as the Tap helper, so that the second switch
        // comes while the first number is still flying.
        for (const std::string& path : {Card(card), std::string("switchBtn"), Slot(slot) + "/heroSwitchBtn"})
            driver.Tap(path), driver.Wait(0.1f);
    };
    // Card 1 is Morwen, who replaces the better Borgrim in slot 0, so the power falls.
    equip(1, 0);
    const std::string fall = driver.Text("combatPowerChangeNumText");
    EXPECT_EQ(fall[0], '-');
    EXPECT_TRUE(IsShown("combatPowerDownSkeleton"));
    // Morwen now leads the list and Borgrim is card 1. Putting him in the free slot raises the
    // power, yet the number on screen stays the earlier fall while the upward effect already
    // plays.
    equip(1, 1);
    EXPECT_EQ(driver.Text("combatPowerChangeNumText"), fall);
    EXPECT_TRUE(IsShown("combatPowerUpSkeleton"));
    Play("gone combatPowerChangeNumText 1\ngone combatPowerUpSkeleton 1\ngone combatPowerDownSkeleton 0");
}

TEST_F(HeroScreenTest, ANewSlotOpensOnceAndALockedOneNamesItsDivision) {
    // This flag makes the opening animation due. SetLineUp clears it for the slots it opens, which
    // is why this test does not call it.
    Record().isPlayUnlockSkeleton1[1] = true;
    OpenScreen();
    EXPECT_TRUE(IsShown(Slot(1) + "/lockContent") && IsShown(Slot(1) + "/unlockSkeleton"));
    EXPECT_EQ(driver.Text(Slot(4) + "/unlockConditionText"), "Platinum 3");
    driver.Until(Slot(1) + "/selectHeroContent", 2);
    LeaveScreen();
    OpenScreen();
    // The first visit used up the flag, so the animation does not play again.
    EXPECT_FALSE(IsShown(Slot(1) + "/unlockSkeleton"));
}

TEST_F(HeroScreenTest, ASlotThatIsOpeningTakesAHero) {
    Record().isPlayUnlockSkeleton1[1] = true;
    OpenScreen();
    const int hero = HeroLists::Owned()[1];
    Tap(Card(1));
    Tap("switchBtn");
    // Guards the premise: the two taps take about 0.4 seconds, and the rest proves nothing unless
    // the animation is still running.
    ASSERT_TRUE(IsShown(Slot(1) + "/unlockSkeleton")) << "the slot has finished opening";
    EXPECT_TRUE(IsShown(Slot(1) + "/switchHeroIcon"));
    Tap(Slot(1) + "/heroSwitchBtn");
    EXPECT_EQ(Record().currentHeroSlotInfos[1].heroId, hero);
    driver.Wait(1.5f);
    // By now the opening has run out. Its end must not put the empty-slot view over the hero
    // equipped meanwhile.
    EXPECT_TRUE(IsShown(Slot(1) + "/heroContent"));
    EXPECT_FALSE(IsShown(Slot(1) + "/unlockSkeleton") || IsShown(Slot(1) + "/selectHeroContent"));
}

TEST_F(HeroScreenTest, ALockedHeroIsGreyUntilItsCardsUnlockItOnce) {
    SetHero(2, 0, 1);
    Restart();
    OpenLockedList();
    EXPECT_TRUE(IsGrey(LockedCard(0)));
    EXPECT_FALSE(IsShown("unlockMaskBtn") || IsShown(LockedCard(0) + "/isNewTip"));
    Tap(LockedCard(0));
    AwaitDetail();
    // One card of the two needed, so the details show the progress but no way to upgrade or to
    // page between heroes.
    EXPECT_EQ(driver.Text(Detail("heroCollectText")), "1/2");
    for (const char* absent : {"upgradeBtn", "leftBtn", "rightBtn", "attributeUpgradeValueText"})
        EXPECT_FALSE(IsShown(Detail(absent))) << absent;

    Hero(2).num = 9;
    Restart();
    OpenLockedList();
    EXPECT_FALSE(IsGrey(LockedCard(0)));
    // Copied by value, since Coins() returns a reference into the record and would follow a
    // change.
    const std::int64_t coins = Coins();
    // Two taps within one frame, before the list is rebuilt.
    for (int tap = 0; tap < 2; ++tap) driver.Shown("unlockMaskBtn").Get<Button>()->onClick.Emit();
    Play(
        "until UINewHeroShowForm 1\nwait 1.2\nexpect UINewHeroShowForm/heroNameText Rowena\n"
        "expect UINewHeroShowForm/qualityText Rare\ntap UINewHeroShowForm/heroSkilList/#1/skillBtn\n"
        "expect UINewHeroShowForm/skillDescText Each lancer strikes with 33% of Rowena's attack.\n"
        "tap UINewHeroShowForm/closeBtn\ngone UINewHeroShowForm 0.1\ngone lockHeroTitle 0");

    Restart();
    EXPECT_EQ(Hero(2).level, 1);
    // One unlock takes 2 of the 9 cards and leaves 7. A second unlock from the double tap would
    // leave fewer. Coins are not part of the price.
    EXPECT_EQ(Hero(2).num, 7);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Hero(2).isNewHero);
}

TEST_F(HeroScreenTest, ASkeletonThatArrivesAfterItsFormHasClosedIsNotPutOnIt) {
    SetHero(2, 0, 9);
    SetHero(4, 0, 0);
    Restart();
    OpenLockedList();
    // Closes the form as soon as it has opened, while the hero's skeleton is still loading.
    const auto closeAtOnce = [&](EnumUIForm formId, const std::string& button, int heroId) {
        SCOPED_TRACE(button);
        driver.Shown(button).Get<Button>()->onClick.Emit();
        UIFormBase* form = nullptr;
        // Steps single frames, up to 60, to catch the form in the first frame in which it exists.
        // A longer wait could let the skeleton arrive before the close.
        for (int frame = 0; frame < 60 && !form; ++frame) {
            driver.Frame();
            form = UIExtension::GetUIForm(GameEntry::UI(), formId);
        }
        ASSERT_NE(form, nullptr);
        const SkeletonGraphic& figure = *form->Object().Require<UIBehavior>().FindSkeletonUI("heroSkeleton");
        const SkeletonData* before = figure.Data();
        form->Close();
        driver.Wait(0.5f);
        const std::string& skeleton = GetData<DataHero>().GetHeroData(heroId)->HeroSkeleton;
        const SkeletonData* arrived = SkeletonLoadManage::Skeleton(skeleton, {}, {});
        // Without a loaded skeleton that differs from the old one, an unchanged figure would prove
        // nothing.
        ASSERT_NE(arrived, nullptr) << "it has loaded meanwhile";
        EXPECT_NE(arrived, before);
        EXPECT_EQ(figure.Data(), before);
    };
    // The details come first because they leave the list alone. Unlocking hero 2 takes it out of
    // the locked list, and hero 4 would no longer be at index 1.
    closeAtOnce(EnumUIForm::UIHeroDetailPopupForm, LockedCard(1) + "/heroBtn", 4);
    closeAtOnce(EnumUIForm::UINewHeroShowForm, LockedCard(0) + "/unlockMaskBtn", 2);
}

// A record saved before every hero began unlocked, and before the battle slots: Morwen has no cards to be
// unlocked with, and Rowena just enough.
class OlderRecordTest : public HeroScreenTest {
protected:
    // The base constructor copies the fixture's files into the data folder before it waits for the
    // menu, so the game loads the old record.
    OlderRecordTest() : HeroScreenTest("older_record") {}
};

TEST_F(OlderRecordTest, ItsLockedHeroesAreGreyUntilUnlockedAndThenRevealed) {
    // Runs once with the screen still open after the unlock and once after a restart, so the live
    // list and the saved one must agree.
    const auto expectLockedList = [&] {
        OpenLockedList();
        EXPECT_EQ(TextsIn("lockHeroList", "heroName"), (Texts{"Morwen"}));
        EXPECT_TRUE(IsGrey(LockedCard(0)));
        EXPECT_FALSE(IsShown(LockedCard(0) + "/unlockMaskBtn") || IsShown(LockedCard(0) + "/isNewTip"));
        // Aldric leads as the hero of slot 0. Rowena, just unlocked, comes last as the lowest
        // quality of the others.
        EXPECT_EQ(TextsIn("unlockHeroList", "heroName"), (Texts{"Aldric", "Borgrim", "Sylva", "Rowena"}));
        EXPECT_EQ(driver.Text(Slot(0) + "/heroNameText"), "Aldric");
    };
    OpenLockedList();
    EXPECT_EQ(TextsIn("lockHeroList", "heroName"), (Texts{"Rowena", "Morwen"}));
    EXPECT_EQ(TextsIn("lockHeroList", "heroCollectText"), (Texts{"2/2", "0/1"}));
    EXPECT_FALSE(IsGrey(LockedCard(0)));
    EXPECT_TRUE(IsGrey(LockedCard(1)));
    EXPECT_TRUE(IsShown(LockedCard(0) + "/unlockMaskBtn") && IsShown(LockedCard(0) + "/isNewTip"));
    EXPECT_FALSE(IsShown(LockedCard(1) + "/unlockMaskBtn") || IsShown(LockedCard(1) + "/isNewTip"));

    Play(
        "tap UIHeroForm/lockHeroList/#0/unlockMaskBtn\nuntil UINewHeroShowForm/closeBtn 2\n"
        "expect UINewHeroShowForm/heroNameText Rowena\nexpect UINewHeroShowForm/qualityText Rare\n"
        "tap UINewHeroShowForm/closeBtn\ngone UINewHeroShowForm 0.1");
    expectLockedList();
    Restart();
    expectLockedList();
    // The unlock used exactly the 2 cards she had, so none remain.
    EXPECT_EQ(std::tuple(Hero(2).level, Hero(2).num, Hero(2).isNewHero), std::tuple(1, 0, true));
}

}  // namespace
}  // namespace Orvane::Test
