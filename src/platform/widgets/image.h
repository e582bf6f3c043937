#pragma once

#include "platform/widgets/graphic.h"
#include "platform/widgets/layout.h"

namespace Orvane {

class KeptQuads;
struct Sprite;

// A sprite over the rectangle; without one, the plain colour. A sprite with borders is drawn in nine slices, and its
// corners shrink evenly when the rectangle is too small for them.
class Image final : public Graphic, public Measurable {
public:
    // Which part `fillAmount` shows. A radial fill starts at the top.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    const Sprite* sprite = nullptr;
    // Fits the sprite inside the rectangle without stretching it.
    bool preserveAspect = false;
    // Units for each pixel of the sprite's borders.
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;

    // One unit for each pixel of the sprite.
    void SetNativeSize();

    float PreferredWidth() override;
    float PreferredHeight() override;
    void Draw(DrawList& list, const CanvasState& state) override;
    // The same, given its rectangle's own `rect` as the canvas has found it; copies the quads of the last frame from
    // `kept` when nothing they follow from has changed.
    void Draw(DrawList& list, const CanvasState& state, const Rect& rect, KeptQuads* kept) const;
    void Read(Fields& fields) override;

private:
    // A rectangle without a size takes the sprite's.
    void OnCreate() override;
    // Within the rectangle's own.
    Rect DrawnRect(const Rect& rect) const;
};

// A picture repeated without end, of which `uvRect` is shown over the rectangle; (0, 0, 1, 1) is the picture once.
class RawImage final : public Graphic {
public:
    const Sprite* texture = nullptr;
    Rect uvRect{0, 0, 1, 1};

    void Draw(DrawList& list, const CanvasState& state) override;
    void Read(Fields& fields) override;
};

}  // namespace Orvane
