/*
 * Plays the game by script with simulated ads, and checks which callbacks run, in which order, and
 * what reaches the analytics file. Start writes the settings before it plays the first steps, the
 * Ask methods request an ad, and the scripts kWatch and kCloseEarly finish the clip or cut it
 * short. Callbacks add words to calls, and Events reads the recorded lines back, so a test
 * compares two plain lists.
 */
#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/framework/settings.h"
#include "platform/outside/ad_service.h"
#include "platform/outside/save_value.h"
#include "services/ads/ad_operators.h"
#include "services/ads/ad_utility.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/property_tracking.h"
#include "support/drive_test.h"

namespace Orvane::Test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Start sets clips to one second, so the end mark has to appear within 1.1. The clip is closed
// only after that.
constexpr std::string_view kWatch = "until AdClip/endMark 1.1\ntap AdClip/closeBtn\ngone AdClip 0";
// Closes the clip halfway through, then waits long enough for a late callback to show up.
constexpr std::string_view kCloseEarly = "wait 0.5\ntap AdClip/closeBtn\ngone AdClip 0\nwait 1";

// The services run from the first frame, so these tests stay at the agreement panel.
class AdsTest : public DriveTest {
protected:
    void Start(std::string_view settings = "") {
        // The settings are pasted in front of the last key, so a text that is not blank must end
        // with a comma: "Ad.FailInit": true, gives {"Ad.FailInit": true, "Ad.ClipSeconds": 1}.
        WriteFileSafely(dataFolder / "settings.json", Format("{{{0} \"Ad.ClipSeconds\": 1}}", settings));
        Play("wait 0.5");
    }
    // The returned callback keeps its own copy of the word, so it can run long after the request
    // was made.
    auto Note(std::string call) {
        return [this, call] { calls.push_back(call); };
    }
    auto NoteFlag() {
        return [this](bool flag) { calls.push_back(flag ? "true" : "false"); };
    }
    // The flag from NoteFlag comes first and tells whether a clip starts. The outcomes follow when
    // it ends or is closed.
    void AskRewarded() {
        AdUtility::instance().ShowRewardVideo(caller, "coins", Note("success"), Note("failed"), NoteFlag());
    }
    void AskInterstitial() { AdUtility::instance().ShowIntVideo(caller, "break", Note("success"), Note("failed")); }
    void AskLegacy() { LegacyRewardAd::instance().ShowAutoAd(caller, NoteFlag(), "stamina", "refill"); }

    // The values of each line after the session's start, without the time.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        const std::string file = ReadFile(dataFolder / "analytics.jsonl").value();
        for (std::string_view line : Split(file, '\n')) {
            if (line.empty()) continue;
            const SaveValue event = SaveValue::FromJson(line).value();
            std::string values;
            for (const SaveValue& value : event.items)
                if (value.key != "time") values += (values.empty() ? "" : " ") + value.text;
            // Compares the joined values of the whole line, so only a bare session start is left
            // out.
            if (values != "session_start") events.push_back(values);
        }
        return events;
    }

    // The callbacks are tied to this, and RenewRefs cuts them off as if the caller had been
    // destroyed.
    Lifetime caller;
    std::vector<std::string> calls;
};

constexpr const char* kClicked = "ad clicked rewarded_video mediation coins";
constexpr const char* kShown = "impression rewarded_video coins";
constexpr const char* kNoFill = "ad failed_show rewarded_video mediation coins no_fill";

TEST_F(AdsTest, AWatchedClipRewardsThenReportsItsCloseAndAnotherLoads) {
    Start();
    AskRewarded();
    Play("expect AdClip/countdownText 1");
    // The clip lies over the agreement panel, so a tap meant for the button beneath must fail.
    EXPECT_THROW(driver.Tap("UIAgreementForm/acceptBtn"), Drive::StepFailure);
    Play(kWatch);
    // The failed callback also runs when a watched clip is closed, after the reward. It must not
    // be taken to mean that there was none.
    EXPECT_THAT(calls, ElementsAre("true", "success", "failed"));
    EXPECT_THAT(Events(), ElementsAre(kClicked, kShown));
    Play("wait 0.5");
    EXPECT_TRUE(AdUtility::instance().CheckRewardVideo());
}

TEST_F(AdsTest, AClipClosedEarlyGivesNoReward) {
    Start();
    AskRewarded();
    Play(kCloseEarly);
    EXPECT_THAT(calls, ElementsAre("true", "failed"));
    EXPECT_THAT(Events(), ElementsAre(kClicked, kShown));
}

TEST_F(AdsTest, WithoutAnAdNoCallbackRunsAndTheFailureIsRecorded) {
    for (const char* cause : {R"("Ad.FillRewarded": false,)", R"("Ad.FailInit": true,)", R"("Ad.AppKey": "",)"}) {
        SCOPED_TRACE(cause);
        // Each cause needs a fresh start, since the settings are written before the first steps
        // are played. The file and the list are emptied so that they hold this round alone.
        driver.Restart();
        WriteFileSafely(dataFolder / "analytics.jsonl", "");
        calls.clear();
        Start(cause);
        AskRewarded();
        AskInterstitial();
        Play("wait 0.1\ngone AdClip 0");
        // The one flag comes from the rewarded request. The interstitial without an ad calls
        // nothing.
        EXPECT_THAT(calls, ElementsAre("false"));
        EXPECT_THAT(Events(), ElementsAre(kClicked, kNoFill));
    }
}

