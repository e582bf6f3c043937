#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/math.h"
#include "platform/engine/cluster.h"
#include "platform/engine/component.h"
#include "platform/engine/render/material.h"

namespace Orvane {

// From the ground up. Templates name them as they are written here.
enum class SortingLayer : std::uint8_t {
    Ground,
    GroundDecal,
    Shadow,
    Default,  // units, and whatever stands among them
    BattleBallistic,
    Effect,
    Cloud,
    Bar,
    Number,
    Overlay,
};

// A component that draws in the world while it runs: by layer, then by order, the highest on top. Among equals the one
// that began to run last is on top. One that is out of the camera's sight is not asked to draw; one that stands still,
// and says when its bounds change, is not even looked at while it is far from sight.
//
// A subclass that overrides Read, OnEnable or OnDisable calls this class's too.
class GiveWay;

class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    // Its own copy.
    Material material;

    void Read(Fields& fields) override;

    // A box around all that it draws, in the object's own space; nothing when it must always be asked to draw. Called
    // every frame, so a cheap and generous one is best.
    virtual std::optional<Rect> LocalBounds() const = 0;
    // What it covers, in the same space, for what gives way to what (give_way.h): a text's letters, not its box.
    virtual std::optional<Rect> InkBounds() const { return LocalBounds(); }
    // `toScreen` maps the object's own space to screen pixels. It must not change the scene.
    virtual void Draw(DrawList& list, const Affine& toScreen) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // True for a subclass that calls BoundsChanged whenever what LocalBounds gives may have changed.
    virtual bool TellsOfBounds() const { return false; }
    void BoundsChanged();

private:
    friend class Stage;

    std::uint64_t since_ = 0;  // when it last began to run, counted over all renderers
    int stagePlace_ = -1;
    int standing_ = -1;  // its entry among the standing, while it stands
    Ref<GiveWay> giveWay_;
    std::unique_ptr<ClusterSeat> cluster_;
};

}  // namespace Orvane
