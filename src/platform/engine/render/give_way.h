#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/engine/active_list.h"
#include "platform/engine/component.h"

namespace Orvane {

class Renderer;

// Something drawn over the map that has to stay readable: a health label, a floating number, a mark. Before the world
// is drawn, those in sight are laid out so that no two of them cover one another: the higher rank first, and among
// equals the one that has been there longest. Each keeps its own place when that is free, else takes the first free
// one of its steps aside, else is not drawn in that frame. It moves or hides the renderers on its object and below it
// that are enabled after it is built, which is all that a template gives.
class GiveWay final : public Component {
public:
    int rank = 0;
    // What it covers, centred on the object's origin in the object's own units; without one, what the renderer on its
    // own object covers.
    Vector2 box;
    // Where else it may go, in world units from its own place, in the order in which they are tried.
    std::vector<Vector2> steps;

    void Read(Fields& fields) override;

    // Where it was drawn in the last frame that drew the world, in screen pixels; nothing when it gave way, or was out
    // of sight or not running then.
    std::optional<Rect> Drawn() const;

private:
    friend class GiveWayLayout;

    void OnEnable() override;
    void OnDisable() override;

    int layoutPlace_ = -1;
    std::uint64_t since_ = 0;
    const Renderer* own_ = nullptr;
    // Set by the layout: how far its renderers move on the screen, whether they are drawn at all.
    Vector2 shift_;
    bool hidden_ = false, laidOut_ = false;
    int lastStep_ = -1;
    Rect placed_;
};

// Lays out the running GiveWays of a frame; the stage owns one. Nothing is allocated once its buffers have grown.
class GiveWayLayout {
public:
    void Add(GiveWay& way);
    void Remove(GiveWay& way);

    // `screen` is the part of the screen that shows the world.
    void LayOut(const Affine& worldToScreen, const Rect& view, const Rect& screen);

    // How a renderer under this GiveWay is drawn now: false when it is not, else `toScreen` is moved.
    static bool Place(const GiveWay& way, Affine& toScreen) {
        if (!way.laidOut_) return true;
        toScreen.origin = toScreen.origin + way.shift_;
        return !way.hidden_;
    }

private:
    bool IsFree(const Rect& rect) const;

    ActiveList<GiveWay> ways_;
    std::vector<GiveWay*> inSight_;
    std::vector<Rect> taken_;
    std::uint64_t enabled_ = 0;
};

}  // namespace Orvane
