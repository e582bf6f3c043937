/*
 * Plays the part of an ad network on the player's own machine: settings decide whether an ad fills
 * or plays, and the ad itself is a clip made from a prefab. AutoAds runs a Load routine for a
 * placement, which marks it as loaded once an ad fills. Show uses up that mark, then plays a clip
 * or reports a failure, and a new Load follows. Both AutoAds share the service's clip_, so a clip
 * of one type also blocks shows of the other. No load can succeed until Initialize has.
 */
#include "platform/outside/ad_service.h"

#include "platform/base/service.h"
#include "platform/engine/assets.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/framework/settings.h"
#include "platform/outside/ad_views.h"
#include "platform/outside/json_line.h"

namespace Orvane {
namespace {

constexpr std::string_view kClipAsset = "Assets/GameMain/UI/Outside/AdClip.prefab";
constexpr std::string_view kConsentAsset = "Assets/GameMain/UI/Outside/AdConsentDialog.prefab";
constexpr const char* kConsentSetting = "Ad.Consent";
constexpr float kLoadSeconds = 0.25f, kRetrySeconds = 120;

bool IsSet(const char* setting) { return Service<Settings>().GetBool(setting); }

// Takes the action by value: the coroutine outlives the call, so a reference would dangle after
// the co_await.
Routine NextFrameDo(std::function<void()> action) {
    co_await NextFrame{};
    action();
}

// Null when nothing keeps the service from starting.
const char* InitFault(const std::string& appId, const std::string& appKey) {
    if (appId.empty() || appKey.empty()) return "the app id or the app key is not set";
    return IsSet("Ad.FailInit") ? "the service is switched off" : nullptr;
}

}  // namespace

std::string AdEventArgs::Information() const {
    return JsonLine().Add("placementId", placementId).Add("scenario", scenario).Text();
}

void AutoAds::AddAutoLoad(const std::vector<std::string>& placementIds) {
    for (const std::string& id : placementIds) {
        // A listed id is skipped, so adding it again neither starts a second routine nor forgets
        // an ad that is loaded.
        if (loaded_.Contains(id)) continue;
        // The entry has to be there before the routine starts, because Load runs only while it
        // finds one.
        loaded_.Set(id, false);
        StartRoutine(life_, Load(id));
    }
}

void AutoAds::RemoveAutoLoad(const std::vector<std::string>& placementIds) {
    // No routine is stopped here: Load ends by itself when it next looks for the id and finds it
    // gone.
    for (const std::string& id : placementIds) loaded_.Remove(id);
}

bool AutoAds::IsReady(const std::string& placementId) const { return loaded_.ValueOr(placementId) && !service_.clip_; }

void AutoAds::Unsubscribe(Owner owner) {
    for (Event* event : {&onLoad, &onLoadFail, &onShow, &onShowFail, &onVideoStart, &onVideoEnd, &onVideoFail, &onClick,
                         &onReward, &onClose})
        event->Remove(owner);
}

Routine AutoAds::Load(std::string placementId) {
    co_await Wait{kLoadSeconds};
    // While nothing fills, the attempts come about 0.25, 120.25 and 240.25 seconds after the
    // start, each with its own onLoadFail.
    while (loaded_.Contains(placementId)) {
        if (service_.initialized_ && IsSet(type_ == AdType::Interstitial ? "Ad.FillInterstitial" : "Ad.FillRewarded")) {
            // Marked before the event, so that a handler of onLoad can call Show at once.
            loaded_.Set(placementId, true);
            onLoad.Emit({placementId});
            co_return;
        }
        onLoadFail.Emit({placementId, {}, "no_fill", "There is no ad for this placement."});
        co_await Wait{kRetrySeconds};
    }
}

void AutoAds::Show(const std::string& placementId, const Extra& extra) {
    const std::string scenario = extra.ValueOr(kScenarioKey);
    if (!IsReady(placementId)) return onShowFail.Emit({placementId, scenario, "not_ready", "No ad is ready."});
    loaded_.Set(placementId, false);
    if (!IsSet("Ad.FailPlay")) return Play({placementId, scenario});
    // No clip means no onClose to start the next load, so it starts here.
    StartRoutine(life_, Load(placementId));
    onVideoFail.Emit({placementId, scenario, "play_failed", "The clip could not be played."});
}

void AutoAds::Play(const AdEventArgs& ad) {
    AdClip& clip = Assets::Load<Template>(kClipAsset).Instantiate().Require<AdClip>();
    service_.clip_ = &clip;
    clip.Play(Service<Settings>().GetFloat("Ad.ClipSeconds"));
    // Each handler keeps its own copy of ad, because the clip plays on after this call has
    // returned and the caller's arguments are gone.
    clip.onClick.Add(life_, [this, ad] { onClick.Emit(ad); });
    clip.onEnd.Add(life_, [this, ad] {
        onVideoEnd.Emit(ad);
        if (type_ == AdType::RewardedVideo) onReward.Emit(ad);
    });
    clip.onClose.Add(life_, [this, ad] {
        StartRoutine(life_, Load(ad.placementId));
        onClose.Emit(ad);
    });
    service_.onImpression.Emit(type_, ad);
    onShow.Emit(ad);
    onVideoStart.Emit(ad);
}

void AdService::Initialize(const std::string& appId, const std::string& appKey, Ref<AdInitListener> listener) {
    // The fault is found now, but initialized_ changes only together with the answer, a frame
    // later.
    const auto answer = [this, listener, fault = InitFault(appId, appKey)] {
        initialized_ = !fault;
        if (fault) return listener->initFail(fault);
        listener->initSuccess();
    };
    StartRoutine(listener.Life(), NextFrameDo(answer));
}

AdConsent AdService::Consent() const {
    const auto stored = static_cast<AdConsent>(Service<Settings>().GetInt(kConsentSetting));
    // Only 1 and 2 are answers; a stored 7, like 0, reads as Undecided.
    return stored == AdConsent::Personalised || stored == AdConsent::NotPersonalised ? stored : AdConsent::Undecided;
}

bool AdService::IsEUTraffic() const { return IsSet("Ad.InEU"); }

void AdService::GetUserLocation(Owner owner, std::function<void(UserLocation)> answer) {
    const UserLocation location = IsEUTraffic() ? UserLocation::InEU : UserLocation::OutsideEU;
    StartRoutine(owner, NextFrameDo([answer = std::move(answer), location] { answer(location); }));
}

void AdService::ShowConsentDialog() {
    AdConsentDialog& dialog = Assets::Load<Template>(kConsentAsset).Instantiate().Require<AdConsentDialog>();
    dialog.onAnswer.Add(dialog, [](bool allowed) {
        const AdConsent consent = allowed ? AdConsent::Personalised : AdConsent::NotPersonalised;
        Service<Settings>().SetInt(kConsentSetting, static_cast<int>(consent));
        Service<Settings>().Save();
    });
}

}  // namespace Orvane
