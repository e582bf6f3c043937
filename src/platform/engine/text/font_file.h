#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Orvane {

// Glyphs are kept at one size, as distances from their edges, and drawn from that at any size.
inline constexpr int kGlyphPixelsPerEm = 64;
inline constexpr int kGlyphSpread = 12;

// One glyph's distance field, in its own pixels, rows from the top.
struct GlyphPicture {
    int left = 0, top = 0;  // its upper left corner, from the pen on the baseline
    int width = 0, height = 0;
    float advance = 0;
    std::string distances;
};

using BakedGlyphs = std::map<char32_t, GlyphPicture>;
std::string PackGlyphs(const BakedGlyphs& glyphs);
// Throws a ContentError that names `file` when the bytes are broken.
BakedGlyphs UnpackGlyphs(std::string_view bytes, std::string_view file);

// An open TrueType file. Drawing a glyph takes milliseconds, so the cook does it for every character it knows of.
class FontFile {
public:
    // `thicken` widens every stroke by that fraction of the em. Throws a ContentError when the file is no font.
    FontFile(const std::string& path, float thicken);
    ~FontFile();

    // 0, the font's mark for a missing character, when it has none.
    unsigned IndexOf(char32_t character) const;
    GlyphPicture Draw(unsigned index) const;
    // What to add to the first glyph's advance, in ems.
    float Kerning(unsigned first, unsigned second) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    float thicken_;
};

}  // namespace Orvane
