/*
 * Puts the game's ad requests through to the mediation manager and brings the answers back.
 * Callbacks are wrapped with their owner first, so an answer that comes after the owner has gone
 * is dropped. The reward video also reports its click, and a missing ad, to the analytics service.
 * The older way with one callback keeps it in a field until the first answer takes it.
 */
#include "services/ads/ad_utility.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/engine/screen.h"
#include "platform/framework/settings.h"
#include "services/ads/ad_mediation_manager.h"

namespace Orvane {
namespace {

constexpr std::string_view kNetwork = "mediation";

// Checks the owner when the answer comes, not when the request is made. The wrapper itself is
// never empty, so it can be called even around an empty callback.
template <class... Args>
std::function<void(Args...)> WhileAlive(Owner owner, std::function<void(Args...)> callback) {
    return [owner, callback = std::move(callback)](Args... args) {
        if (callback && owner.IsAlive()) callback(args...);
    };
}

void Report(AdAction action, std::string_view sceneId, std::optional<AdError> error = {}) {
    Service<AnalyticsService>().AdEvent(action, AdType::RewardedVideo, kNetwork, sceneId, error);
}

}  // namespace

ORVANE_COMPONENT(AdUtility);
ORVANE_COMPONENT(LegacyRewardAd);

void AdUtility::ShowIntVideo(Owner owner, const std::string& sceneId, Callback successCallBack,
                             Callback failedCallBack) {
    AdMediationManager::instance().ShowInterstitialAd(sceneId, WhileAlive(owner, std::move(successCallBack)),
                                                      WhileAlive(owner, std::move(failedCallBack)));
}

// Asks about readiness once, so the message and the branch below agree. The click is reported even
// when no ad is ready, and the message is called with true as well as with false.
void AdUtility::ShowRewardVideo(Owner owner, const std::string& sceneId, Callback successCallBack,
                                Callback failedCallBack, const std::function<void(bool)>& displayAdNotReadyMessage) {
    Report(AdAction::Clicked, sceneId);
    const bool ready = CheckRewardVideo();
    if (displayAdNotReadyMessage) displayAdNotReadyMessage(ready);
    if (!ready) return Report(AdAction::FailedShow, sceneId, AdError::NoFill);
    AdMediationManager::instance().ShowRewardedAd(sceneId, WhileAlive(owner, std::move(successCallBack)),
                                                  WhileAlive(owner, std::move(failedCallBack)));
}

bool AdUtility::CheckRewardVideo(std::string_view) const { return AdMediationManager::instance().IsRewardedAdReady(); }

void AdUtility::ReportReward(std::string_view sceneId) { Report(AdAction::RewardReceived, sceneId); }

void LegacyRewardAd::OnStart() {
    SDKKey = GameEntry::Setting().GetString("Ad.LegacyKey");
    Log::Info("Developer Version of the runtime: {0}", AdMediationManager::kRuntimeVersion);
    Log::Info("Developer init sdk");
    Log::Info("Developer Screen size : {{{0}, {1}}}", Screen::Width(), Screen::Height());
}

void LegacyRewardAd::ShowAutoAd(Owner owner, std::function<void(bool)> watchAdEndCallBack, const std::string& name,
                                const std::string& adId) {
    productName = name;
    productAdId = adId;
    std::function<void(bool)> answer = WhileAlive(owner, std::move(watchAdEndCallBack));
    AdMediationManager& ads = AdMediationManager::instance();
    if (!ads.IsRewardedAdReady()) return answer(false);
    // Stored before the ad is shown, since Answer looks for it here.
    WatchAdEndCallBack = std::move(answer);
    ads.ShowRewardedAd(productAdId, WhileAlive<>(this, AdCallback([this] { Answer(true); })),
                       WhileAlive<>(this, AdCallback([this] { Answer(false); })));
}

void LegacyRewardAd::Answer(bool watched) {
    // Emptied before the call: after Answer(true), the Answer(false) of the close finds nothing,
    // and a callback that asks for another ad does not lose the new request's callback.
    if (const auto callback = std::exchange(WatchAdEndCallBack, nullptr)) callback(watched);
}

void LegacyRewardAd::InitializeRewardedAds() { Log::Info("初始化广告！！！！"); }

}  // namespace Orvane
