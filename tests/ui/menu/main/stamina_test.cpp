/*
 * Drives the stamina display and its purchase popup against a clock that the tests move
 * themselves. ComeBack sets the stored stamina and the date of its last recovery, restarts the
 * game and holds the clock still while it loads, so that the expected figures can be exact to the
 * second. The other tests spend, buy or earn stamina in a running game. Most figures are checked
 * twice, on the screen and again after Crash or a fresh load of the record. Amounts, costs and
 * limits are read from the game's configuration, not written into the tests.
 */
#include "core/assets/asset_caches.h"
#include "core/util/time_utility.h"
#include "menu_test.h"
#include "platform/base/clock.h"
#include "platform/framework/config.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "support/time_zone.h"

namespace Orvane::Test {
namespace {

constexpr int kHour = 3600;
constexpr int kFramesToLoad = 600;

int Configured(std::string_view key) { return GameEntry::Config().GetInt(key); }

class StaminaTest : public MenuTest {
protected:
    // Quits with that much stamina, and starts again that long after its last recovery.
    void ComeBack(std::int64_t stamina, std::int64_t secondsLater) {
        const auto now = static_cast<std::int64_t>(Clock::Now());
        Stamina() = stamina;
        // Both values must be in the record before Restart, since the game that starts next works
        // out the recovery from them. A negative secondsLater puts the last recovery in the
        // future.
        Record().lastRecoverStaminaDate = now - secondsLater;
        driver.Restart();
        // The calendar stands still while the game loads.
        for (int frame = 0; frame < kFramesToLoad && !Shows("UIMainForm"); ++frame) {
            // Advancing by the target less the present time puts the clock back to the middle of
            // the same second. Truncated, it still reads `now`, so the time away stays exact
            // however many frames the loading takes.
            Clock::Advance(static_cast<double>(now) + 0.5 - Clock::Now());
            driver.Frame();
        }
        ReachMenu();
    }
    void OpenPopup() { Play("tap staminaAddBtn\nuntil UIMainBuyStaminaPopupForm 1\nwait 0.3"); }
    void ClosePopup() { driver.Tap("UIMainBuyStaminaPopupForm/closeBtn"); }
    void ExpectUsesLeft(int byAd, int byDiamonds) {
        EXPECT_EQ(driver.Text("adRemainCountText"), Format("Today's remaining counts: {0}", byAd));
        EXPECT_EQ(driver.Text("diamondRemainCountText"), Format("Today's remaining counts: {0}", byDiamonds));
    }

