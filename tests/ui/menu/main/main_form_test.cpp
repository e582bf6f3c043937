/*
 * Checks the frame around the menu pages: tabs, toasts, red points, notch covers, developer panel
 * and the tutorial's way in. Some tests tap as a player would, while others fire the game's events
 * directly and look at how the forms react. Start must come first, as it writes the settings and
 * waits for the menu. Restart keeps changes made to the record, while Crash drops what the game
 * had not yet saved, so a value that survives Crash was saved by the action itself.
 */
#include "core/events/battle_events.h"
#include "core/ui/ui_extension.h"
#include "menu_test.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/battle/tutorial/ui_guide_form.h"
#include "ui/common/feedback.h"

namespace Orvane::Test {
namespace {

class MainFormTest : public MenuTest {
protected:
    // In world space, so that objects under different parents can be compared.
    float CentreX(std::string_view path) { return driver.Shown(path).Rectangle()->WorldBounds().Centre().x; }
    SceneObject* PointedAt() {
        driver.Wait(0.3f);
        return driver.Shown("UIGuideForm").Get<UIGuideForm>()->PointedAt();
    }
    // Only sends the event, with Stop as the earlier state each time. No battle is started, so
    // this tests how the menu reacts to the news alone.
    void Announce(BattleState state) {
        GameEntry::Event().Fire<BattleStateChangedEventArgs>(BattleState::Stop, state, BattleType::Public);
        driver.Wait(0.1f);
    }
    static void MakeDue(GuideStep step) { Record().guideInfo.Set(step, GuideInfo::Due(step)); }
};

TEST_F(MainFormTest, TabsChangeThePageAndTheHighlightFollows) {
    Screen::Set({1080, 1920});
    Start();
    Play("tap hero_toggle\nuntil UIHeroForm 1\ngone UIBattlePrepareForm 1\nwait 0.4");
    EXPECT_NEAR(CentreX("moveSwitch/highlight"), CentreX("hero_toggle"), 1);
    EXPECT_FALSE(Shows("settingBtn") || Shows("playerInfoBg") || Shows("battle_toggle/select_img"));

    // The first tap hits the tab that is already selected and must do no harm. The 0.4 second wait
    // lets the highlight finish its slide.
    Play("tap hero_toggle\ntap battle_toggle\nuntil UIBattlePrepareForm 1\ngone UIHeroForm 1\nwait 0.4");
    EXPECT_NEAR(CentreX("moveSwitch/highlight"), CentreX("battle_toggle"), 1);
    EXPECT_TRUE(Shows("settingBtn") && Shows("playerInfoBg") && !Shows("hero_toggle/select_img"));

    // The event has to change the page and the tab just as a tap does, and also leave the jump in
    // the record.
    GameEntry::Event().Fire<JumpToHeroFormEventArgs>();
    Play("until UIHeroForm 1\nuntil hero_toggle/select_img 0");
    EXPECT_EQ(GetData<DataPlayer>().mainJumpPoint, MainJumpPoint::JumpHero);
}

TEST_F(MainFormTest, WhatIsLockedOnlyToasts) {
    Start();
    for (const char* button : {"dungeon_toggle/unlock_mask", "equip_toggle/unlock_mask", "shop_toggle/unlock_mask",
                               "coinAddBtn", "diamondAddBtn", "adTicketAddBtn"}) {
        driver.Tap(button);
        // Also waits for the toast to go. Otherwise the one from the last button could pass for an
        // answer to the next.
        ExpectToast("Lock");
        EXPECT_TRUE(Shows("battle_toggle/select_img")) << button;
    }
    Record().functionUnlockDic[EnumUnlock::Equip] = true;
    // The record alone does not redraw the tabs; this event makes the form read the unlocks again.
    GameEntry::Event().Fire<RefreshMainFormEventArgs>();
    Play("gone equip_toggle/unlock_mask 0.1\ntap equip_toggle\nuntil equip_toggle/select_img 0");
}

TEST_F(MainFormTest, ARedPointKeepsMovingAndLeavesTheSelectedTab) {
    Start();
    const AnimationState& state = driver.Shown("heroRedPointSkeleton").Get<SkeletonGraphic>()->State();
    EXPECT_EQ(state.Current()->Name(), "action");
    driver.Wait(2.2f);
    EXPECT_EQ(state.Current()->Name(), "move");
    // After a wait of 2.2 seconds, a time below 1 shows that the count began afresh and did not
    // run on from the first animation.
    EXPECT_LT(state.Current()->time, 1);
    // The zero timeout requires the point to be gone as soon as its tab is selected. It returns
    // when another tab is chosen.
    Play("tap hero_toggle\ngone heroRedPointSkeleton 0\ntap battle_toggle\nuntil heroRedPointSkeleton 0.4");
}

TEST_F(MainFormTest, TheBarsAndTheNotchCoverFollowTheBattle) {
    // The safe area starts at 50 and is 2250 high, which leaves 2400 - 50 - 2250 = 100 pixels at
    // the top and 50 at the bottom. Hence the top cover is about twice as high as the lower one.
    Screen::Set({1080, 2400}, Rect{0, 50, 1080, 2250});
    Start();
    EXPECT_NEAR(driver.Shown("topMask").Rectangle()->Size().y, 68.78, 0.01);
    EXPECT_NEAR(driver.Shown("bottomMask").Rectangle()->Size().y, 34.72, 0.01);

    // Matching hides the bars but keeps the cover, and the fight and its settlement hide both. The
    // last step returns to Stop to show that both come back.
    const std::tuple<BattleState, bool, bool> steps[] = {{BattleState::Matching, false, true},
                                                         {BattleState::Battling, false, false},
                                                         {BattleState::Settlement, false, false},
                                                         {BattleState::Stop, true, true}};
    for (const auto& [state, bars, cover] : steps) {
        Announce(state);
        EXPECT_EQ(Shows("UIMainForm/topContent"), bars);
        EXPECT_EQ(Shows("UIMainForm/bottom_toggles"), bars);
        EXPECT_EQ(Shows("UIMaskForm/topMask"), cover);
    }
}

TEST_F(MainFormTest, OneToastShowsAtATime) {
    Start();
    ShowToast("first");
    // Comes while the first toast is up and is dropped. A new toast is accepted once the first has
    // gone.
    ShowToast("second");
    ExpectToast("first");
    ShowToast("third");
    ExpectToast("third");
}

TEST_F(MainFormTest, TheDeveloperPanelNeedsItsSetting) {
    Start();
    EXPECT_FALSE(Shows("gmBtn"));
    // The first run proves that the button is absent by default. Start then writes the settings
    // again, this time with the panel switched on.
    driver.Restart();
    Start(R"("DeveloperPanel": true,)");
    const std::int64_t stamina = Stamina();
    Play("tap gmBtn\ntap gmStaminaBtn\ntap gmCoinBtn\ntap gmDiamondBtn\ntap gmBtn\ngone gmContent 0");
    // Drops unsaved changes, so the amounts below show that the panel's buttons save what they
    // give.
    Crash();
    Play("expect cionNumText 1M\nexpect diamondNumText 1M");
    EXPECT_EQ(Stamina(), stamina + 30);
}

TEST_F(MainFormTest, TheTutorialBattleTakesThePlaceOfTheBattlePage) {
    Start();
    MakeDue(GuideStep::GuideBattle);
    // The step is looked at on the way into the game, so the restart leads straight to the battle
    // and not to the menu.
    Restart();
    Play("until UIBattlingForm 1\ngone UIMainForm/bottom_toggles 1");
    EXPECT_FALSE(Shows("UIBattlePrepareForm"));
}

TEST_F(MainFormTest, TheTutorialLeadsToTheHeroTabOnlyForAHeroThatCanBeUnlocked) {
    Start();
    MakeDue(GuideStep::GuideUnlockHero);
    Restart();
    // The step is due, but the new record has no locked hero with enough cards, so there must be
    // neither a finger nor a text.
    EXPECT_EQ(PointedAt(), nullptr);
    EXPECT_FALSE(Drive::TextWithin(driver.Shown("UIGuideTipsForm")));

    CurrentHeroInfo& hero = Record().currentHeroInfoDic.At(2);
    // Level 0 locks hero 2, and 100 cards are more than the unlock needs, so the same step now has
    // a target.
    hero.level = 0;
    hero.num = 100;
    Owned(EnumRewardItem::Coin) = 10'000;
    Restart();
    EXPECT_EQ(PointedAt(), &driver.Shown("hero_toggle"));
    EXPECT_EQ(driver.Text("UIGuideTipsForm"),
              "Congratulations on your new hero, unlock him and let him join the battle!");
    Play("tap hero_toggle\nuntil UIHeroForm 1");
}

TEST_F(MainFormTest, AFormThatLacksItsParameterClosesAgainAndLeavesTheMenuUsable) {
    Start();
    for (EnumUIForm form : {EnumUIForm::UIBattlingForm, EnumUIForm::UISettlementForm, EnumUIForm::UIHeroDetailPopupForm,
                            EnumUIForm::UINewHeroShowForm}) {
        UIExtension::OpenUIForm(GameEntry::UI(), form);
        Play("wait 0.2");
        // Taking the errors out of the log lets the count start from zero for the next form.
        // Exactly one is expected from each opening.
        EXPECT_EQ(log.TakeErrors("needs a UI"), 1);
        EXPECT_FALSE(UIExtension::GetUIForm(GameEntry::UI(), form));
    }
    Play("tap hero_toggle\nuntil UIHeroForm 1");
}

TEST_F(MainFormTest, TheUpgradeRewardIsPaidOnce) {
    Start();
    // Both rounds can tap the claim button and see the items fly, but the balance is 100 after the
    // first and still 100 after the second.
    for (int opening = 0; opening < 2; ++opening) {
        UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIUnlockUIBattleUpgradeRewardForm);
        Play("wait 0.3\nexpect claim_text Claim\ntap claim_btn\nuntil UIItemsFlyForm 0.1\ngone claim_btn 0");
        Crash();
        EXPECT_EQ(Owned(EnumRewardItem::Coin), 100);
    }
}

}  // namespace
}  // namespace Orvane::Test
