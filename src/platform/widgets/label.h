#pragma once

#include "platform/engine/text/text_block.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout.h"

namespace Orvane {

class KeptQuads;

// A text on a canvas, set in its object's rectangle; SetText and the rest are TextBlock's. By default it is white,
// outlined and centred, shrinks rather than overflow, and lets the pointer through.
class Label final : public Graphic, public Measurable, public TextBlock {
public:
    Label();

    // The id of the link under a point of the screen.
    std::optional<std::string> LinkUnder(Vector2 screenPoint) const;

    float PreferredWidth() override;
    float PreferredHeight() override;
    void Read(Fields& fields) override;
    void Draw(DrawList& list, const CanvasState& state) override {
        Draw(list, state, Rectangle().LocalRect(), nullptr);
    }
    // The same, given its rectangle's own `box` as the canvas has found it; copies the quads of the last frame from
    // `kept` when nothing they follow from has changed.
    void Draw(DrawList& list, const CanvasState& state, const Rect& box, KeptQuads* kept) const;
};

}  // namespace Orvane
