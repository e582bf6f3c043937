#pragma once

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/tinted.h"

namespace Orvane {

// Draws a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer, public Tinted {
public:
    enum class Mode { Simple, Sliced, Tiled };

    const Sprite* sprite = nullptr;
    Color color;
    bool flipX = false, flipY = false;
    Mode mode = Mode::Simple;
    // In world units; the sprite's own size while it is zero.
    Vector2 size;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    void Read(Fields& fields) override;
    std::optional<Rect> LocalBounds() const override;
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    Rect UnflippedRect() const;
};

}  // namespace Orvane
