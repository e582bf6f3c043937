#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/engine/assets.h"
#include "platform/framework/module.h"

namespace Orvane {

enum class ResourceMode { Unspecified, Package, Updatable };

// Loads assets without making the caller wait: the answer comes in a later frame, higher priorities first, and never
// once its owner has ended. Every asset is required, so a failure also ends the game through Engine::Fail.
class Resources final : public FrameworkModule {
public:
    // Receives the reason.
    using OnFailure = std::function<void(const std::string&)>;

    Resources() : FrameworkModule(ModuleKind::Resources) {}

    ResourceMode mode = ResourceMode::Package;
    // Development only: assets are used as they stand, with no initialisation and no variant.
    bool editorResourceMode = false;

    // Calls back in a later frame; the packaged assets need no preparation.
    void InitResources(Owner owner, std::function<void()> onComplete);
    // With the variant "zh-cn", a load of "a/b.ext" takes "a/b.zh-cn.ext" where that exists.
    void SetCurrentVariant(std::string variant) {
        variant_ = std::move(variant);
        variantPaths_.clear();
    }
    const std::string& CurrentVariant() const { return variant_; }

    // T is anything that Assets::Load reads. `onSuccess` takes a T&.
    template <class T, class OnSuccess>
    void LoadAsset(Owner owner, std::string path, int priority, OnSuccess onSuccess, OnFailure onFailure = {}) {
        const Reader read = [](const std::string& file) -> void* { return &Assets::Load<T>(file); };
        auto deliver = [onSuccess = std::move(onSuccess)](void* asset) mutable { onSuccess(*static_cast<T*>(asset)); };
        Queue({owner, std::move(path), priority, read, std::move(deliver), std::move(onFailure)});
    }
    // Gives back one load of the asset. Its memory lasts until the game ends, so pointers to it stay safe.
    void UnloadAsset(const void* asset);
    // How many different assets were loaded more often than unloaded.
    int HeldAssetCount() const { return holds_.Size(); }
    bool IsLoading() const { return !waiting_.empty(); }

    // For an asset that loaded but whose contents are of no use.
    static void ReportBroken(const std::string& path, const std::string& reason);

private:
    using Reader = void* (*)(const std::string& path);
    struct Request {
        Owner owner;
        std::string path;
        int priority;
        Reader read;
        std::function<void(void*)> onSuccess;
        OnFailure onFailure;
        std::int64_t frame = 0;
    };

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override { waiting_.clear(); }
    void Queue(Request request);
    void Serve(Request& request);
    const std::string& VariantPath(const std::string& path);

    std::string variant_;
    // The path each asset is loaded from in the current variant: the assets folder does not change while the game
    // runs, and a pool that grows asks for the same templates again and again.
    std::map<std::string, std::string, std::less<>> variantPaths_;
    std::vector<Request> waiting_;
    OrderedMap<const void*, int> holds_;
};

}  // namespace Orvane
