/*
 * Lays out a text, fits it into a box and draws it. The work is done on demand and kept: shaping
 * lasts until the text or its settings change, wrapping and the fitted size until another box is
 * asked for. Const methods therefore change the kept layout, and whatever reads fittedSize_ or the
 * lines must have gone through Fit for its box first. The layout measures in ems, which are
 * multiplied by the font size at the end.
 */
#include "platform/engine/text/text_block.h"

#include <limits>

#include "platform/base/service.h"
#include "platform/engine/fields.h"
#include "platform/engine/text/font.h"
#include "platform/engine/text/markup.h"
#include "platform/engine/text/utf8.h"

namespace Orvane {
namespace {

// From the middle of a line down to its baseline, in ems: capitals and digits come out centred.
constexpr float kBaselineDrop = 0.36f;
constexpr float kSmallestShrink = 0.5f;
// A player may type a name as wide as sixteen ems, which must still fit the labels made for names.
constexpr float kSmallestLiteralShrink = 0.25f;
// Each step takes 3% off, so the search is short: 23 steps reach one half, and 46 reach one
// quarter.
constexpr float kShrinkStep = 0.97f;
// So that a box made to the preferred size holds the text in spite of rounding.
constexpr float kTolerance = 1.001f;

// The order of the names is the arithmetic: "right" is number 5, so column 2 and row 1, which
// gives (1, 0.5). Rows count upwards from the bottom.
Vector2 ParseAlignment(const DataNode& node) {
    const int place = ParseChoice(
        node, {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    const int column = place % 3, row = place / 3;
    return {column * 0.5f, row * 0.5f};
}

// Of all the game's texts, so that a revision is never another text's.
struct Revisions {
    std::uint64_t last = 0;
};

}  // namespace

TextBlock::TextBlock(float size) : size_(size) { Revise(); }

void TextBlock::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

std::string TextBlock::PlainText() const {
    std::string plain;
    for (MarkupReader reader(text_, !literal_); reader.Next();) {
        std::size_t end = reader.Offset();
        // Moves end past one character only, so an escaped "<lt>" yields just its "<".
        NextCharacter(text_, end);
        plain.append(text_, reader.Offset(), end - reader.Offset());
    }
    return plain;
}

const Font& TextBlock::GetFont() const { return font_ ? *font_ : Font::Default(); }

const Material& TextBlock::FontMaterial() const { return material_ ? *material_ : DefaultTextStyle(); }

void TextBlock::ReadText(Fields& fields) {
    fields.Read("text", text_);
    fields.Read("size", size_);
    fields.Read("lineHeight", lineHeight_);
    fields.Read("literal", literal_);
    fields.Read("wrap", wrap_);
    fields.Read("shrink", shrink_);
    fields.Read("font", font_);
    if (const DataNode* align = fields.Take("align")) alignment_ = ParseAlignment(*align);
    if (const DataNode* style = fields.Take("style")) material_ = &ParseTextStyle(*style);
    if (const DataNode* color = fields.Take("outlineColor")) outlineColor_ = color->As<Color>();
    Invalidate();
}

// Only marks the layout as out of date; the next measuring or drawing makes it anew. The new
// revision shows others that the text has changed.
void TextBlock::Invalidate() {
    shaped_ = false;
    fittedBox_.reset();
    Revise();
}

void TextBlock::Revise() { revision_ = ++Service<Revisions>().last; }

void TextBlock::WrapWithin(float width, float size) const {
    if (!shaped_) layout_.Shape(text_, GetFont(), !literal_);
    shaped_ = true;
    // The limit is in ems: a width of 320 at size 32 allows 10.01. Shaping does not depend on the
    // size, so trying another size only wraps again.
    layout_.Wrap(wrap_ && width > 0 ? width * kTolerance / size : std::numeric_limits<float>::max());
}

// Tries ever smaller sizes until the text fits or the smallest is reached, which is used even if
// the text still overflows. From 40 it goes to 38.8, then about 37.6, and stops at 20 unless the
// text is literal.
void TextBlock::Fit(Vector2 box) const {
    if (fittedBox_ == box) return;
    fittedSize_ = size_;
    WrapWithin(box.x, fittedSize_);
    const float smallest = size_ * (literal_ ? kSmallestLiteralShrink : kSmallestShrink);
    while (shrink_ && fittedSize_ > smallest && Overflows(box)) {
        fittedSize_ = std::max(fittedSize_ * kShrinkStep, smallest);
        // Without wrapping the lines are the same at every size, so only the extent has to be
        // measured again.
        if (wrap_) WrapWithin(box.x, fittedSize_);
    }
    fittedBox_ = box;
}

// A single line is never too tall: boxes are often drawn tight around the capitals.
bool TextBlock::Overflows(Vector2 box) const {
    // A box side of zero or less sets no limit. A word broken across lines counts as overflow too,
    // so the text shrinks rather than split it, as far as it may.
    const Vector2 extent = Extent(fittedSize_);
    const bool tooWide = box.x > 0 && extent.x > box.x * kTolerance;
    const bool tooTall = box.y > 0 && layout_.Lines().size() > 1 && extent.y > box.y * kTolerance;
    return tooWide || tooTall || layout_.SplitsWord();
}

Vector2 TextBlock::Extent(float size) const {
    return Vector2{layout_.Width(), layout_.Lines().size() * lineHeight_} * size;
}

Vector2 TextBlock::PreferredTextSize(float width) const {
    WrapWithin(width, size_);
    // The lines are now wrapped for another width than that of the fitted box, so the next Fit
    // must not take its shortcut.
    if (wrap_) fittedBox_.reset();
    return Extent(size_);
}

Rect TextBlock::TextBounds(const Rect& box) const {
    Fit(box.Size());
    const Vector2 extent = Extent(fittedSize_);
    // Alignment shares out the spare room: with 200 for a text of 120, centre shifts it by 40 and
    // right by 80. If the text is larger than the box the room is negative, and centred text
    // sticks out equally on both sides.
    const Vector2 corner = box.Min() + (box.Size() - extent) * alignment_;
    return Rect::Between(corner, corner + extent);
}

float TextBlock::FittedFontSize(const Rect& box) const {
    Fit(box.Size());
    return fittedSize_;
}

// Gives each line with its left end, halfway up.
template <class Visit>
void TextBlock::ForEachLine(const Rect& box, Visit visit) const {
    // TextBounds must come first, as it runs Fit; the size and the lines used below are only right
    // after that.
    float top = TextBounds(box).Max().y;
    const float height = lineHeight_ * fittedSize_;
    for (const TextLayout::Line& line : layout_.Lines()) {
        visit(line, Vector2{box.x + (box.width - line.width * fittedSize_) * alignment_.x, top - height / 2});
        top -= height;
    }
}

template <class Visit>
void TextBlock::ForEachCell(const Rect& box, Visit visit) const {
    ForEachLine(box, [&](const TextLayout::Line& line, Vector2 pen) {
        for (const TextLayout::Cell& cell : layout_.CellsOf(line)) {
            visit(cell, pen);
            pen.x += cell.advance * fittedSize_;
        }
    });
}

std::optional<std::string> TextBlock::LinkAt(const Rect& box, Vector2 point) const {
    std::optional<std::string> link;
    ForEachCell(box, [&](const TextLayout::Cell& cell, Vector2 pen) {
        const Vector2 size = Vector2{cell.advance, lineHeight_} * fittedSize_;
        // The pen is halfway up the line, so the area starts half a line lower. It takes in the
        // full advance and line height, not just the ink, so there are no gaps between letters.
        if (!cell.link.empty() && Rect{pen.x, pen.y - size.y / 2, size.x, size.y}.Contains(point)) link = cell.link;
    });
    return link;
}

// The first cell at or after the offset gives the caret, so an offset inside a tag moves on to the
// next shown character. Past the last cell it is the end of the last line.
Vector2 TextBlock::CaretAt(const Rect& box, std::size_t offset) const {
    std::optional<Vector2> caret;
    ForEachCell(box, [&](const TextLayout::Cell& cell, Vector2 pen) {
        if (!caret && cell.offset >= offset) caret = pen;
    });
    Vector2 end;
    ForEachLine(box, [&](const TextLayout::Line& line, Vector2 pen) {
        end = {pen.x + line.width * fittedSize_, pen.y};
    });
    return caret.value_or(end);
}

void TextBlock::DrawText(DrawList& list, const Affine& toScreen, const Rect& box, Color color) const {
    if (text_.empty() || color.a <= 0) return;

    const auto drawGlyphs = [&](Shading shading, auto colorOf) {
        ForEachCell(box, [&](const TextLayout::Cell& cell, Vector2 pen) {
            const Glyph& glyph = *cell.glyph;
            if (!glyph.region.texture) return;
            // The quad is measured from the baseline but the pen is halfway up the line, hence the
            // drop: 7.2 at size 20.
            const Vector2 corner = pen + (glyph.quad.Min() - Vector2{0, kBaselineDrop}) * fittedSize_;
            const Rect quad = Rect::Between(corner, corner + glyph.quad.Size() * fittedSize_);
            Color tint = cell.color ? cell.color->ToColor() : color.WithAlpha(1);
            // A colour tag replaces the colour, but the block's alpha still applies, so coloured
            // words fade along with the rest.
            tint.a *= color.a;
            list.AddQuad(glyph.region, toScreen, quad, colorOf(tint), shading);
        });
    };

    // All outlines go first, or each would cut into the letter before it. They fade ahead of the letters, which would
    // otherwise turn muddy as the outline showed through.
    Shading shading = FontMaterial().ForText();
    if (shading.outline || shading.lip) {
        const Color outline = OutlineColor();
        shading.accent = outline.WithAlpha(1);
        // Squaring the alpha makes the outline fade sooner: at half alpha a full outline is down
        // to a quarter.
        drawGlyphs(shading, [outline](Color tint) { return outline.WithAlpha(outline.a * tint.a * tint.a); });
    }
    drawGlyphs({kClear, shading.grey, shading.additive}, [](Color tint) { return tint; });
}

}  // namespace Orvane
