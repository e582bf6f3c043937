#pragma once

#include "platform/engine/render/renderer.h"
#include "platform/engine/tinted.h"
#include "platform/skeleton/skeleton_player.h"

namespace Orvane {

// A skeleton in the world, where a hundred pixels of its drawing make one unit. Its `sortingOrder`, and the fill of its
// `material` for a flash, are the Renderer's.
class SkeletonRenderer final : public Renderer, public SkeletonPlayer, public Tinted {
public:
    Color color;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    std::optional<Rect> LocalBounds() const override;
    void Draw(DrawList& list, const Affine& toScreen) override;
    void Read(Fields& fields) override;

private:
    Affine SkeletonToWorld() const override;
    bool TellsOfBounds() const override { return true; }
    void Reshaped() override { BoundsChanged(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane
