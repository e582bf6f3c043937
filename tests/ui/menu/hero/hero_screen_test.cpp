#include "hero_screen_test.h"

#include <algorithm>

#include "core/assets/asset_caches.h"
#include "core/util/int_string_utility.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/skeleton_graphic.h"
#include "ui/common/hero_lists.h"

namespace Orvane::Test {
namespace {

std::string LineUpPower() {
    return IntStringUtility::IntToString2(static_cast<int>(GetData<DataPlayer>().CountAllCombatPower()));
}

TEST_F(HeroScreenTest, ListsTheLineUpFirstAndLockedHeroesWithCardsBeforeTheRest) {
    SetLineUp({2, 1});
    OpenScreen();
    EXPECT_EQ(TextsIn("unlockHeroList", "heroName"), (Texts{"Rowena", "Aldric", "Borgrim", "Morwen", "Sylva"}));
    EXPECT_FALSE(IsShown("lockHeroTitle"));
    EXPECT_EQ(driver.Text("UIHeroForm/skillDescText"), "The whole army moves 100% faster for 10 seconds.");
    Play(
        "tap switchSkillBtn\nuntil UISwitchArmsSkillForm 1\nwait 0.3\ntap UISwitchArmsSkillForm/closeBtn\n"
        "gone UISwitchArmsSkillForm 0.1");
    LeaveScreen();

    SetLineUp({1, kFree});
    SetHero(2, 0, 1);
    SetHero(3, 0, 0);
    SetHero(5, 0, 0);
    OpenScreen();
    EXPECT_TRUE(IsShown("lockHeroTitle"));
    EXPECT_EQ(TextsIn("lockHeroList", "heroName"), (Texts{"Rowena", "Borgrim", "Sylva"}));
    EXPECT_EQ(HeroLists::LockedByQuality(), (std::vector{5, 3, 2}));
}

TEST_F(HeroScreenTest, TheOperationPanelOffersWhatThePlayerCanDoAndClosesOnAPressElsewhere) {
    SetLineUp({1, kFree});
    SetHero(1, 1, 4);
    SetHero(5, 1, 1);
    Coins() = 80;
    OpenScreen();
    Tap(Card(0));
    EXPECT_TRUE(IsShown(Card(0) + "/heroUpgradeBtn") && IsShown(Card(0) + "/isNewTip"));
    EXPECT_EQ(driver.Text("switchOrEquipText"), "SWITCH");

    Tap(Card(1));
    EXPECT_FALSE(IsShown(Card(0) + "/heroOpBg"));
    EXPECT_TRUE(IsShown(Card(1) + "/heroDetailInfoBtn")) << "it has the cards, but not the coins";
    EXPECT_FALSE(IsShown(Card(1) + "/isNewTip"));
    EXPECT_EQ(driver.Text("switchOrEquipText"), "EQUIP");

    Tap("switchBtn");
    EXPECT_TRUE(IsShown(Slot(1) + "/switchHeroIcon"));
    EXPECT_FALSE(IsShown(Slot(2) + "/heroSwitchBtn")) << "a locked slot";
    Tap(Card(2));
    EXPECT_FALSE(IsShown("heroSwitchBtn"));
}

TEST_F(HeroScreenTest, EveryKindOfSwitchShowsAtOnceOutlastsARestartAndFights) {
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
    const auto expectLineUp = [&](const std::vector<int>& lineUp) {
        for (int index = 0; index < std::ssize(lineUp); ++index) {
            const CurrentHeroSlotInfo& slot = Record().currentHeroSlotInfos[index];
            EXPECT_EQ(slot.heroId, lineUp[index]);
            EXPECT_EQ(slot.heroSlotState == HeroSlotState::Free, lineUp[index] == kFree);
            EXPECT_EQ(IsShown(Slot(index) + "/selectHeroContent"), lineUp[index] == kFree);
            if (lineUp[index] == kFree) continue;
            const HeroData& hero = *GetData<DataHero>().GetHeroData(lineUp[index]);
            EXPECT_EQ(driver.Text(Slot(index) + "/heroNameText"), hero.Name);
            EXPECT_EQ(driver.Shown(Slot(index) + "/heroSkeleton").Get<SkeletonGraphic>()->Data(),
                      SkeletonLoadManage::Skeleton(hero.HeroSkeleton, {}, {}));
        }
        for (const auto& [id, hero] : Record().currentHeroInfoDic)
            EXPECT_EQ(hero.isBattle, std::count(lineUp.begin(), lineUp.end(), id) == 1) << "hero " << id;
        EXPECT_EQ(driver.Text("UIHeroForm/combatPowerText"), LineUpPower());
    };

    Record().divisionId = 3;
    SetLineUp({1, kFree, kFree});
    OpenScreen();
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << "hero " << step.hero << " to slot " << step.slot);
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
    Play("tap battle_btn\nuntil UIBattlingForm/heroList/#0");
    EXPECT_EQ(driver.Shown("UIBattlingForm/heroList/#0/heroIcon").Get<Image>()->sprite,
              SpriteLoadManage::Sprite("PublicIcon", "hero_4"));
}

TEST_F(HeroScreenTest, AChangeOfPowerFliesOneNumberAtATime) {
    SetLineUp({5, kFree});
    OpenScreen();
    const auto equip = [&](int card, int slot) {
        for (const std::string& path : {Card(card), std::string("switchBtn"), Slot(slot) + "/heroSwitchBtn"})
            driver.Tap(path), driver.Wait(0.1f);
    };
    equip(1, 0);
    const std::string fall = driver.Text("combatPowerChangeNumText");
    EXPECT_EQ(fall[0], '-');
    EXPECT_TRUE(IsShown("combatPowerDownSkeleton"));
    equip(1, 1);
    EXPECT_EQ(driver.Text("combatPowerChangeNumText"), fall);
    EXPECT_TRUE(IsShown("combatPowerUpSkeleton"));
    Play("gone combatPowerChangeNumText 1\ngone combatPowerUpSkeleton 1\ngone combatPowerDownSkeleton 0");
}

TEST_F(HeroScreenTest, ANewSlotOpensOnceAndALockedOneNamesItsDivision) {
    Record().isPlayUnlockSkeleton1[1] = true;
    OpenScreen();
    EXPECT_TRUE(IsShown(Slot(1) + "/lockContent") && IsShown(Slot(1) + "/unlockSkeleton"));
    EXPECT_EQ(driver.Text(Slot(4) + "/unlockConditionText"), "Platinum 3");
    driver.Until(Slot(1) + "/selectHeroContent", 2);
    LeaveScreen();
    OpenScreen();
    EXPECT_FALSE(IsShown(Slot(1) + "/unlockSkeleton"));
}

TEST_F(HeroScreenTest, ALockedHeroIsGreyUntilItsCardsUnlockItOnce) {
    const auto openLockedList = [&] {
        OpenScreen();
        driver.Shown("heroScroll").Get<ScrollView>()->SetNormalizedPosition({0, 0});
        driver.Frame();
    };
    const auto isGrey = [&] { return driver.Shown(LockedCard(0) + "/heroIcon").Get<Image>()->material != nullptr; };
    SetHero(2, 0, 1);
    Restart();
    openLockedList();
    EXPECT_TRUE(isGrey());
    EXPECT_FALSE(IsShown("unlockMaskBtn") || IsShown(LockedCard(0) + "/isNewTip"));
    Tap(LockedCard(0));
    AwaitDetail();
    EXPECT_EQ(driver.Text(Detail("heroCollectText")), "1/2");
    for (const char* absent : {"upgradeBtn", "leftBtn", "rightBtn", "attributeUpgradeValueText"})
        EXPECT_FALSE(IsShown(Detail(absent))) << absent;

    Hero(2).num = 9;
    Restart();
    openLockedList();
    EXPECT_FALSE(isGrey());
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
    EXPECT_EQ(Hero(2).num, 7);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(Hero(2).isNewHero);
}

}  // namespace
}  // namespace Orvane::Test
