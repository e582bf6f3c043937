#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/render/texture.h"

namespace Orvane {

class Font;
struct Glyph;

// A text as glyphs on lines. Lengths are in ems, so one layout serves every size. It keeps its buffers from text to
// text.
class TextLayout {
public:
    struct Cell {
        const Glyph* glyph;
        char32_t character;
        std::size_t offset;  // in the text's bytes
        float advance;
        std::optional<Color32> color;
        std::string_view link;
    };
    struct Line {
        std::size_t first, end;  // its cells
        float width;             // less the blanks at which it was wrapped
    };

    // The links are pieces of `text`, which must stay as it is until the next call.
    void Shape(std::string_view text, const Font& font, bool obeyTags);
    // Breaks at line feeds, and where a line would pass `width`: after a blank or a hyphen, between Chinese characters,
    // and inside a word only when it is too long by itself. There is always at least one line.
    void Wrap(float width);

    const std::vector<Line>& Lines() const { return lines_; }
    std::span<const Cell> CellsOf(const Line& line) const {
        return {cells_.data() + line.first, line.end - line.first};
    }
    float Width() const { return width_; }
    bool SplitsWord() const { return splitsWord_; }

private:
    bool MayBreakBefore(std::size_t cell) const;
    void AddLine(std::size_t first, std::size_t end, bool wrapped);

    std::vector<Cell> cells_;
    std::vector<Line> lines_;
    float width_ = 0;
    bool splitsWord_ = false;
};

}  // namespace Orvane