    TimeZone zone{kCentralEurope};  // the game starts at 09:00
};

TEST_F(StaminaTest, ItRecoversWhileTheGameIsClosed) {
    Start();
    const int period = Configured("stamina_recovery"), limit = Record().StaminaLimit;
    // Five periods and 7 seconds turn 3 into 8 and leave period - 7 on the countdown. A last
    // recovery in the future gives nothing and starts a whole period. Recovery stops at the limit,
    // but stamina already above it is neither cut nor raised. A countdown of 0 stands for a hidden
    // label.
    const struct {
        std::int64_t before, away, after, countdown;
    } cases[] = {{3, period / 2, 3, period - period / 2}, {3, period, 4, period},
                 {3, 5 * period + 7, 8, period - 7},      {3, -50 * period, 3, period},
                 {limit - 2, 2 * period, limit, 0},       {3, 1'700'000'000, limit, 0},
                 {limit + 9, 50 * period, limit + 9, 0}};
    for (const auto& [before, away, after, countdown] : cases) {
        SCOPED_TRACE(away);
        ComeBack(before, away);
        EXPECT_EQ(driver.Text("staminaNumText"), Format("{0}/{1}", after, limit));
        EXPECT_EQ(Shows("staminaRecoverTimeText") ? driver.Text("staminaRecoverTimeText") : "",
                  countdown ? TimeUtility::FormatDownTime3(countdown) : "");
        Crash();
        EXPECT_EQ(Stamina(), after);
    }
}

TEST_F(StaminaTest, TheCountdownGivesAPointAndStopsAtTheLimit) {
    Start();
    const int limit = Record().StaminaLimit;
    ComeBack(limit - 1, Configured("stamina_recovery") - 2);
    // Two seconds short of a period, the countdown starts at 0:02. The point that then arrives is
    // the last one below the limit, so the label must vanish, not start again.
    Play("expect staminaRecoverTimeText 0:02\nwait 1\nexpect staminaRecoverTimeText 0:01");
    Play("gone staminaRecoverTimeText 1.1");
    EXPECT_EQ(driver.Text("staminaNumText"), Format("{0}/{0}", limit));
    GetData<DataPlayer>().LoadData();
    EXPECT_EQ(Stamina(), limit);
}

TEST_F(StaminaTest, TimeAtTheLimitDoesNotPayBackWhatIsThenSpent) {
    Start();
    Clock::Advance(5 * kHour);
    // Spent only after five hours at the limit. If the recovery were still counted from before
    // those hours, the five points would come straight back.
    GetData<DataPlayer>().AddRewardItem(EnumRewardItem::Stamina, -5, true);
    Play("until staminaRecoverTimeText 0.1");
    Crash();
    EXPECT_EQ(Stamina(), Record().StaminaLimit - 5);
}

TEST_F(StaminaTest, DiamondsBuyItUpToTheDailyLimitAndAgainAfterLocalMidnight) {
    Start();
    const int uses = Configured("power_buy_limit"), adUses = Configured("power_ad_limit");
    const std::int64_t bought = Stamina() + uses * Configured("power_buy");
    // Exactly enough for every use of the day, so the diamonds and the uses run out at the same
    // tap.
    Owned(EnumRewardItem::Diamond) = uses * Configured("power_cost");
    OpenPopup();
    const Label& price = *driver.Shown("currencyNumText").Get<Label>();
    for (int left = uses; left > 0; --left) {
        ExpectUsesLeft(adUses, left);
        EXPECT_EQ(price.color.g, 1);
        driver.Tap("purchaseBtn");
    }
    EXPECT_EQ(price.color.g, 0);
    driver.Tap("purchaseBtn");
    // Neither diamonds nor uses are left here, so this message shows that the daily limit is
    // checked before the price.
    ExpectToast("Insufficient remaining trips");
    Crash();
    EXPECT_EQ(Stamina(), bought);
    EXPECT_EQ(Owned(EnumRewardItem::Diamond), 0);

    // Yesterday, 23:59 today, and two minutes later.
    for (const auto& [jump, left] : {std::pair{-24 * kHour, 0}, {39 * kHour - 60, 0}, {120, uses}}) {
        // From 09:00, a day back and then 39 hours less a minute forward make 23:59 of the first
        // day, and 120 seconds more make 00:01. Turning the clock back must not renew the uses.
        // Central Europe is ahead of UTC, so at 00:01 the UTC date has not changed yet, and only a
        // local midnight can renew them.
        Clock::Advance(jump);
        OpenPopup();
        ExpectUsesLeft(adUses, left);
        ClosePopup();
    }
    OpenPopup();
    driver.Tap("purchaseBtn");
    ExpectToast("Insufficient diamonds");
    // The refused purchase must not cost one of the renewed uses.
    ExpectUsesLeft(adUses, uses);
    EXPECT_EQ(Stamina(), bought);
}

TEST_F(StaminaTest, ATicketStandsInForAnAdAndOnlyAWatchedAdPays) {
    Start(R"("Ad.ClipSeconds": 1,)");
    const int gain = Configured("power_ad"), diamondUses = Configured("power_buy_limit");
    const std::int64_t before = Stamina();
    Owned(EnumRewardItem::AdTicket) = 1;
    OpenPopup();
    ExpectUsesLeft(Configured("power_ad_limit"), diamondUses);
    // Leaves two uses for today: the ticket takes one and the watched ad the other, while the ad
    // closed early between them takes none.
    Record().getStaminaCount[0] = 2;
    const Image& icon = *driver.Shown("adIcon").Get<Image>();
    ASSERT_NE(icon.sprite, nullptr);
    EXPECT_EQ(icon.sprite, SpriteLoadManage::Sprite("Reward", "ui_dingkuang_ads_1"));

    // The ticket pays at once, without a clip. It was the last one, so the icon then changes to
    // that of an ad.
    Play("tap adBtn\nwait 0.1\ngone AdClip 0\nexpect adTicketNumText 0");
    EXPECT_EQ(icon.sprite, SpriteLoadManage::Sprite("10_PurchaseStaminaForm", "ui_gmtl_ads"));
    // Closed after about 0.3 of the clip's one second, before its end mark, so it neither pays nor
    // uses up a turn.
    Play("tap adBtn\nuntil AdClip 1\nwait 0.3\ntap AdClip/closeBtn\nwait 1");
    ExpectUsesLeft(1, diamondUses);
    EXPECT_EQ(Stamina(), before + gain);

    Play("tap adBtn\nuntil AdClip/endMark 2\ntap AdClip/closeBtn\nwait 0.1");
    ExpectUsesLeft(0, diamondUses);
    Crash();
    OpenPopup();
    driver.Tap("adBtn");
    ExpectToast("Insufficient remaining trips");
    EXPECT_EQ(Stamina(), before + 2 * gain);
    EXPECT_EQ(Owned(EnumRewardItem::AdTicket), 0);

    // The next morning.
    ClosePopup();
    Clock::Advance(24 * kHour);
    OpenPopup();
    Play("tap adBtn\nuntil AdClip/endMark 2\ntap AdClip/closeBtn\nwait 0.1");
    ExpectUsesLeft(Configured("power_ad_limit") - 1, diamondUses);
    Crash();
    EXPECT_EQ(Stamina(), before + 3 * gain);
}

}  // namespace
}  // namespace Orvane::Test
