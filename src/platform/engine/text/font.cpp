/*
 * Finds the glyph for a character and keeps it ready to draw. A font remembers its answers, and
 * for a new character asks its typefaces in order. A typeface takes the picture from its baked
 * glyphs or draws it from the font file, then puts it into the one atlas that all typefaces share.
 * Fonts hold plain pointers to glyphs that the typefaces own, so a typeface must stay loaded as
 * long as a font that has used it. The catalogue gives the default font and the text styles.
 */
#include "platform/engine/text/font.h"

#include <cstring>

#include "platform/base/format.h"
#include "platform/base/service.h"
#include "platform/engine/assets.h"
#include "platform/engine/render/material.h"
#include "platform/engine/text/font_file.h"

namespace Orvane {
namespace {

std::string FontsPath(std::string_view name, std::string_view extension) {
    return Format("{0}Res/Fonts/{1}{2}", Assets::kRoot, name, extension);
}

// The glyphs that have been shown so far, of every face, in rows on as few textures as it takes.
class GlyphAtlas {
public:
    // A blank, or a picture larger than a page, gets a region without a texture. The size test
    // must come before MakeRoom, which could not make such a picture fit even on a new page.
    TextureRegion Add(const GlyphPicture& picture) {
        if (picture.distances.empty() || picture.width > kWidth || picture.height > kHeight) return {};
        MakeRoom(picture.width, picture.height);
        Texture& page = *pages_.back();
        // Rows lie kWidth bytes apart on the page but only picture.width apart in the picture, so
        // they are copied one by one.
        std::uint8_t* corner = page.Edit() + y_ * kWidth + x_;
        for (int row = 0; row < picture.height; ++row)
            std::memcpy(corner + row * kWidth, &picture.distances[row * picture.width], picture.width);

        const TextureRegion region = page.Region(x_, y_, picture.width, picture.height);
        x_ += picture.width + kGap;
        rowHeight_ = std::max(rowHeight_, picture.height);
        return region;
    }

private:
    static constexpr int kWidth = 2048, kHeight = 1024;
    // The lip is read from above its pixel, which must not be inside the neighbour.
    static constexpr int kGap = kGlyphSpread / 2;

    // A row is as high as its tallest glyph. With x_ at 2030, a glyph 40 wide would end at 2070,
    // past 2048; if the row is 50 high, y_ moves down by 50 + 6. The height is tested second
    // because it depends on that new y_. A page once left is not filled further.
    void MakeRoom(int width, int height) {
        if (x_ + width > kWidth) {
            y_ += rowHeight_ + kGap;
            x_ = rowHeight_ = 0;
        }
        if (pages_.empty() || y_ + height > kHeight) {
            pages_.push_back(std::make_unique<Texture>(kWidth, kHeight, Texture::Format::Distance, kGlyphSpread));
            x_ = y_ = rowHeight_ = 0;
        }
    }

    // Held by pointer, so that a texture keeps its address while the vector grows.
    std::vector<std::unique_ptr<Texture>> pages_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
};

// One font file, with the glyphs that the cook baked from it.
class Typeface {
public:
    explicit Typeface(const DataNode& face)
        : file_(Assets::FilePath(FontsPath(face.At("file").Text(), "")), face.Get("thicken", 0.f)) {
        const std::string glyphs = FontsPath(face.At("file").Text(), ".glyphs");
        baked_ = UnpackGlyphs(Assets::ReadBytes(glyphs), glyphs);
    }

    static std::unique_ptr<Typeface> Load(const std::string& path) {
        return std::make_unique<Typeface>(Assets::ReadNode(path));
    }

    bool Has(char32_t character) const { return file_.IndexOf(character) != 0; }

    // Glyphs are kept by index rather than by character, so characters that share an index share
    // one place in the atlas, as do all those the face lacks, at index 0. References to the
    // entries outlast later insertions, since an unordered_map does not move its elements.
    const Glyph& GlyphOf(char32_t character) {
        const unsigned index = file_.IndexOf(character);
        const auto [entry, isNew] = glyphs_.try_emplace(index);
        if (isNew) {
            // Extracting takes the picture out of baked_, so its memory is released once it is in
            // the atlas.
            const auto baked = baked_.extract(character);
            entry->second = Place(baked ? baked.mapped() : file_.Draw(index), index);
        }
        return entry->second;
    }

private:
    // Turns pixels into ems, at 64 to the em. A picture with left 4, top 48, width 32 and height
    // 48 gives the quad (0.0625, 0, 0.5, 0.75). The quad starts at its lower edge, hence top -
    // height.
    Glyph Place(const GlyphPicture& picture, unsigned index) const {
        constexpr float kEm = kGlyphPixelsPerEm;
        const Rect quad{picture.left / kEm, (picture.top - picture.height) / kEm, picture.width / kEm,
                        picture.height / kEm};
        return {Service<GlyphAtlas>().Add(picture), quad, picture.advance / kEm, &file_, index};
    }

    FontFile file_;
    BakedGlyphs baked_;
    std::unordered_map<unsigned, Glyph> glyphs_;
};

// The short names of the text styles, and what a text looks like unless it is told otherwise.
struct Catalogue {
    // Must stay the first member: the two below are initialised from it, and Style reads it as
    // well.
    DataNode node = Assets::ReadNode(FontsPath("fonts", ".catalogue"));
    const Font* defaultFont = node.At("default").At("font").As<const Font*>();
    const Material* defaultStyle = &Style(node.At("default").At("style"));

    const Material& Style(const DataNode& name) const {
        const DataNode* material = node.At("styles").Find(name.Text());
        if (!material) name.Fail(Format("there is no text style '{0}'", name.Text()));
        return Assets::Load<Material>(FontsPath(material->Text(), ".mat"));
    }
};

}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path) {
    const DataNode faces = Assets::ReadNode(path);
    auto font = std::make_unique<Font>();
    font->name = faces.At("name").Text();
    for (const DataNode& face : faces.At("faces").List()) font->faces_.push_back(FontsPath(face.Text(), ".face"));
    // Search falls back on the first face, so an empty list must not get through.
    if (font->faces_.empty()) faces.Fail("a font needs a face");
    return font;
}

const Font& Font::Default() { return *Service<Catalogue>().defaultFont; }

const Glyph& Font::GlyphOf(char32_t character) const {
    // A new character gets a null entry first. If Search throws, the null stays and the next call
    // searches again.
    const Glyph*& glyph = found_[character];
    if (!glyph) glyph = &Search(character);
    return *glyph;
}

const Glyph& Font::Search(char32_t character) const {
    for (const std::string& path : faces_)
        if (Typeface& face = Assets::Load<Typeface>(path); face.Has(character)) return face.GlyphOf(character);
    // No face has the character, so the first is asked all the same and answers with its glyph at
    // index 0.
    return Assets::Load<Typeface>(faces_.front()).GlyphOf(character);
}

void Parse(const DataNode& node, const Font*& font) {
    const std::string path = FontsPath(node.Text(), ".asset");
    // Checked before loading, so that the error points at the node that named the font.
    if (!Assets::Exists(path)) node.Fail(Format("there is no font '{0}'", node.Text()));
    font = &Assets::Load<Font>(path);
}

const Material& DefaultTextStyle() { return *Service<Catalogue>().defaultStyle; }

const Material& ParseTextStyle(const DataNode& name) { return Service<Catalogue>().Style(name); }

}  // namespace Orvane
