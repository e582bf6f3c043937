#pragma once

#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/framework/parcel.h"

namespace Orvane {

class SceneObject;
class Template;

// Loads scenes beside the start scene, each under one object at the top, and unloads them.
class Scenes {
public:
    // Ends with LoadSceneSuccessEventArgs in the next frame, or LoadSceneFailureEventArgs as soon as it is known.
    // Throws when it is loaded or loading already.
    void LoadScene(const std::string& assetName, int priority = 0, const Parcel& userData = {});
    // Destroys its objects at once. Throws when it is not loaded.
    void UnloadScene(const std::string& assetName);

    bool SceneIsLoaded(const std::string& assetName) const { return loaded_.Contains(assetName); }
    bool SceneIsLoading(const std::string& assetName) const { return loading_.Contains(assetName); }
    std::vector<std::string> GetLoadedSceneAssetNames() const { return loaded_.Keys(); }

private:
    struct Loaded {
        const Template* asset = nullptr;
        Ref<SceneObject> root;
    };

    void Build(const std::string& assetName, const Template& asset);
    void Fail(const std::string& assetName, const std::string& reason);

    OrderedMap<std::string, Loaded> loaded_;
    OrderedMap<std::string, Parcel> loading_;
    Lifetime life_;
};

}  // namespace Orvane
