#pragma once

#include <functional>
#include <string>

#include "platform/base/service.h"
#include "platform/base/signal.h"

// One operator for each of the game's two placements. It keeps the placement loading, and turns the ad service's events
// into the callbacks of the last request to show it.
namespace Orvane {

class AutoAds;
struct AdEventArgs;

using AdCallback = std::function<void()>;

class BaseAdOperator : public Referable {
public:
    Signal<const BaseAdOperator&, const std::string&> statusChangeEvent;
    // With the seconds to wait.
    Signal<const BaseAdOperator&, float> retryLoadAdAttemptEvent;

    virtual ~BaseAdOperator() = default;
    virtual const char* Name() const = 0;

    virtual void initializeAd() = 0;
    virtual void destroyAd();
    // The service loads by itself.
    virtual void loadAd() {}
    virtual void showAd(const std::string& sceneId, AdCallback successCallBack, AdCallback failedCallBack) = 0;

    void setAdReadyStatus(bool isReady) { setStatusText(isReady ? "Ad is ready." : "Ad not ready."); }
    void setStatusText(const std::string& text) { statusChangeEvent.Emit(*this, text); }
    void setLoading(const std::string& status) { setStatusText(status); }
    void setLoadFailed(const AdEventArgs& /*args*/, const std::string& status) { setStatusText(status); }
    void setLoadSuccess(const std::string& status);
    // Announces a delay that doubles with each attempt, up to 64 seconds.
    void retryAdAttempt();

protected:
    BaseAdOperator(AutoAds& ads, const char* placementSetting);

    // Adds the handlers that both kinds share, and starts the placement.
    void StartLoading();
    void Show(const std::string& sceneId, AdCallback successCallBack, AdCallback failedCallBack);
    void Succeed() const { Run(successCallBack_); }
    void Fail() const { Run(failedCallBack_); }

    AutoAds& ads_;
    const std::string placementId_;

private:
    // By value: a callback may make the next request, which replaces it.
    static void Run(AdCallback callback) {
        if (callback) callback();
    }

    int retryAdAttemptCount = 0;
    AdCallback successCallBack_, failedCallBack_;
};

// Succeeds when the clip has played out. An ad that is not there, or is closed early, runs no callback.
class AutoInterstitialAdOperator final : public BaseAdOperator {
public:
    static AutoInterstitialAdOperator& Instance() { return Service<AutoInterstitialAdOperator>(); }

    AutoInterstitialAdOperator();
    const char* Name() const override { return "AutoInterstitialAdOperator"; }
    void initializeAd() override;
    void showAd(const std::string& sceneId, AdCallback successCallBack, AdCallback failedCallBack) override;
};

// Succeeds with the reward, and fails whenever the clip is closed, so a clip that was watched does both.
class AutoRewardVideoAdOperator final : public BaseAdOperator {
public:
    static AutoRewardVideoAdOperator& Instance() { return Service<AutoRewardVideoAdOperator>(); }

    AutoRewardVideoAdOperator();
    const char* Name() const override { return "AutoRewardVideoAdOperator"; }
    void initializeAd() override;
    // Nothing at all unless an ad is ready.
    void showAd(const std::string& sceneId, AdCallback successCallBack, AdCallback failedCallBack) override;
    bool IsRewardedAdReady() const;
    // For a service that reports the reward screen's close apart from the clip's. It only logs, and is not subscribed:
    // the clip's close is what ends a request.
    static void OnRewardClose(const AdEventArgs& ad);
};

}  // namespace Orvane
