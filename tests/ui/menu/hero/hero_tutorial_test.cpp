/*
 * Plays the menu tutorial through the hero screen and checks that it guides the player but does
 * not trap them. Begin sets the heroes, coins and due steps and restarts the game. The tests then
 * follow the pointing finger with Follow, which compares target and dialogue before it taps. Where
 * the tutorial cannot go on, for want of a hero, cards or coins, ExpectFreeToFight proves that the
 * player can still reach a battle.
 */
#include "hero_screen_test.h"
#include "platform/framework/settings.h"
#include "platform/outside/ad_service.h"
#include "ui/common/tutorial.h"

namespace Orvane::Test {
namespace {

class HeroTutorialTest : public HeroScreenTest {
protected:
    // The amounts for hero 1 starting at level 1: 40 cards and 800 coins cover five upgrades, up
    // to level 6, while 80 coins cover the first one.
    static constexpr int kCardsForFive = 40, kCoinsForFive = 800, kCoinsForOne = 80;

    // Hero 3 waits to be unlocked, and every step of the menus is due.
    void Begin(int mainHeroCards, int coins) {
        SetHero(3, 0, 1);
        SetHero(1, 1, mainHeroCards);
        Coins() = coins;
        for (GuideStep step : {GuideStep::GuideUnlockHero, GuideStep::GuideSwapHero, GuideStep::GuideUpgradeHero,
                               GuideStep::GuideStartBattle})
            Record().guideInfo.Set(step, GuideInfo::Due(step));
        // The menu has to come up with the steps already due. What a test changes after Begin
        // happens in the running game.
        Restart();
    }

    SceneObject* PointedAt() {
        // Gives the finger time to appear or to leave. Null means that nothing is pointed at.
        driver.Wait(0.2f);
        return Tutorial::PointedAt();
    }
    std::string Dialogue() { return IsShown("dialogue_text") ? driver.Text("dialogue_text") : ""; }

    void Follow(const std::string& path, const std::string& dialogue) {
        // Compares the object itself, not its name, so a finger on the same button of another card
        // fails. The tap comes last, since it moves the tutorial on.
        const SceneObject* target = PointedAt();
        EXPECT_EQ(target, &driver.Shown(path)) << path;
        EXPECT_EQ(Dialogue(), dialogue);
        driver.Tap(path);
    }

    void UnlockAndSwap() {
        OpenScreen();
        Play("wait 0.2\nswipe unlockMaskBtn 0 -600 0.1\nwait 0.3");  // must not take the card out of reach
        Follow(LockedCard(0), "Let's unlock the new hero!");
        Play("until UINewHeroShowForm/closeBtn 1\ntap UINewHeroShowForm/closeBtn");
        Follow(Card(0), "Tap the hero!");
        driver.Wait(0.2f);
        driver.TapAt({10, 10});  // must not close the panel
        Follow("switchBtn", "Tap the switch!");
        Follow(Slot(0) + "/heroSwitchBtn", "");
    }

    // Needs a hero on card 0 that can pay for an upgrade, because otherwise the panel has no
    // heroUpgradeBtn to point at.
    void OpenUpgrade() {
        Follow(Card(0), "Let's upgrade the hero!");
        Follow(Card(0) + "/heroUpgradeBtn", "Tap Info!");
        AwaitDetail();
    }

