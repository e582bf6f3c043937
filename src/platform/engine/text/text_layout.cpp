/*
 * Turns a text into a run of glyphs with advances, then cuts that run into lines. Shape fills the
 * cells and has to come first; Wrap only reads them, so it can run again for another width without
 * shaping anew. Lines are ranges of cell indices, so those made before a call of Shape are stale
 * until Wrap has run again.
 */
#include "platform/engine/text/text_layout.h"

#include "platform/engine/text/font.h"
#include "platform/engine/text/font_file.h"
#include "platform/engine/text/markup.h"

namespace Orvane {
namespace {

// Room enough that a number can grow without allocating.
constexpr std::size_t kShortText = 16;

constexpr std::u32string_view kNeverStartsLine = U"，。、；：！？）》】」』”’…％,.;:!?)%";
constexpr std::u32string_view kNeverEndsLine = U"（《【「『“‘(";

bool IsAmong(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

bool IsBlank(char32_t character) { return character == ' ' || character == '\t'; }

// Of the scripts that put no blanks between words, and their punctuation.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// Blanks keep their width: outlines already narrow the gap between words.
float Kerning(const Glyph& first, const Glyph& second) {
    const bool kerned = first.file == second.file && first.region.texture && second.region.texture;
    return kerned ? first.file->Kerning(first.index, second.index) : 0;
}

}  // namespace

void TextLayout::Shape(std::string_view text, const Font& font, bool obeyTags) {
    cells_.clear();
    cells_.reserve(kShortText);
    for (MarkupReader reader(text, obeyTags); reader.Next();) {
        const char32_t character = reader.Character();
        // Line feeds, tabs and other control characters borrow the glyph of the blank; of these
        // only the tab takes room.
        const Glyph& glyph = font.GlyphOf(std::max(character, U' '));
        const bool takesRoom = character >= ' ' || IsBlank(character);
        // Kerning goes into the advance of the cell before, so a line's width is a plain sum of
        // advances.
        if (!cells_.empty()) cells_.back().advance += Kerning(*cells_.back().glyph, glyph);
        cells_.push_back(
            {&glyph, character, reader.Offset(), takesRoom ? glyph.advance : 0, reader.TagColor(), reader.Link()});
    }
}

// With advances of 0.5 and a width of 2, "ab cd" passes the limit at d; i goes back to c, and the
// lines are "ab", 1 wide without its blank, and "cd".
void TextLayout::Wrap(float width) {
    lines_.clear();
    width_ = 0;
    splitsWord_ = false;

    std::size_t first = 0, lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < cells_.size();) {
        const Cell& cell = cells_[i];
        if (i > first && MayBreakBefore(i)) lastBreak = i;
        if (cell.character == '\n') {
            // The line feed is stepped over and belongs to no line; at the end of the text it
            // leaves an empty last line.
            AddLine(first, i++, false);
        } else if (i > first && !IsBlank(cell.character) && pen + cell.advance > width) {
            // A break left over from an earlier line is not beyond `first`, so it does not count.
            // As i > first here, even a width below one glyph leaves a cell on each line, and the
            // loop ends.
            if (lastBreak > first)
                i = lastBreak;
            else
                splitsWord_ = true;
            AddLine(first, i, true);
        } else {
            pen += cell.advance;
            ++i;
            continue;
        }
        first = i;
        pen = 0;
    }
    AddLine(first, cells_.size(), false);
}

bool TextLayout::MayBreakBefore(std::size_t cell) const {
    const char32_t before = cells_[cell - 1].character, after = cells_[cell].character;
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    if (IsAmong(kNeverStartsLine, after) || IsAmong(kNeverEndsLine, before)) return false;
    // So "a-b" may break after its hyphen, but "a-5" may not.
    const bool hyphen = before == '-' && after > '9';  // not a minus sign
    return hyphen || IsIdeographic(before) || IsIdeographic(after);
}

void TextLayout::AddLine(std::size_t first, std::size_t end, bool wrapped) {
    while (wrapped && end > first && IsBlank(cells_[end - 1].character)) --end;
    Line line{first, end, 0};
    for (const Cell& cell : CellsOf(line)) line.width += cell.advance;
    width_ = std::max(width_, line.width);
    lines_.push_back(line);
}

}  // namespace Orvane
