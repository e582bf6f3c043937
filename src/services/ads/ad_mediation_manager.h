#pragma once

#include <string>

#include "platform/outside/ad_service.h"
#include "services/ads/ad_operators.h"
#include "services/scene_singleton.h"

namespace Orvane {

// Starts the ad service with the game, asks for consent where that is needed, and then starts the two placements.
// Forms go through AdUtility.
class AdMediationManager final : public SceneSingleton<AdMediationManager>, private AdInitListener {
public:
    // Of the runtime that the game is built on, for the start-up log.
    static constexpr const char* kRuntimeVersion = "1.0";

    struct GetLocationListener {
        static void didGetUserLocation(UserLocation location);
    };

    void ShowInterstitialAd(const std::string& sceneId, AdCallback success, AdCallback failed);
    void ShowRewardedAd(const std::string& sceneId, AdCallback success, AdCallback failed);
    bool IsRewardedAdReady() const { return AutoRewardVideoAdOperator::Instance().IsRewardedAdReady(); }

private:
    void OnStart() override { InitializeSDK(); }
    void OnDestroy() override;

    void InitializeSDK();
    void initSuccess() override;
    void initFail(const std::string& message) override;
    void InitializeAutoInterstitialAds() { StartOperator(AutoInterstitialAdOperator::Instance()); }
    void InitializeAutoRewardedAds() { StartOperator(AutoRewardVideoAdOperator::Instance()); }
    void StartOperator(BaseAdOperator& adOperator);
    static void statusChange(const BaseAdOperator& sender, const std::string& status);
};

}  // namespace Orvane
