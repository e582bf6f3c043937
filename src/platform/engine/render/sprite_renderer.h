#pragma once

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/tinted.h"

namespace Orvane {

// Draws a sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer, public Tinted {
public:
    enum class Mode { Simple, Sliced, Tiled };

    Color color;
    Mode mode = Mode::Simple;

    // What sets its bounds goes through these, so that the stage hears of it.
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite);
    bool FlipX() const { return flipX_; }
    bool FlipY() const { return flipY_; }
    void SetFlip(bool x, bool y);
    // In world units; the sprite's own size while it is zero.
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    void Read(Fields& fields) override;
    std::optional<Rect> LocalBounds() const override;
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    bool TellsOfBounds() const override { return true; }
    Rect UnflippedRect() const;

    bool flipX_ = false, flipY_ = false;
    const Sprite* sprite_ = nullptr;
    Vector2 size_;
};

}  // namespace Orvane
