/*
 * Places a text block in a box centred on the object's origin and draws it there in its own
 * colour. Both kinds of bounds start from what the fitted text covers, not from the box, and
 * differ in the margin they add.
 */
#include "platform/engine/text/world_text.h"

#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(WorldText);

void WorldText::Read(Fields& fields) {
    Renderer::Read(fields);
    ReadText(fields);
    fields.Read("color", color_);
    fields.Read("box", box);
}

std::optional<Rect> WorldText::LocalBounds() const {
    const Rect text = TextBounds(Rect::Around({}, box));
    // Half an em on each side: 0.2 at a font size of 0.4, where InkBounds adds 0.04.
    const Vector2 roomForOutline{FontSize(), FontSize()};
    return Rect::Around(text.Centre(), text.Size() + roomForOutline);
}

std::optional<Rect> WorldText::InkBounds() const {
    // The outline reaches a little beyond the letters.
    constexpr float kOutline = 0.1f;
    const Rect text = TextBounds(Rect::Around({}, box));
    return Rect::Around(text.Centre(), text.Size() + Vector2{2 * kOutline, 2 * kOutline} * FontSize());
}

void WorldText::Draw(DrawList& list, const Affine& toScreen) {
    DrawText(list, toScreen, Rect::Around({}, box), color_);
}

}  // namespace Orvane
