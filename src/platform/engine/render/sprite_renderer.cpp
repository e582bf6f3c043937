#include "platform/engine/render/sprite_renderer.h"

#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Read(Fields& fields) {
    Renderer::Read(fields);
    fields.Read("sprite", sprite);
    fields.Read("color", color);
    fields.Read("flipX", flipX);
    fields.Read("flipY", flipY);
    fields.Read("mode", mode, {"simple", "sliced", "tiled"});
    fields.Read("size", size);
}

Rect SpriteRenderer::UnflippedRect() const {
    if (size == Vector2{}) return sprite->WorldRect();
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

std::optional<Rect> SpriteRenderer::LocalBounds() const {
    if (!sprite) return Rect{};
    Rect rect = UnflippedRect();
    if (flipX) rect.x = -rect.x - rect.width;
    if (flipY) rect.y = -rect.y - rect.height;
    return rect;
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen) {
    if (!sprite || color.a <= 0) return;
    const Affine place{flipX ? -toScreen.xAxis : toScreen.xAxis, flipY ? -toScreen.yAxis : toScreen.yAxis,
                       toScreen.origin};
    const Rect rect = UnflippedRect();
    const Shading shading = material.ForPictures();
    switch (mode) {
        case Mode::Simple: return list.AddQuad(sprite->region, place, rect, color, shading);
        case Mode::Sliced: return list.AddSliced(*sprite, place, rect, 1 / sprite->pixelsPerUnit, color, shading);
        case Mode::Tiled: return list.AddTiled(sprite->region, place, rect, sprite->WorldRect().Size(), color, shading);
    }
}

}  // namespace Orvane
