#pragma once

#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/framework/load_events.h"
#include "platform/framework/resources.h"

namespace Orvane {

// The way of a configuration, a data table or a dictionary from its asset to its event. `kind` names it in the log;
// `parse` takes the asset's bytes and says whether they were fit.
template <class Success, class Failure, class Parser>
void ReadDataAsset(std::string_view kind, Owner owner, const std::string& assetName, int priority,
                   const Parcel& userData, Parser parse) {
    // Every failure ends the game after this frame, so its news goes out at once, while its subscribers can hear it.
    const auto fail = [=](const std::string& message) {
        Log::Warning("Load {0} failure, asset name '{1}', error message '{2}'.", kind, assetName, message);
        Service<EventBus>().FireNow(Pooled<GameEventArgs>(Failure::Create(assetName, userData, message)));
    };
    const auto take = [=](const TextAsset& asset) {
        bool fit = false;
        Guarded(assetName, [&] { fit = parse(asset.text); });
        Service<Resources>().UnloadAsset(&asset);
        if (fit) return Service<EventBus>().Fire<Success>(assetName, userData);
        Resources::ReportBroken(assetName, Format("it is not a valid {0}", kind));
        fail(Format("Load data failure in data provider helper, data asset name '{0}'.", assetName));
    };
    Service<Resources>().LoadAsset<TextAsset>(owner, assetName, priority, take, fail);
}

}  // namespace Orvane