TEST_F(AdsTest, AnInterstitialSucceedsOnlyWhenItPlaysOutAndAFailedClipFailsBothKinds) {
    Start(R"("Ad.FillInterstitial": true,)");
    AskInterstitial();
    Play(kCloseEarly);
    // An interstitial closed early reports neither success nor failure.
    EXPECT_THAT(calls, IsEmpty());
    AskInterstitial();
    Play(kWatch);
    Play("wait 0.5");
    EXPECT_THAT(calls, ElementsAre("success"));

    GameEntry::Setting().SetBool("Ad.FailPlay", true);
    AskInterstitial();
    AskRewarded();
    // The first word is left from the clip that was watched. When playing fails, the interstitial
    // reports only that, while the rewarded clip first says true and then failed.
    EXPECT_THAT(calls, ElementsAre("success", "failed", "true", "failed"));
}

TEST_F(AdsTest, TheOlderWayCallsBackExactlyOnce) {
    Start();
    AskLegacy();
    AskLegacy();  // not ready while the first plays
    Play(kWatch);
    Play("wait 0.5");
    AskLegacy();
    Play(kCloseEarly);
    // The first false answers the second request at once, while the first clip is still playing.
    // Then come the watched clip and the one closed early.
    EXPECT_THAT(calls, ElementsAre("false", "true", "false"));
}

TEST_F(AdsTest, ACallerThatHasGoneIsNotCalled) {
    Start();
    AskRewarded();
    caller.RenewRefs();
    Play(kWatch);
    // The flag was given before the caller went. What the clip would report at its end is dropped.
    EXPECT_THAT(calls, ElementsAre("true"));
}

TEST_F(AdsTest, ConsentIsAskedInTheEUUntilItIsAnsweredAndTheKeyIsNeverLogged) {
    Start(R"("Ad.InEU": true, "Ad.AppKey": "a-secret",)");
    // The dialog must stay away after the restart, which shows that the answer was kept.
    Play("tap AdConsentDialog/refuseBtn\ngone AdConsentDialog 0.1\nrestart\nwait 0.5\ngone AdConsentDialog 0");
    EXPECT_EQ(Service<AdService>().Consent(), AdConsent::NotPersonalised);
    EXPECT_EQ(log.Take(Log::Level::Info, "a-secret"), 0);
}

TEST_F(AdsTest, ASecondCopyOfAServiceDestroysItselfAndLeavesTheFirstRunning) {
    Start();
    const Ref<SceneObject> copy = &SceneObject::Create("copy");
    copy->Add(MakeComponent("AdMediationManager"));
    Play("wait 0.1");
    // The reference turns false once its object has been destroyed.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(AdUtility::instance().CheckRewardVideo());
    // A second start of the SDK would show as another such line.
    EXPECT_EQ(log.Take(Log::Level::Info, "SDK Start InitializeSdk"), 1);
}

TEST_F(AdsTest, TheRetryDelayDoublesUpToItsLimitAndALoadResetsIt) {
    Start();
    BaseAdOperator& ads = AutoRewardVideoAdOperator::Instance();
    std::vector<float> delays;
    ads.retryLoadAdAttemptEvent.Add(caller, [&](const BaseAdOperator&, float seconds) { delays.push_back(seconds); });
    for (int attempt = 0; attempt < 7; ++attempt) ads.retryAdAttempt();
    ads.setLoadSuccess({});
    ads.retryAdAttempt();
    // Six attempts go from 2 up to 64 and the seventh stays there. After the successful load the
    // next one starts from 2 again.
    EXPECT_THAT(delays, ElementsAre(2, 4, 8, 16, 32, 64, 64, 2));
}

TEST_F(AdsTest, TheManagersEventsAreRecordedAndTheTrackedPropertiesAreNot) {
    Start();
    AnalyticsManager::LogProgression(ProgressionStatus::Complete, "main", 1, 2, 3);
    AnalyticsManager::LogGemResource(ResourceFlow::Sink, 5, "shop", "stamina");
    AnalyticsManager::LogPurchase("EUR", 99, "pack", "starter", "shop", "transaction", "receipt", "signature");
    EXPECT_EQ(PropertyTracking::DictionaryToString(PropertyTracking::playerLoginEvent(DateTime::Now(), 1)),
              "Key:login_days Value:1 |Key:first_login Value:true |");
    // The login properties were only turned into text, so they must not turn up here. The purchase
    // leaves out its transaction.
    EXPECT_THAT(Events(),
                ElementsAre("progression complete Timeline_1 UserAge_2 EnemyAge_3", "resource sink Gem 5 shop stamina",
                            "business EUR 99 pack starter shop receipt signature"));
}

TEST_F(AdsTest, TheAnalyticsFileStaysBoundedAndEachLineIsJson) {
    Start();
    // The quotes and the line break have to be escaped, or Events could not read the entry back
    // from a single line.
    const std::string awkward = "\"quoted\"\n" + std::string(4000, 'x');
    for (int i = 0; i < 200; ++i) AnalyticsManager::LogBtnDesign(awkward);
    EXPECT_EQ(Events().back(), "design " + awkward + " 1");
    // Two hundred entries of over 4000 characters are enough to fill the backup as well, and
    // reading it fails if there is none. The bound holds for each of the two files.
    for (const char* file : {"analytics.jsonl", "analytics.jsonl.bak"})
        EXPECT_LE(ReadFile(dataFolder / file).value().size(), AnalyticsService::kMostBytes);
}

}  // namespace
}  // namespace Orvane::Test
