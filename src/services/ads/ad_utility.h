#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/scene_singleton.h"

// What forms call to show an ad: `AdUtility::instance().ShowRewardVideo(this, "ad_reward_extra_coin", onReward, {})`.
// A clip lasts seconds, so a callback runs only if its owner is still there. A scene id names the occasion.
namespace Orvane {

class AdUtility final : public SceneSingleton<AdUtility> {
public:
    using Callback = std::function<void()>;

    // Succeeds when the clip has played out. When there is no ad, or it is closed early, neither callback runs.
    void ShowIntVideo(Owner owner, const std::string& sceneId, Callback successCallBack, Callback failedCallBack);
    // Succeeds with the reward and fails on every close, that after a reward too. When no ad is ready neither runs.
    // `displayAdNotReadyMessage` is told whether one is.
    void ShowRewardVideo(Owner owner, const std::string& sceneId, Callback successCallBack, Callback failedCallBack,
                         const std::function<void(bool)>& displayAdNotReadyMessage = {});
    // There is one rewarded placement, so the id does not matter.
    bool CheckRewardVideo(std::string_view mPlacementId_rewardvideo_all = {}) const;

    // For a success callback: tells the analytics service that the reward was given.
    static void ReportReward(std::string_view sceneId);
};

// The older way to a rewarded video, with one callback.
class LegacyRewardAd final : public SceneSingleton<LegacyRewardAd> {
public:
    // Calls back exactly once: with true when the clip has played out, and with false when it is closed before that,
    // fails, or is not ready (then at once). `productAdId` is the scene id.
    void ShowAutoAd(Owner owner, std::function<void(bool)> watchAdEndCallBack, const std::string& productName,
                    const std::string& productAdId);
    void InitializeRewardedAds();
    void LoadRewardedAd() {}

    std::string SDKKey;
    bool IsDebug = false;
    int retryAttempt = 0;
    std::string productName, productAdId;  // of the last request

private:
    void OnStart() override;
    void Answer(bool watched);

    std::function<void(bool)> WatchAdEndCallBack;  // until it has been called
};

}  // namespace Orvane
