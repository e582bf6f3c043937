/*
 * Draws one sprite as a plain quad, nine slices or tiles. Read and the setters report changes to
 * what LocalBounds uses; colour and mode do not affect the bounds, so they can be set directly.
 */
#include "platform/engine/render/sprite_renderer.h"

#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Read(Fields& fields) {
    Renderer::Read(fields);
    fields.Read("sprite", sprite_);
    fields.Read("color", color);
    fields.Read("flipX", flipX_);
    fields.Read("flipY", flipY_);
    fields.Read("mode", mode, {"simple", "sliced", "tiled"});
    fields.Read("size", size_);
    BoundsChanged();
}

void SpriteRenderer::SetSprite(const Sprite* sprite) {
    sprite_ = sprite;
    BoundsChanged();
}

void SpriteRenderer::SetFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
    BoundsChanged();
}

void SpriteRenderer::SetSize(Vector2 size) {
    size_ = size;
    BoundsChanged();
}

Rect SpriteRenderer::UnflippedRect() const {
    // Only a size of zero on both axes means the sprite's own.
    if (size_ == Vector2{}) return sprite_->WorldRect();
    return {-sprite_->pivot.x * size_.x, -sprite_->pivot.y * size_.y, size_.x, size_.y};
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    if (!sprite_) return Rect{};
    Rect rect = UnflippedRect();
    // Mirrors about the pivot: from -1 with width 4, covering -1 to 3, x becomes -3, covering -3
    // to 1.
    if (flipX_) rect.x = -rect.x - rect.width;
    if (flipY_) rect.y = -rect.y - rect.height;
    return rect;
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen) {
    if (!sprite_ || color.a <= 0) return;
    // Flips the axes and keeps the origin, so the unflipped rectangle lands where LocalBounds
    // says.
    const Affine place{flipX_ ? -toScreen.xAxis : toScreen.xAxis, flipY_ ? -toScreen.yAxis : toScreen.yAxis,
                       toScreen.origin};
    const Rect rect = UnflippedRect();
    const Shading shading = material.ForPictures();
    switch (mode) {
        case Mode::Simple: return list.AddQuad(sprite_->region, place, rect, color, shading);
        // The factor takes border pixels to world units: 20 pixels at 100 per unit are 0.2.
        case Mode::Sliced: return list.AddSliced(*sprite_, place, rect, 1 / sprite_->pixelsPerUnit, color, shading);
        case Mode::Tiled:
            return list.AddTiled(sprite_->region, place, rect, sprite_->WorldRect().Size(), color, shading);
    }
}

}  // namespace Orvane
