#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/service.h"
#include "platform/base/signal.h"
#include "platform/engine/active_list.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/give_way.h"

namespace Orvane {

class Camera;
class Renderer;

// Turns the scene into the frame's draw list: the world as the main camera sees it, then the canvases.
class Stage {
public:
    // The list is valid until the next call.
    static const DrawList& Draw() { return Service<Stage>().Compose(); }
    // Handlers append to the list: over the world, and over that the canvases.
    static Signal<DrawList&>& AfterWorld() { return Service<Stage>().afterWorld_; }
    static Signal<DrawList&>& Canvases() { return Service<Stage>().canvases_; }
    static GiveWayLayout& GivingWay() { return Service<Stage>().givingWay_; }

private:
    friend class Renderer;

    struct Visible {
        Renderer* renderer;
        Affine toScreen;
    };

    const DrawList& Compose();
    void DrawWorld(const Camera& camera);

    DrawList list_;
    ActiveList<Renderer> renderers_;
    std::vector<Visible> visible_;
    std::vector<std::uint64_t> keys_;
    GiveWayLayout givingWay_;
    Signal<DrawList&> afterWorld_, canvases_;
};

}  // namespace Orvane
