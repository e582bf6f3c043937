/*
 * Ties the ad service's events for each placement to status texts and to the callbacks of the
 * latest show request. initializeAd subscribes the handlers that end a request, then StartLoading
 * adds the shared ones and turns on automatic loading; destroyAd takes both back. Show stores the
 * callbacks, and Succeed or Fail runs one when an event arrives. They stay stored after running,
 * until the next Show replaces them.
 */
#include "services/ads/ad_operators.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/framework/settings.h"
#include "platform/outside/ad_service.h"
#include "platform/outside/json_line.h"

namespace Orvane {
namespace {

constexpr int kMostDoublings = 6;

// The handler keeps only the pointer, so the text must outlive the subscription; the callers here
// pass string literals.
auto LogPlacement(const char* text) {
    return [text](const AdEventArgs& ad) { Log::Info(text + ad.placementId); };
}

auto LogInformation(const char* text) {
    return [text](const AdEventArgs& ad) { Log::Info(text + ad.Information()); };
}

}  // namespace

// The placement is read once, at construction, so the settings must hold it before the operator is
// first asked for, and a later change has no effect here.
BaseAdOperator::BaseAdOperator(AutoAds& ads, const char* placementSetting)
    : ads_(ads), placementId_(Service<Settings>().GetString(placementSetting)) {}

void BaseAdOperator::StartLoading() {
    ads_.onLoad.Add(this, [this](const AdEventArgs& ad) {
        Log::Info("Developer callback onAdLoad :{0}", ad.placementId);
        setLoadSuccess({});
    });
    ads_.onLoadFail.Add(this, [this](const AdEventArgs& ad) {
        Log::Info("Developer callback onAdLoadFail : : {0}--erg.errorCode:{1}--msg:{2}", ad.placementId, ad.errorCode,
                  ad.errorMessage);
        setLoadFailed(ad, "Load failed.");
    });
    ads_.onClick.Add(this, [](const AdEventArgs& ad) {
        Log::Info("Developer callback onAdClick :{0}->{1}", ad.placementId, ad.Information());
    });
    setLoading("Loading...");
    // Comes after the subscriptions, so that even a load that ends at once finds its handlers in
    // place.
    ads_.AddAutoLoad({placementId_});
}

void BaseAdOperator::destroyAd() {
    // The handlers capture this operator and were added under it as their owner, which is how they
    // are removed together.
    ads_.Unsubscribe(this);
    ads_.RemoveAutoLoad({placementId_});
}

void BaseAdOperator::Show(const std::string& sceneId, AdCallback successCallBack, AdCallback failedCallBack) {
    AutoAds::Extra extra;
    extra.Set(AutoAds::kScenarioKey, sceneId);
    // Stored before the service is asked to show, in case it reports an event during that call.
    // Callbacks of an earlier request that have not run yet are lost here.
    successCallBack_ = std::move(successCallBack);
    failedCallBack_ = std::move(failedCallBack);
    ads_.Show(placementId_, extra);
}

void BaseAdOperator::setLoadSuccess(const std::string& /*status*/) {
    setAdReadyStatus(true);
    // The next failure after a successful load starts again from the shortest delay.
    retryAdAttemptCount = 0;
}

// The count goes up before the delay is worked out, so the first attempt announces 2 seconds, the
// second 4, and the sixth and later ones 64. The cap also keeps the shift within the range of int,
// however many attempts there are.
void BaseAdOperator::retryAdAttempt() {
    ++retryAdAttemptCount;
    retryLoadAdAttemptEvent.Emit(*this, static_cast<float>(1 << std::min(kMostDoublings, retryAdAttemptCount)));
}

AutoInterstitialAdOperator::AutoInterstitialAdOperator()
    : BaseAdOperator(Service<AdService>().interstitial, "Ad.InterstitialPlacement") {}

void AutoInterstitialAdOperator::initializeAd() {
    ads_.onClose.Add(this, LogPlacement("Developer callback onAdClose :"));
    ads_.onShow.Add(this, LogPlacement("Developer callback onShow :"));
    ads_.onShowFail.Add(this, LogPlacement("Developer callback show fail :"));
    ads_.onVideoStart.Add(this, LogPlacement("Developer callback onAdVideoStart :"));
    ads_.onVideoEnd.Add(this, LogPlacement("Developer callback onAdVideoEnd :"));
    // Only the end of the video or its failure runs a callback; showing, failing to show and
    // closing are just logged.
    ads_.onVideoEnd.Add(this, [this](const AdEventArgs&) { Succeed(); });
    ads_.onVideoFail.Add(this, LogPlacement("Developer callback onAdVideoFailure :"));
    ads_.onVideoFail.Add(this, [this](const AdEventArgs&) { Fail(); });
    StartLoading();
}

// Asks nothing about readiness, so the stored callbacks are replaced even when the service has no
// ad to show.
void AutoInterstitialAdOperator::showAd(const std::string& sceneId, AdCallback successCallBack,
                                        AdCallback failedCallBack) {
    Show(sceneId, std::move(successCallBack), std::move(failedCallBack));
}

AutoRewardVideoAdOperator::AutoRewardVideoAdOperator()
    : BaseAdOperator(Service<AdService>().rewarded, "Ad.RewardedPlacement") {}

void AutoRewardVideoAdOperator::initializeAd() {
    ads_.onVideoStart.Add(this, LogInformation("Developer onAdVideoStart------->"));
    ads_.onVideoEnd.Add(this, LogInformation("Developer onAdVideoEnd------->"));
    ads_.onVideoFail.Add(this, [this](const AdEventArgs& ad) {
        Log::Info("Developer onAdVideoPlayFail------->{0}", JsonLine().Add("message", ad.errorMessage).Text());
        Fail();
    });
    ads_.onReward.Add(this, LogInformation("Developer onReward------->"));
    ads_.onReward.Add(this, [this](const AdEventArgs&) { Succeed(); });
    ads_.onClose.Add(this, LogInformation("Developer onAdVideoClosed------->"));
    // Also runs after a clip that earned its reward, so a failed callback must not undo what the
    // success callback granted.
    ads_.onClose.Add(this, [this](const AdEventArgs&) { Fail(); });
    StartLoading();
}

void AutoRewardVideoAdOperator::showAd(const std::string& sceneId, AdCallback successCallBack,
                                       AdCallback failedCallBack) {
    // A request that is turned away leaves the callbacks of the one before it in place, so events
    // still to come for that one reach its own caller.
    if (IsRewardedAdReady()) Show(sceneId, std::move(successCallBack), std::move(failedCallBack));
}

void AutoRewardVideoAdOperator::OnRewardClose(const AdEventArgs& ad) {
    LogPlacement("Developer callback onAdClose :")(ad);
}

bool AutoRewardVideoAdOperator::IsRewardedAdReady() const { return ads_.IsReady(placementId_); }

}  // namespace Orvane
