/*
 * Draws glyphs as distance fields with FreeType, and packs them into bytes and back so that they
 * can be drawn ahead of time. Draw measures in pixels at one fixed size, while Kerning answers in
 * ems. Packing and unpacking share GlyphRecord as their format, so the two must change together.
 */
#include "platform/engine/text/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include <cstdint>
#include <cstring>

#include "platform/base/data_node.h"
#include "platform/base/format.h"

namespace Orvane {
namespace {

constexpr float kUnitsPerPixel = 64;  // of scaled outlines

// In a baked file, each of these is followed by its distances.
struct GlyphRecord {
    // Copied to and from the file as it lies in memory: 4 + 4 × 2 + 4 = 16 bytes, without padding.
    // Another order or type of field makes existing baked files unreadable, and the machine that
    // reads must have the byte order of the one that wrote.
    std::uint32_t character;
    std::int16_t left, top;
    std::uint16_t width, height;
    float advance;
};

}  // namespace

std::string PackGlyphs(const BakedGlyphs& glyphs) {
    std::string bytes;
    for (const auto& [character, glyph] : glyphs) {
        const GlyphRecord record{character,
                                 static_cast<std::int16_t>(glyph.left),
                                 static_cast<std::int16_t>(glyph.top),
                                 static_cast<std::uint16_t>(glyph.width),
                                 static_cast<std::uint16_t>(glyph.height),
                                 glyph.advance};
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record).append(glyph.distances);
    }
    return bytes;
}

BakedGlyphs UnpackGlyphs(std::string_view bytes, std::string_view file) {
    // Cuts the next bytes off the front. The length is tested first, so a broken size in a record
    // ends in the error and not in a read past the end.
    const auto take = [&](std::size_t count) {
        if (count > bytes.size()) throw ContentError(Format("{0}: the glyphs are cut short", file));
        const std::string_view taken = bytes.substr(0, count);
        bytes.remove_prefix(count);
        return taken;
    };
    BakedGlyphs glyphs;
    while (!bytes.empty()) {
        GlyphRecord record;
        // Copied rather than cast, because a record may start at any address after distances of
        // any length.
        std::memcpy(&record, take(sizeof record).data(), sizeof record);
        // Widened before multiplying: two 16-bit numbers would be multiplied as int, which 65535 ×
        // 65535 overflows.
        std::string distances(take(std::size_t{record.width} * record.height));
        glyphs[record.character] = {record.left,   record.top,     record.width,
                                    record.height, record.advance, std::move(distances)};
    }
    return glyphs;
}

struct FontFile::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library also closes the face opened from it.
    ~Handles() { FT_Done_FreeType(library); }
};

// Each FreeType call returns zero on success, so the chain stops at the first failure. handles_ is
// complete by then, so the throw still releases what was opened.
FontFile::FontFile(const std::string& path, float thicken) : handles_(std::make_unique<Handles>()), thicken_(thicken) {
    const FT_Int spread = kGlyphSpread;
    if (FT_Init_FreeType(&handles_->library) || FT_Property_Set(handles_->library, "bsdf", "spread", &spread) ||
        FT_New_Face(handles_->library, path.c_str(), 0, &handles_->face) ||
        FT_Set_Pixel_Sizes(handles_->face, 0, kGlyphPixelsPerEm))
        throw ContentError(Format("{0}: cannot be read as a font", path));
}

// Defined here because the unique_ptr can only destroy Handles where the type is complete.
FontFile::~FontFile() = default;

unsigned FontFile::IndexOf(char32_t character) const { return FT_Get_Char_Index(handles_->face, character); }

GlyphPicture FontFile::Draw(unsigned index) const {
    GlyphPicture picture;
    // On failure the picture is empty and has no advance either.
    if (FT_Load_Glyph(handles_->face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return picture;
    const FT_GlyphSlot slot = handles_->face->glyph;
    const float thickening = thicken_ * kGlyphPixelsPerEm;
    // FreeType counts in 64ths of a pixel, so 2560 is 40 pixels; a thicken of 0.02 adds 0.02 × 64
    // = 1.28. It is set before the test for an empty outline, so that a space still moves the pen.
    picture.advance = slot->advance.x / kUnitsPerPixel + thickening;
    if (slot->outline.n_points == 0) return picture;

    FT_Outline_Embolden(&slot->outline, static_cast<FT_Pos>(thickening * kUnitsPerPixel));
    // By way of a bitmap: it is faster, and right where a glyph's contours overlap.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return picture;
    picture.left = slot->bitmap_left;
    picture.top = slot->bitmap_top;
    picture.width = static_cast<int>(slot->bitmap.width);
    picture.height = static_cast<int>(slot->bitmap.rows);
    // FreeType's rows lie pitch bytes apart, which may be more than the width; the copy is packed
    // without gaps.
    for (int row = 0; row < picture.height; ++row)
        picture.distances.append(reinterpret_cast<const char*>(slot->bitmap.buffer) + row * slot->bitmap.pitch,
                                 picture.width);
    return picture;
}

float FontFile::Kerning(unsigned first, unsigned second) const {
    // Starts at zero, which is the answer for a pair without kerning. In a font of 2000 units to
    // the em, -100 gives -0.05.
    FT_Vector kerning{};
    FT_Get_Kerning(handles_->face, first, second, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / handles_->face->units_per_EM;
}

}  // namespace Orvane
