/*
 * Checks the hero detail popup: upgrading, the toasts when something is lacking, and paging from
 * hero to hero. Heroes and coins are set in the record first, then the screen and the popup are
 * opened, so that both show the prepared values. Many checks compare the popup with the card and
 * the slot behind it, since one upgrade has to reach them all.
 */
#include "core/assets/asset_caches.h"
#include "hero_screen_test.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/skeleton_graphic.h"

namespace Orvane::Test {
namespace {

class HeroDetailTest : public HeroScreenTest {
protected:
    void OpenMainHero() {
        driver.Tap(Slot(0) + "/heroDetailInfoBtn");
        AwaitDetail();
    }
    Texts Attributes(const std::string& label) { return TextsIn(Detail("heroAttributesList"), label); }
    Texts Skills(const std::string& label) { return TextsIn(Detail("heroSkilList"), label); }
};

TEST_F(HeroDetailTest, AnUpgradeSpendsAndShowsEverywhereAndOutlastsARestart) {
    // Hero 1 is at level 4 with 13 cards. The upgrade takes 10 cards and 200 coins, which leaves 3
    // cards of the 12 needed next and 50 coins where 240 are asked.
    SetHero(1, 4, 13);
    SetHero(5, 1, 1);
    Coins() = 250;
    OpenScreen();
    OpenMainHero();
    const std::string heroPower = driver.Text("heroCombatPowerText");
    EXPECT_EQ(Attributes("attributeValueText"), (Texts{"1690", "81", "18"}));
    EXPECT_EQ(Attributes("attributeUpgradeValueText"), (Texts{"+130", "+6", "+1"}));
    EXPECT_EQ(Skills("upgradeTipText"), (Texts{"LV.5 UPGRADE", "MAX", "MAX"}));
    EXPECT_TRUE(IsShown(Card(1) + "/isNewTip"));

    EXPECT_EQ(Tap(Detail("upgradeBtn")), "");
    EXPECT_TRUE(IsShown("updateLevelSkeleton"));
    // Run right after the upgrade and again after the restart, so the live refresh and the loaded
    // save must give the same picture. The power is only compared with the value read before the
    // upgrade.
    const auto expectUpgraded = [&] {
        EXPECT_EQ(Coins(), 50);
        for (const std::string& path : {Detail("heroLevelText"), Card(0) + "/heroLevelText", Slot(0) + "/levelText"})
            EXPECT_EQ(driver.Text(path), "Lv.5") << path;
        EXPECT_EQ(driver.Text(Detail("heroCollectText")), "3/12");
        EXPECT_EQ(driver.Text(Detail("coinNumText")), "240");
        EXPECT_EQ(Attributes("attributeValueText"), (Texts{"1820", "87", "20"}));
        EXPECT_EQ(Skills("skillLevelText"), (Texts{"LV.2", "LV.1", "LV.1"}));
        EXPECT_TRUE(IsShown(Detail("heroSkilList/#0/redPoint")));
        EXPECT_NE(driver.Text("heroCombatPowerText"), heroPower);
        EXPECT_EQ(driver.Text("UIHeroForm/combatPowerText"), driver.Text("heroCombatPowerText"));
        EXPECT_FALSE(IsShown(Card(1) + "/isNewTip")) << "the coins no longer cover the other hero";
    };
    expectUpgraded();
    Restart();
    OpenScreen();
    OpenMainHero();
    expectUpgraded();

    // Opening the skill's description also clears its red point, on the screen and in the record;
    // a second tap folds the description away.
    Tap(Detail("heroSkilList/#0/skillBtn"));
    EXPECT_NE(driver.Text(Detail("skillDescText")).find("135%"), std::string::npos);
    EXPECT_FALSE(IsShown(Detail("redPoint")) || Record().heroSkillTipDic.At(1001));
    Tap(Detail("heroSkilList/#0/skillBtn"));
    EXPECT_FALSE(IsShown(Detail("skillDescText")));
}

TEST_F(HeroDetailTest, AShortageOrTheLastLevelGivesItsToastAndChangesNothing) {
    const struct {
        // Level 1 asks for 80 coins and 4 cards, so the first three rows are short by one coin, by
        // one card and by both. The last row has plenty of each but no level left to buy.
        int level, cards, coins;
        std::string toast, progress;
        bool priceIsRed;
    } cases[] = {
        {1, 4, 79, "LackCoin", "4/4", true},
        {1, 3, 80, "LackChip", "3/4", false},
        {1, 3, 79, "LackChipAndCoin", "3/4", true},
        {30, 99, 9999, "LevelMax", "0/0", false},
    };
    OpenScreen();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.toast);
        SetHero(1, each.level, each.cards);
        Coins() = each.coins;
        OpenMainHero();
        EXPECT_EQ(Tap(Detail("upgradeBtn")), each.toast);
        // Nothing may be spent by a refused upgrade, not even the part that the player could have
        // paid.
        EXPECT_EQ(std::tuple(Hero(1).level, Hero(1).num, Coins()), std::tuple(each.level, each.cards, each.coins));
        EXPECT_EQ(driver.Text(Detail("heroCollectText")), each.progress);
        // At the last level no price is shown and the pointer is null, which counts as not red.
        // Red is told from white by its green channel being 0.
        const SceneObject* price = Drive::FindShown(Detail("coinNumText"));
        EXPECT_EQ(price && price->Get<Label>()->color.g == 0, each.priceIsRed);
        Tap(Detail("closeBtn"));
    }

