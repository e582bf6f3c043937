#pragma once

#include "platform/engine/render/renderer.h"
#include "platform/engine/text/text_block.h"
#include "platform/engine/tinted.h"

namespace Orvane {

// A text on the map: a floating number, a health figure. Its size is in world units.
class WorldText final : public Renderer, public Tinted, public TextBlock {
public:
    WorldText() : TextBlock(kDefaultSize) {}

    // Centred on the object. Without a size, the text is aligned at the object's position.
    Vector2 box;

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

    void Read(Fields& fields) override;
    std::optional<Rect> LocalBounds() const override;
    std::optional<Rect> InkBounds() const override;
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    static constexpr float kDefaultSize = 0.4f;

    Color color_;
};

}  // namespace Orvane
