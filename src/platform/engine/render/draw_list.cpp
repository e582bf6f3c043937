/*
 * Collects a frame's quads in one growing vertex buffer and splits them into batches by texture
 * and clip. Begin resets the counts but keeps the vertex storage. The cached texture_ lets AddQuad
 * skip all checks while the last batch can grow; whatever changes the clip clears it, which sends
 * the next quad through Prepare. The sliced, tiled and line shapes all end up as plain quads.
 */
#include "platform/engine/render/draw_list.h"

#include <algorithm>
#include <array>

#include "platform/engine/render/sprite.h"

namespace Orvane {
namespace {

constexpr std::size_t kFirstCapacity = 4096;
constexpr float kMostTiles = 65536;

// The four lines that cut one axis into three slices: where they are drawn, and where they lie in the sprite.
struct Cuts {
    std::array<float, 4> drawn, source;
};

Cuts CutAxis(float start, float length, float spriteLength, float low, float high, float scale) {
    // Borders of 10 and 10 on a length of 10 bring a scale of 1 down to 0.5, so the middle slice
    // shrinks to nothing. The test also avoids dividing by zero when there are no borders.
    if (low + high > 0) scale = std::min(scale, length / (low + high));
    return {{start, start + low * scale, start + length - high * scale, start + length},
            {0, low / spriteLength, 1 - high / spriteLength, 1}};
}

}  // namespace

void DrawList::Begin(Vector2 screenSize, Color background) {
    used_ = 0;
    texture_ = nullptr;
    batches_.clear();
    clips_.assign(1, Rect::Between({}, screenSize));
    background_ = background;
}

void DrawList::Prepare(const Texture& texture) {
    if (used_ == vertices_.size()) vertices_.resize(std::max(kFirstCapacity, used_ * 2));
    texture_ = &texture;
    // A full buffer or a cleared texture_ also leads here, so the last batch is carried on if its
    // texture and clip still match.
    if (batches_.empty() || batches_.back().texture != &texture || batches_.back().clip != Clip())
        batches_.push_back({&texture, Clip(), QuadCount(), 0});
}

Vertex* DrawList::AddQuads(const Texture& texture, int count) {
    const std::size_t first = used_, end = used_ + static_cast<std::size_t>(count) * 4;
    // Prepare grows the buffer only when it is exactly full, so room for the whole run is made
    // here. The pointer is taken after that, since growing moves the vertices.
    if (end > vertices_.size()) vertices_.resize(std::max({kFirstCapacity, used_ * 2, end}));
    if (&texture != texture_) Prepare(texture);
    batches_.back().quads += count;
    used_ = end;
    return &vertices_[first];
}

void DrawList::AddTriangle(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    Vertex* quad = AddQuad(texture);
    quad[0] = a;
    quad[1] = b;
    // The doubled corner folds half of the quad to nothing and leaves a triangle.
    quad[2] = quad[3] = c;
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, float borderScale,
                         Color32 color, Shading shading) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const Border& border = sprite.border;
    const Cuts xs = CutAxis(rect.x, rect.width, sprite.size.x, border.left, border.right, borderScale);
    const Cuts ys = CutAxis(rect.y, rect.height, sprite.size.y, border.bottom, border.top, borderScale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice = Rect::Between({xs.drawn[x], ys.drawn[y]}, {xs.drawn[x + 1], ys.drawn[y + 1]});
            const Rect part = Rect::Between({xs.source[x], ys.source[y]}, {xs.source[x + 1], ys.source[y + 1]});
            // Without borders only the middle slice has any area, and a single quad is added.
            if (slice.width > 0 && slice.height > 0) AddQuad(sprite.region.Part(part), toScreen, slice, color, shading);
        }
    }
}

void DrawList::AddTiled(const TextureRegion& region, const Affine& toScreen, const Rect& rect, Vector2 tileSize,
                        Color32 color, Shading shading) {
    // The clip is brought into the rectangle's own space, so that only tiles that may show are
    // visited.
    const Rect seen = rect.Intersection(toScreen.Inverse().Bounds(Clip()));
    if (seen.width <= 0 || seen.height <= 0 || tileSize.x <= 0 || tileSize.y <= 0) return;
    // Tiles so many are too small to be told apart.
    if ((seen.width / tileSize.x + 1) * (seen.height / tileSize.y + 1) > kMostTiles)
        return AddQuad(region, toScreen, rect, color, shading);

    // Corners come from the index, not a running sum, so neighbours share the same edge and
    // rounding does not build up.
    const auto cornerOf = [&](int column, int row) { return rect.Min() + tileSize * Vector2(column, row); };
    const auto firstColumn = static_cast<int>((seen.x - rect.x) / tileSize.x);
    const auto firstRow = static_cast<int>((seen.y - rect.y) / tileSize.y);
    for (int row = firstRow; cornerOf(0, row).y < seen.Max().y; ++row) {
        for (int column = firstColumn; cornerOf(column, 0).x < seen.Max().x; ++column) {
            const Rect tile = Rect::Between(cornerOf(column, row), cornerOf(column + 1, row + 1)).Intersection(rect);
            // With tiles 10 wide in a rectangle 25 wide, the third is 5 wide and shows the left
            // half of the region.
            const Rect part{0, 0, tile.width / tileSize.x, tile.height / tileSize.y};
            AddQuad(region.Part(part), toScreen, tile, color, shading);
        }
    }
}

void DrawList::AddLine(Vector2 from, Vector2 to, float width, Color32 color) {
    const Vector2 along = (to - from).Normalized();
    // Along the line the quad runs from 0 to 1 in units of its length, across it in pixels, half
    // the width to each side.
    AddQuad(Sprite::White().region, {to - from, {-along.y, along.x}, from}, {0, -width / 2, 1, width}, color);
}

void DrawList::PushClip(const Rect& rect) {
    clips_.push_back(rect.Intersection(Clip()));
    texture_ = nullptr;
}

void DrawList::PopClip() {
    // The bottom entry, the whole screen, has to stay: Clip and ScreenSize read the list without
    // checking.
    if (clips_.size() > 1) clips_.pop_back();
    texture_ = nullptr;
}

}  // namespace Orvane
