#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/render/texture.h"

namespace Orvane {

struct Sprite;

// How a vertex is coloured beyond its tint. Each byte runs from 0 (none) to 255 (all).
struct Shading {
    // Colour textures: the colour to fill the shape with, and in its alpha how much. Distance textures: the colour of
    // the outline and the lip, whose alpha is multiplied by the tint's.
    Color32 accent = kClear;
    std::uint8_t grey = 0;
    std::uint8_t additive = 0;
    // Distance textures only, as fractions of the spread: the outline's width, and how far a copy of the outlined shape
    // drops below it. The quad has to leave room for both.
    std::uint8_t outline = 0;
    std::uint8_t lip = 0;
};

struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;
    Shading shading;
    float page = 0;
};

// All that one frame draws, back to front, as quads in screen pixels from the lower left corner. Quads that follow one
// another with the same texture and clip are one draw call, and all sprites share one texture. Nothing is allocated
// once the buffers have grown.
class DrawList {
public:
    struct Batch {
        const Texture* texture;
        Rect clip;
        int firstQuad, quads;
    };

    void Begin(Vector2 screenSize, Color background);

    // Room for one quad, whose corners go round it in either direction. Valid until the next is added.
    Vertex* AddQuad(const Texture& texture) {
        if (&texture != texture_ || used_ == vertices_.size()) [[unlikely]]
            Prepare(texture);
        ++batches_.back().quads;
        used_ += 4;
        return &vertices_[used_ - 4];
    }
    // Room for `count` quads in a row, of one texture.
    Vertex* AddQuads(const Texture& texture, int count);

    // The region stretched over `rect`, which `toScreen` maps to the screen.
    void AddQuad(const TextureRegion& region, const Affine& toScreen, const Rect& rect, Color32 color,
                 Shading shading = {}) {
        const Vector2 corner = toScreen.Point(rect.Min());
        const Vector2 across = toScreen.xAxis * rect.width, up = toScreen.yAxis * rect.height;
        const Vector2 min = region.uv.Min(), max = region.uv.Max();
        const auto page = static_cast<float>(region.page);
        Vertex* quad = AddQuad(*region.texture);
        quad[0] = {corner, min, color, shading, page};
        quad[1] = {corner + across, {max.x, min.y}, color, shading, page};
        quad[2] = {corner + across + up, max, color, shading, page};
        quad[3] = {corner + up, {min.x, max.y}, color, shading, page};
    }

    void AddTriangle(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c);
    // Nine slices: the sprite's borders keep their size, times `borderScale`, and shrink only when they do not fit.
    void AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, float borderScale, Color32 color,
                   Shading shading = {});
    // Repeats the region from the lower left corner; the last tiles are cut short, and those out of sight left out.
    void AddTiled(const TextureRegion& region, const Affine& toScreen, const Rect& rect, Vector2 tileSize,
                  Color32 color, Shading shading = {});
    // A plain straight line, in screen pixels.
    void AddLine(Vector2 from, Vector2 to, float width, Color32 color);

    // Until the matching PopClip, nothing shows outside this part of the screen or outside the clips around it.
    void PushClip(const Rect& rect);
    void PopClip();
    // The part of the screen that can show now; skip what lies outside it.
    const Rect& Clip() const { return clips_.back(); }

    Vector2 ScreenSize() const { return clips_.front().Size(); }
    Color Background() const { return background_; }
    std::span<const Vertex> Vertices() const { return {vertices_.data(), used_}; }
    const std::vector<Batch>& Batches() const { return batches_; }
    int QuadCount() const { return static_cast<int>(used_ / 4); }
    int DrawCalls() const { return static_cast<int>(batches_.size()); }

private:
    void Prepare(const Texture& texture);

    std::vector<Vertex> vertices_;
    std::size_t used_ = 0;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_{Rect{}};
    const Texture* texture_ = nullptr;  // of the batch that can still grow
    Color background_ = kBlack;
};

}  // namespace Orvane
