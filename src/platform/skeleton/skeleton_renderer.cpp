/*
 * Draws a player's skeleton in the world, scaling its pixels to units. With one track or none it
 * uses the pose and bounds baked for the animation; with more it draws the pose the player works
 * out and reports no bounds. The player's clock runs only between enabling and disabling.
 */
#include "platform/skeleton/skeleton_renderer.h"

#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(SkeletonRenderer);

namespace {

constexpr float kUnitsPerPixel = 0.01f;

// The origin is already in the target's units, so only the axes shrink.
Affine FromPixels(const Affine& map) { return {map.xAxis * kUnitsPerPixel, map.yAxis * kUnitsPerPixel, map.origin}; }

// With nothing playing, the rest animation stands in. Callers check Data() first, as it is
// dereferenced here.
TrackEntry BaseEntry(const SkeletonPlayer& player) {
    const TrackEntry* entry = player.State().Current();
    return entry ? *entry : TrackEntry{&player.Data()->rest};
}

}  // namespace

std::optional<Rect> SkeletonRenderer::LocalBounds() const {
    if (!Data()) return Rect{};
    if (State().TrackCount() > 1) return std::nullopt;
    const Rect pixels = BaseEntry(*this).animation->bounds;
    return Rect::Between(pixels.Min() * kUnitsPerPixel, pixels.Max() * kUnitsPerPixel);
}

void SkeletonRenderer::Draw(DrawList& list, const Affine& toScreen) {
    if (!Data()) return;
    const Affine fromPixels = FromPixels(toScreen);
    const Shading shading = material.ForPictures();
    if (State().TrackCount() > 1) return DrawPose(list, Pose(), fromPixels, color, shading);
    const TrackEntry entry = BaseEntry(*this);
    DrawBakedPose(list, Data()->BakedPose(*entry.animation, entry.time), fromPixels, color, shading);
}

void SkeletonRenderer::Read(Fields& fields) {
    Renderer::Read(fields);
    fields.Read("color", color);
    ReadSkeleton(fields);
}

Affine SkeletonRenderer::SkeletonToWorld() const { return FromPixels(Object().LocalToWorld()); }

void SkeletonRenderer::OnEnable() {
    Renderer::OnEnable();
    StartClock();
}

void SkeletonRenderer::OnDisable() {
    Renderer::OnDisable();
    StopClock();
}

}  // namespace Orvane
