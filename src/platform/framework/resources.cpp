/*
 * Holds asset requests back until a later frame, then reads the assets and hands them to their
 * callers. Queue stamps each request with the current frame, Update takes out those of earlier
 * frames by priority, and Serve reads one, counts a hold on it and calls back. UnloadAsset takes
 * such a hold away again.
 */
#include "platform/framework/resources.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/engine/engine.h"

namespace Orvane {

void Resources::InitResources(Owner owner, std::function<void()> onComplete) {
    // Yields null, so Serve counts no hold, and the callback ignores the pointer.
    const Reader readNothing = [](const std::string&) -> void* { return nullptr; };
    Queue({owner, {}, 0, readNothing, [done = std::move(onComplete)](void*) { done(); }, {}});
}

void Resources::UnloadAsset(const void* asset) {
    int* holds = holds_.Find(asset);
    if (holds && --*holds == 0) holds_.Remove(asset);
}

void Resources::ReportBroken(const std::string& path, const std::string& reason) {
    Engine::Current().Fail(Format("Can not load '{0}': {1}", path, reason));
}

void Resources::Queue(Request request) {
    request.frame = Time::Frame();
    waiting_.push_back(std::move(request));
}

void Resources::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // Requests are appended in frame order, so the first one of this frame ends the part that is
    // due.
    const auto firstOfThisFrame = std::find_if(waiting_.begin(), waiting_.end(),
                                               [](const Request& request) { return request.frame == Time::Frame(); });
    std::vector<Request> due(std::make_move_iterator(waiting_.begin()), std::make_move_iterator(firstOfThisFrame));
    if (due.empty()) return;
    // Taken out before any callback runs, since a callback may queue more and so move the elements
    // of waiting_.
    waiting_.erase(waiting_.begin(), firstOfThisFrame);
    // Stable, so equals keep their order: priorities 0, 5, 0 are served as 5, first 0, second 0.
    std::stable_sort(due.begin(), due.end(),
                     [](const Request& a, const Request& b) { return a.priority > b.priority; });
    for (Request& request : due)
        if (request.owner.IsAlive()) Guarded(request.path, [&] { Serve(request); });
}

void Resources::Serve(Request& request) {
    void* asset = nullptr;
    try {
        asset = request.read(VariantPath(request.path));
    } catch (const std::exception& exception) {
        ReportBroken(request.path, exception.what());
        if (request.onFailure)
            request.onFailure(exception.what());
        else
            Log::Error("Can not load asset '{0}' with error message '{1}'.", request.path, exception.what());
        return;
    }
    // Counted before the callback, which may already unload the asset.
    if (asset) ++holds_[asset];
    request.onSuccess(asset);
}

const std::string& Resources::VariantPath(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (variant_.empty() || dot == std::string::npos) return path;
    auto known = variantPaths_.find(path);
    if (known == variantPaths_.end()) {
        std::string varied = path.substr(0, dot) + '.' + variant_ + path.substr(dot);
        // The fallback is remembered too, so the disk is asked once per path until the variant
        // changes.
        if (!Assets::Exists(varied)) varied = path;
        known = variantPaths_.emplace(path, std::move(varied)).first;
    }
    return known->second;
}

}  // namespace Orvane
