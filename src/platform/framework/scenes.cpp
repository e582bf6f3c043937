#include "platform/framework/scenes.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/framework/framework_exception.h"
#include "platform/framework/load_events.h"
#include "platform/framework/resources.h"

namespace Orvane {

void Scenes::LoadScene(const std::string& assetName, int priority, const Parcel& userData) {
    if (SceneIsLoaded(assetName) || SceneIsLoading(assetName))
        throw FrameworkException("Scene '{0}' is already loaded or being loaded.", assetName);
    loading_.Set(assetName, userData);
    Service<Resources>().LoadAsset<Template>(
        life_, assetName, priority, [this, assetName](const Template& asset) { Build(assetName, asset); },
        [this, assetName](const std::string& reason) { Fail(assetName, reason); });
}

void Scenes::UnloadScene(const std::string& assetName) {
    if (!SceneIsLoaded(assetName)) throw FrameworkException("Scene '{0}' is not loaded.", assetName);
    const Loaded scene = loaded_.At(assetName);
    loaded_.Remove(assetName);
    if (scene.root) scene.root->DestroyNow();
    Service<Resources>().UnloadAsset(scene.asset);
}

void Scenes::Build(const std::string& assetName, const Template& asset) {
    try {
        loaded_.Set(assetName, {&asset, &asset.Instantiate()});
    } catch (const ContentError& error) {
        Resources::ReportBroken(assetName, error.what());
        return Fail(assetName, error.what());
    }
    Service<EventBus>().Fire<LoadSceneUpdateEventArgs>(assetName, loading_.At(assetName));
    Service<EventBus>().Fire<LoadSceneSuccessEventArgs>(assetName, loading_.At(assetName));
    loading_.Remove(assetName);
}

void Scenes::Fail(const std::string& assetName, const std::string& reason) {
    // Every failure ends the game after this frame, so its news goes out at once, while its subscribers can hear it.
    // The load is over before they hear it, so that one of them may ask for the scene again.
    const Parcel userData = loading_.At(assetName);
    loading_.Remove(assetName);
    Service<EventBus>().FireNow(Pooled<GameEventArgs>(LoadSceneFailureEventArgs::Create(assetName, userData, reason)));
}

}  // namespace Orvane
