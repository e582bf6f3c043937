#include "platform/engine/render/stage.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"

namespace Orvane {
namespace {

constexpr int kOrderBits = 32, kSinceBits = 56, kIndexBits = 32;

unsigned __int128 SortKey(const Renderer& renderer, std::uint64_t since, std::size_t index) {
    const std::uint64_t order = static_cast<std::uint32_t>(renderer.sortingOrder) ^ 1u << (kOrderBits - 1);
    const std::uint64_t layerAndOrder = static_cast<std::uint64_t>(renderer.sortingLayer) << kOrderBits | order;
    // Fifty-six bits of joins last for ever.
    const std::uint64_t joined = since & ((std::uint64_t{1} << kSinceBits) - 1);
    return (static_cast<unsigned __int128>(layerAndOrder) << kSinceBits | joined) << kIndexBits | index;
}

std::size_t IndexOf(unsigned __int128 key) { return static_cast<std::uint32_t>(key); }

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
    // Before the walk, which may add to them.
    standing_.ForEachIn(view,
                        [&](Renderer& renderer) { Show(renderer, worldToScreen * renderer.Object().LocalToWorld()); });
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
        const bool stood = object.IsWorldKept();
        if (bounds && !stood && parent && !parent->IsWorldKept() &&
            !SceneObject::GrownByRounding(object.RoughLocalToWorld().Bounds(*bounds)).Overlaps(view))
            return;
        const Affine toWorld = object.LocalToWorld();
        if (bounds) {
            const Rect box = toWorld.Bounds(*bounds);
            // What has not moved since the last frame is likely to stand a while longer.
            if (stood && !renderer.cluster_ && !renderer.giveWay_ && renderer.TellsOfBounds()) Stand(renderer, box);
            if (!box.Overlaps(view)) return;
        }
        Show(renderer, worldToScreen * toWorld);
    });

    std::sort(keys_.begin(), keys_.end());
    for (const Key key : keys_) {
        const Visible& item = visible_[IndexOf(key)];
        Guarded([&] { return item.renderer->Object().Name(); }, [&] { item.renderer->Draw(list_, item.toScreen); });
    }
}

void Stage::Show(Renderer& renderer, Affine toScreen) {
    if (const GiveWay* way = renderer.giveWay_.Get(); way && !GiveWayLayout::Place(*way, toScreen)) return;
    keys_.push_back(SortKey(renderer, renderer.since_, visible_.size()));
    visible_.push_back({&renderer, toScreen});
}

void Stage::Join(Renderer& renderer) {
    renderer.since_ = ++joined_;
    renderers_.Add(&renderer, renderer.stagePlace_);
}

void Stage::Leave(Renderer& renderer) {
    if (renderer.standing_ != StandingRenderers::kNone) {
        standing_.Remove(renderer.standing_);
        renderer.standing_ = StandingRenderers::kNone;
    }
    renderers_.Remove(renderer.stagePlace_);
}

void Stage::Stand(Renderer& renderer, const Rect& box) {
    renderer.standing_ = standing_.Add(renderer, box);
    if (renderer.standing_ == StandingRenderers::kNone) return;
    renderers_.Remove(renderer.stagePlace_);
    renderer.Object().WatchForMove();
}

void Stage::Unstand(Renderer& renderer) {
    standing_.Remove(renderer.standing_);
    renderer.standing_ = StandingRenderers::kNone;
    renderers_.Add(&renderer, renderer.stagePlace_);
}

void Stage::Moved(const SceneObject& object) {
    Stage& stage = Service<Stage>();
    for (const auto& component : object.Components())
        if (auto* renderer = dynamic_cast<Renderer*>(component.get());
            renderer && renderer->standing_ != StandingRenderers::kNone)
            stage.Unstand(*renderer);
}

}  // namespace Orvane