    void ExpectFreeToFight() {
        EXPECT_EQ(PointedAt(), nullptr);
        EXPECT_EQ(Dialogue(), "");
        // Some callers arrive with the details still open, which would cover the tabs.
        if (IsShown(Detail("closeBtn"))) Tap(Detail("closeBtn"));
        LeaveScreen();
        Play("wait 0.2\ntap UIBattlePrepareForm/battle_btn\nuntil UIBattleMatchForm 2");
    }
};

TEST_F(HeroTutorialTest, LeadsThroughUnlockSwapAndFiveUpgrades) {
    Begin(kCardsForFive, kCoinsForFive);
    UnlockAndSwap();
    OpenUpgrade();
    // Levels 1 to 6 take five taps, and the finger must return to the same button after each one.
    // After the fifth it moves to the close button.
    for (int upgrade = 0; upgrade < 5; ++upgrade) Follow(Detail("upgradeBtn"), "Upgrade the hero!");
    Follow(Detail("closeBtn"), "Now, we are fully prepared, show your strength to the enemies!");
    Follow("battle_toggle", "");
    EXPECT_EQ(Hero(1).level, 6);
    EXPECT_FALSE(Tutorial::IsDue(GuideStep::GuideUpgradeHero));
}

TEST_F(HeroTutorialTest, LetsGoWithNoHeroToUnlock) {
    Begin(0, 0);
    // Unlocked after the restart, so the unlock step is due but has no hero to work on.
    SetHero(3, 1, 0);
    OpenScreen();
    ExpectFreeToFight();
}

TEST_F(HeroTutorialTest, LetsGoWithNoHeroToUpgrade) {
    Begin(0, kCoinsForFive);
    UnlockAndSwap();
    ExpectFreeToFight();
}

TEST_F(HeroTutorialTest, LetsGoWithCardsButNoCoins) {
    Begin(kCardsForFive, 0);
    UnlockAndSwap();
    // The cards alone are enough for the tutorial to point at the hero. It has to let go after
    // this tap, as no coins are there to upgrade with.
    Follow(Card(0), "Let's upgrade the hero!");
    ExpectFreeToFight();
}

TEST_F(HeroTutorialTest, LetsGoWhenTheCoinsRunOutHalfWay) {
    Begin(kCardsForFive, kCoinsForOne);
    UnlockAndSwap();
    OpenUpgrade();
    // The first upgrade spends the 80 coins, so the tutorial must release the player with the
    // details open and four upgrades undone.
    Follow(Detail("upgradeBtn"), "Upgrade the hero!");
    ExpectFreeToFight();
}

TEST_F(HeroTutorialTest, LeavingBeforeTheMaskIsUpTakesTheBubbleAway) {
    Begin(0, 0);
    SetHero(3, 1, 0);
    OpenScreen();
    // The zero timeout means that the bubble is already up when the tab is tapped, without giving
    // the mask time to follow.
    Play("wait 0.3\ntap " + Card(0) + "/heroBtn\nuntil dialogue_text 0\ntap battle_toggle\ngone UIHeroForm");
    EXPECT_EQ(PointedAt(), nullptr);
    EXPECT_EQ(Dialogue(), "");
}

TEST_F(HeroTutorialTest, TheDetailsOpenedFromTheBattlePageLeadBackToABattle) {
    Record().guideInfo.Set(GuideStep::GuideStartBattle, GuideInfo::Due(GuideStep::GuideStartBattle));
    Tap("UIBattlePrepareForm/slotBtn");
    Tap("UIBattlePrepareForm/heroDetailInfoBtn");
    AwaitDetail();
    Tap(Detail("closeBtn"));
    Play("tap UIBattlePrepareForm/battle_btn\nuntil UIBattleMatchForm 2");
}

TEST_F(HeroTutorialTest, DetailsClosedBeforeTheFifthUpgradePointAtTheBattleTabAndLetGoThere) {
    for (GuideStep step : {GuideStep::GuideUpgradeHero, GuideStep::GuideStartBattle})
        Record().guideInfo.Set(step, GuideInfo::Due(step));
    for (const bool hasty : {false, true}) {
        SCOPED_TRACE(hasty ? "a tap before the finger is up" : "a tap where the finger points");
        OpenScreen();
        Tap(Card(0));
        Tap(Card(0) + "/heroDetailInfoBtn");
        AwaitDetail();
        // Uses the driver directly, because the Tap helper waits 0.2 seconds and the finger would
        // be up before the hasty tap.
        driver.Tap(Detail("closeBtn"));
        if (hasty)
            driver.Tap("battle_toggle");
        else
            Follow("battle_toggle", "");
        Play("until UIBattlePrepareForm 1\ngone UIHeroForm 1");
        EXPECT_EQ(PointedAt(), nullptr);
        EXPECT_FALSE(IsShown("UIGuideForm/mask"));
    }
    // No upgrade was made, so leaving the screen twice must not count the step as done.
    EXPECT_TRUE(Tutorial::IsDue(GuideStep::GuideUpgradeHero));
    Play("tap UIBattlePrepareForm/battle_btn\nuntil UIBattleMatchForm 2");
}

TEST_F(HeroTutorialTest, TheScreenShowsAnAdUnlessTheUnlockStepIsDue) {
    // Declared before the subscription, so that it is destroyed after it and the handler does not
    // write to a dead counter.
    int ads = 0;
    Lifetime listening;
    GameEntry::Setting().SetBool("Ad.FillInterstitial", true);
    // Saved before Begin, which restarts the game.
    GameEntry::Setting().Save();
    Begin(0, 0);
    SetHero(3, 1, 0);
    Service<AdService>().interstitial.onShow.Add(listening, [&](const AdEventArgs&) { ++ads; });
    driver.Wait(1);
    OpenScreen();
    LeaveScreen();
    EXPECT_EQ(ads, 0);

    // Finishing the step is the one change between the two visits, so it accounts for the single
    // ad.
    GetData<DataPlayer>().FinishGuide(GuideStep::GuideUnlockHero);
    OpenScreen();
    driver.Wait(0.2f);
    EXPECT_EQ(ads, 1);
}

}  // namespace
}  // namespace Orvane::Test
