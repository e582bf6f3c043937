/*
 * Draws a text in its rectangle, reusing the last frame's quads while nothing they follow from has
 * changed. Draw gathers those inputs in a TextLook and offers it to KeptQuads; on a miss it draws
 * afresh and hands over the new quads.
 */
#include "platform/widgets/label.h"

#include "platform/engine/fields.h"
#include "platform/engine/render/draw_list.h"
#include "platform/widgets/kept_quads.h"

namespace Orvane {
namespace {

constexpr float kDefaultSize = 30;

// What a text's quads follow from.
struct TextLook {
    std::uint64_t revision;
    Affine toScreen;
    Rect box;
    Color tint, outline;
    Shading shading;
};
// 8 + 80 = 88 bytes, within the 128 that KeptQuads allows a look.
static_assert(sizeof(TextLook) == sizeof(std::uint64_t) + 20 * 4, "compared bit for bit, so without padding");

}  // namespace

ORVANE_COMPONENT(Label);

Label::Label() : TextBlock(kDefaultSize) { raycastTarget = false; }

std::optional<std::string> Label::LinkUnder(Vector2 screenPoint) const {
    return LinkAt(Rectangle().LocalRect(), Object().LocalToWorld().Inverse().Point(screenPoint));
}

float Label::PreferredWidth() { return PreferredTextSize().x; }

// Depends on the present width, so a caller that changes both must set the width first.
float Label::PreferredHeight() { return PreferredTextSize(Rectangle().Size().x).y; }

void Label::Read(Fields& fields) {
    Graphic::Read(fields);
    ReadText(fields);
}

void Label::Draw(DrawList& list, const CanvasState& state, const Rect& box, KeptQuads* kept) const {
    // Whatever else comes to affect the quads must join this look, or old quads would be copied
    // after it changes.
    const TextLook look{.revision = Revision(),
                        .toScreen = state.toScreen,
                        .box = box,
                        .tint = Tint(state),
                        .outline = OutlineColor(),
                        .shading = FontMaterial().ForText()};
    if (kept && kept->AddAgain(list, this, look)) return;
    // Read before drawing, because Keep takes every quad from this index on.
    const int firstQuad = list.QuadCount();
    DrawText(list, look.toScreen, look.box, look.tint);
    if (kept) kept->Keep(list, this, look, firstQuad);
}

}  // namespace Orvane
