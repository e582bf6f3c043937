#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace Orvane {

// A colour as the GPU takes it, not premultiplied.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

    constexpr Color32() = default;
    constexpr Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

class Texture;

// A piece of a texture. `uv` starts at the picture's lower left corner; rows are stored from the top, so its height is
// negative.
struct TextureRegion {
    const Texture* texture = nullptr;
    Rect uv{0, 1, 1, -1};
    int page = 0;

    // The texture coordinates of a point given in fractions from the lower left corner.
    constexpr Vector2 At(Vector2 fraction) const { return uv.Min() + uv.Size() * fraction; }
    // A part of it, in the same fractions.
    constexpr TextureRegion Part(const Rect& part) const {
        return {texture, Rect::Between(At(part.Min()), At(part.Max())), page};
    }
};

// Pixels to draw with, rows from the top. The GPU keeps a copy, which follows every change and ends with the texture.
class Texture final : public Referable {
public:
    enum class Format {
        Color,     // four bytes a pixel: red, green, blue and alpha, premultiplied
        Distance,  // one byte a pixel: 128 on a shape's edge, 255 at `spread` pixels inside it, 0 as far outside
    };
    using PageReader = std::function<void(int page, std::vector<std::uint8_t>& pixels)>;

    // All zeros at first.
    Texture(int width, int height, Format format = Format::Color, float spread = 0);
    // Colour pages of one size that never change. They are read only if they come to be drawn, and only the GPU keeps
    // them.
    Texture(int width, int height, int pages, PageReader reader);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pages() const { return pages_; }
    Format GetFormat() const { return format_; }
    int BytesPerPixel() const { return format_ == Format::Color ? 4 : 1; }
    float Spread() const { return spread_; }

    TextureRegion Whole() const { return {this}; }
    // In pixels from the upper left corner.
    TextureRegion Region(float x, float y, float width, float height, int page = 0) const {
        return {this, {x / width_, (y + height) / height_, width / width_, -height / height_}, page};
    }

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // The pixels, to be changed before the next frame is drawn.
    std::uint8_t* Edit() {
        ++version_;
        return pixels_.data();
    }
    // Of a colour texture, from the upper left corner. A pixel outside it is ignored.
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    // For the GPU side.
    int Version() const { return version_; }
    const PageReader& Reader() const { return reader_; }

private:
    int width_, height_, pages_ = 1;
    Format format_ = Format::Color;
    float spread_ = 0;
    int version_ = 0;
    std::vector<std::uint8_t> pixels_;
    PageReader reader_;
};

}  // namespace Orvane
