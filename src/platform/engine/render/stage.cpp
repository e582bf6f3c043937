#include "platform/engine/render/stage.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"

namespace Orvane {
namespace {

constexpr int kIndexBits = 24, kOrderBits = 32;

// Sorts by layer, then order, then place in the list of the visible, which it also gives back.
std::uint64_t SortKey(const Renderer& renderer, std::size_t index) {
    const std::uint64_t order = static_cast<std::uint32_t>(renderer.sortingOrder) ^ 1u << (kOrderBits - 1);
    return (static_cast<std::uint64_t>(renderer.sortingLayer) << kOrderBits | order) << kIndexBits | index;
}

std::size_t IndexOf(std::uint64_t key) { return key & ((1u << kIndexBits) - 1); }

}  // namespace

const DrawList& Stage::Compose() {
    const Camera* camera = Camera::Main();
    list_.Begin(Screen::Size(), camera ? camera->background : kBlack);
    if (camera) DrawWorld(*camera);
    afterWorld_.Emit(list_);
    canvases_.Emit(list_);
    return list_;
}

void Stage::DrawWorld(const Camera& camera) {
    const Affine worldToScreen = camera.WorldToScreen();
    const Rect view = camera.View();
    givingWay_.LayOut(worldToScreen, view, list_.Clip());
    visible_.clear();
    keys_.clear();
    // The parts of one of a crowd stand together in the list.
    const SceneObject* lastPlace = nullptr;
    bool lastPlaceOut = false;
    renderers_.ForEach([&](Renderer& renderer) {
        const SceneObject& object = renderer.Object();
        // One of a crowd is told from its place in the crowd alone.
        if (const SceneObject* place = renderer.cluster_ ? renderer.cluster_->Place(object) : nullptr) {
            if (place != lastPlace) lastPlaceOut = !renderer.cluster_->BoxAround(*place).Overlaps(view);
            lastPlace = place;
            if (lastPlaceOut) return;
        }
        const std::optional<Rect> bounds = renderer.LocalBounds();
        // Most of what moves in a frame is out of sight: that is told without composing its world exactly. What moved
        // alone below what did not, or was never drawn, is composed once and then costs a read while it stands.
        const SceneObject* parent = object.Parent();
        if (bounds && !object.IsWorldKept() && parent && !parent->IsWorldKept() &&
            !SceneObject::GrownByRounding(object.RoughLocalToWorld().Bounds(*bounds)).Overlaps(view))
            return;
        const Affine toWorld = object.LocalToWorld();
        if (bounds && !toWorld.Bounds(*bounds).Overlaps(view)) return;
        Affine toScreen = worldToScreen * toWorld;
        if (const GiveWay* way = renderer.giveWay_.Get(); way && !GiveWayLayout::Place(*way, toScreen)) return;
        keys_.push_back(SortKey(renderer, visible_.size()));
        visible_.push_back({&renderer, toScreen});
    });

    std::sort(keys_.begin(), keys_.end());
    for (const std::uint64_t key : keys_) {
        const Visible& item = visible_[IndexOf(key)];
        Guarded([&] { return item.renderer->Object().Name(); }, [&] { item.renderer->Draw(list_, item.toScreen); });
    }
}

}  // namespace Orvane
