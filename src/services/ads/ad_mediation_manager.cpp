/*
 * Starts the ad service and hands show requests to the two operators. InitializeSDK asks for the
 * user's location and then initializes the service with this object as listener. The operators are
 * subscribed and begin loading in initSuccess, so after initFail neither placement is started.
 */
#include "services/ads/ad_mediation_manager.h"

#include "platform/base/log.h"
#include "platform/engine/screen.h"
#include "platform/framework/settings.h"

namespace Orvane {

ORVANE_COMPONENT(AdMediationManager);

void AdMediationManager::GetLocationListener::didGetUserLocation(UserLocation location) {
    Log::Info("Developer callback didGetUserLocation(): {0}", static_cast<int>(location));
    AdService& ads = Service<AdService>();
    // Asks only while consent is undecided, so a choice already made is not asked for again.
    if (location == UserLocation::InEU && ads.Consent() == AdConsent::Undecided) ads.ShowConsentDialog();
}

void AdMediationManager::InitializeSDK() {
    AdService& ads = Service<AdService>();
    Log::Info("SDK Start InitializeSdk");
    Log::Info("Runtime version {0}", kRuntimeVersion);
    Log::Info("Device Screen size : {{{0}, {1}}}", Screen::Width(), Screen::Height());
    Log::Info("Developer DataConsent: {0}", static_cast<int>(ads.Consent()));
    Log::Info("Developer isEUTrafic: {0}", ads.IsEUTraffic());
    ads.GetUserLocation(this, GetLocationListener::didGetUserLocation);
    const Settings& settings = GameEntry::Setting();
    ads.Initialize(settings.GetString("Ad.AppId"), settings.GetString("Ad.AppKey"), {this, Owner(this)});
}

void AdMediationManager::initSuccess() {
    InitializeAutoInterstitialAds();
    InitializeAutoRewardedAds();
}

void AdMediationManager::initFail(const std::string& message) {
    Log::Warning("Developer callback SDK initFail:{0}", message);
}

void AdMediationManager::StartOperator(BaseAdOperator& adOperator) {
    // Must come before initializeAd, which already emits the "Loading..." status on its way; added
    // later, this handler would miss it.
    adOperator.statusChangeEvent.Add(this, statusChange);
    adOperator.initializeAd();
}

void AdMediationManager::statusChange(const BaseAdOperator& sender, const std::string& status) {
    Log::Info("statusChange() >>> selfer: {0} status: {1}", sender.Name(), status);
}

void AdMediationManager::ShowInterstitialAd(const std::string& sceneId, AdCallback success, AdCallback failed) {
    AutoInterstitialAdOperator::Instance().showAd(sceneId, std::move(success), std::move(failed));
}

// When no rewarded ad is ready the operator drops the request, and neither callback runs.
void AdMediationManager::ShowRewardedAd(const std::string& sceneId, AdCallback success, AdCallback failed) {
    AutoRewardVideoAdOperator::Instance().showAd(sceneId, std::move(success), std::move(failed));
}

void AdMediationManager::OnDestroy() {
    // A duplicate that is not the live instance must not stop the ads that the live one started.
    if (!IsInstance()) return;
    // The operator may not exist, and then there is nothing to stop. Otherwise destroyAd removes
    // its handlers and ends its automatic loading.
    if (auto* interstitial = FindService<AutoInterstitialAdOperator>()) interstitial->destroyAd();
    if (auto* rewarded = FindService<AutoRewardVideoAdOperator>()) rewarded->destroyAd();
}

}  // namespace Orvane
