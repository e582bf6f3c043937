#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/signal.h"
#include "platform/engine/routine.h"
#include "platform/outside/analytics_service.h"

// The ad service. It uses no network: its ads are the game's own clip. Its settings are in docs/content/start.md.
namespace Orvane {

class AdClip;
class AdService;

enum class AdConsent { Undecided, Personalised, NotPersonalised };
enum class UserLocation { OutsideEU, InEU };

struct AdEventArgs {
    std::string placementId;
    std::string scenario;                 // of a show
    std::string errorCode, errorMessage;  // of a failure

    // As JSON.
    std::string Information() const;
};

// The placements of one type of ad, each of which loads by itself and again after every show.
//
// A show raises onShow and onVideoStart; then, if the clip plays out, onVideoEnd and for a rewarded video onReward; and
// onClose when the player closes it, early or not. One that does not get so far raises onShowFail or onVideoFail.
class AutoAds {
public:
    using Extra = OrderedMap<std::string, std::string>;
    using Event = Signal<const AdEventArgs&>;
    static constexpr const char* kScenarioKey = "Scenario";

    AutoAds(AdService& service, AdType type) : service_(service), type_(type) {}

    void AddAutoLoad(const std::vector<std::string>& placementIds);
    void RemoveAutoLoad(const std::vector<std::string>& placementIds);
    // Loaded, and no other ad is on the screen.
    bool IsReady(const std::string& placementId) const;
    void Show(const std::string& placementId, const Extra& extra);

    // Drops every handler that the owner has added.
    void Unsubscribe(Owner owner);

    Event onLoad, onLoadFail, onShow, onShowFail, onVideoStart, onVideoEnd, onVideoFail, onClick, onReward, onClose;

private:
    Routine Load(std::string placementId);
    void Play(const AdEventArgs& ad);

    AdService& service_;
    AdType type_;
    OrderedMap<std::string, bool> loaded_;  // by placement id
    Lifetime life_;
};

class AdInitListener {
public:
    virtual void initSuccess() = 0;
    virtual void initFail(const std::string& message) = 0;

protected:
    ~AdInitListener() = default;
};

// `Service<AdService>()`. Its answers come in a later frame, and only to an owner that is still there.
class AdService {
public:
    void Initialize(const std::string& appId, const std::string& appKey, Ref<AdInitListener> listener);
    bool IsInitialized() const { return initialized_; }

    AdConsent Consent() const;
    bool IsEUTraffic() const;
    void GetUserLocation(Owner owner, std::function<void(UserLocation)> answer);
    // Covers the screen until the player has chosen; the choice is kept in the settings.
    void ShowConsentDialog();

    AutoAds interstitial{*this, AdType::Interstitial}, rewarded{*this, AdType::RewardedVideo};
    // An ad has come on the screen.
    Signal<AdType, const AdEventArgs&> onImpression;

private:
    friend class AutoAds;

    bool initialized_ = false;
    Ref<AdClip> clip_;
};

}  // namespace Orvane
