#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/service.h"
#include "platform/base/signal.h"
#include "platform/engine/active_list.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/give_way.h"
#include "platform/engine/render/standing.h"

namespace Orvane {

class Camera;
class Renderer;
class SceneObject;

// Turns the scene into the frame's draw list: the world as the main camera sees it, then the canvases.
class Stage {
public:
    // The list is valid until the next call.
    static const DrawList& Draw() { return Service<Stage>().Compose(); }
    // Handlers append to the list: over the world, and over that the canvases.
    static Signal<DrawList&>& AfterWorld() { return Service<Stage>().afterWorld_; }
    static Signal<DrawList&>& Canvases() { return Service<Stage>().canvases_; }
    static GiveWayLayout& GivingWay() { return Service<Stage>().givingWay_; }

    // The object, or one above it, moved: the renderers on it that stood are looked at every frame again.
    static void Moved(const SceneObject& object);

private:
    friend class Renderer;

    struct Visible {
        Renderer* renderer;
        Affine toScreen;
    };
    // By layer and order, then by when it began to run, then the place in visible_ that it gives back: one number,
    // which sorts without a branch to mispredict.
    using Key = unsigned __int128;

    const DrawList& Compose();
    void DrawWorld(const Camera& camera);
    // Unless it gives way out of sight; giving way may move it.
    void Show(Renderer& renderer, Affine toScreen);
    void Join(Renderer& renderer);
    void Leave(Renderer& renderer);
    // Out of the frame's walk and into the standing, when it can be kept there.
    void Stand(Renderer& renderer, const Rect& box);
    void Unstand(Renderer& renderer);

    DrawList list_;
    // Those that are looked at every frame, and those that stand still.
    ActiveList<Renderer> renderers_;
    StandingRenderers standing_;
    std::uint64_t joined_ = 0;
    std::vector<Visible> visible_;
    std::vector<Key> keys_;
    GiveWayLayout givingWay_;
    Signal<DrawList&> afterWorld_, canvases_;
};

}  // namespace Orvane
