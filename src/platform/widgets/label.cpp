#include "platform/widgets/label.h"

#include "platform/engine/fields.h"

namespace Orvane {
namespace {

constexpr float kDefaultSize = 30;

}  // namespace

ORVANE_COMPONENT(Label);

Label::Label() : TextBlock(kDefaultSize) { raycastTarget = false; }

std::optional<std::string> Label::LinkUnder(Vector2 screenPoint) const {
    return LinkAt(Rectangle().LocalRect(), Object().LocalToWorld().Inverse().Point(screenPoint));
}

float Label::PreferredWidth() { return PreferredTextSize().x; }

float Label::PreferredHeight() { return PreferredTextSize(Rectangle().Size().x).y; }

void Label::Read(Fields& fields) {
    Graphic::Read(fields);
    ReadText(fields);
}

void Label::Draw(DrawList& list, const CanvasState& state) {
    DrawText(list, state.toScreen, Rectangle().LocalRect(), Tint(state));
}

}  // namespace Orvane