    // Carries on from the last case, so level 30 must still be there after the restart.
    Restart();
    OpenScreen();
    EXPECT_EQ(driver.Text(Card(0) + "/heroCollectText"), "max.");
    OpenMainHero();
    EXPECT_TRUE(IsShown(Detail("maxLevelText")));
    EXPECT_FALSE(IsShown(Detail("attributeUpgradeValueText")) || IsShown(Detail("upgradeContent")));
}

TEST_F(HeroDetailTest, PagesOnlyOnceItHasPoppedInAndShowsTheLastHeroTurnedTo) {
    Hero(5).isNewHero = true;
    OpenScreen();
    Tap(Card(0));
    // The tap on the right button comes while the popup is still popping in and must be ignored,
    // so the first hero stays.
    Play("tap UIHeroForm/heroOpBg/heroDetailInfoBtn\nuntil UIHeroDetailPopupForm 1\ntap rightBtn");
    AwaitDetail();
    EXPECT_EQ(driver.Text(Detail("heroNameText")), "Aldric");
    EXPECT_FALSE(IsShown("leftBtn"));
    EXPECT_EQ(driver.Text(Detail("heroSkilList/#2/upgradeTipText")), "LV.3 UNLOCK");
    EXPECT_TRUE(IsShown(Detail("heroSkilList/#2/lockMask")));

    // There and back within a frame: Borgrim's skeleton arrives when Aldric is shown again.
    driver.Shown("rightBtn").Get<Button>()->onClick.Emit();
    // No frame runs between the two clicks, so a skeleton that arrives late for the hero passed
    // over must not replace the one now wanted.
    driver.Shown("leftBtn").Get<Button>()->onClick.Emit();
    driver.Wait(0.2f);
    EXPECT_EQ(driver.Shown(Detail("heroSkeleton")).Get<SkeletonGraphic>()->Data(),
              SkeletonLoadManage::Skeleton("hero_1", {}, {}));
    // Turning to a hero, however briefly, is enough to take away its mark as new.
    EXPECT_FALSE(Hero(5).isNewHero || IsShown(Card(1) + "/isNewTip"));

    // Four turns from the first hero reach the last one, where there is nothing further to turn
    // to.
    for (int turn = 0; turn < 4; ++turn) driver.Tap("rightBtn");
    EXPECT_EQ(driver.Text(Detail("heroNameText")), "Rowena");
    EXPECT_FALSE(IsShown("rightBtn"));
}

}  // namespace
}  // namespace Orvane::Test
