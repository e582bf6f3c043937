#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/texture.h"

namespace Orvane {

struct DataNode;

struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

// A picture on the shared pages. Its size and border are in the pixels that it was drawn in, which are a canvas's
// units, whatever resolution it is stored at.
struct Sprite {
    std::string name;
    TextureRegion region;
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};  // in fractions from the lower left corner
    Border border;              // of a nine-slice
    float pixelsPerUnit = 100;  // in the world

    // Plain white, on the shared pages too.
    static const Sprite& White();

    // Around the pivot, in pixels and in world units.
    Rect PixelRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Rect WorldRect() const {
        const Vector2 units = size / pixelsPerUnit;
        return {-pivot.x * units.x, -pivot.y * units.y, units.x, units.y};
    }
};

// A named set of sprites; see docs/content/art.md. Loading one reads no pixels.
class SpriteAtlas {
public:
    // "Avatar" is "Assets/GameMain/Res/Atlas/Avatar.spriteatlas".
    static std::string PathOf(std::string_view name);
    // Loads it at first use; throws a ContentError when there is none.
    static const SpriteAtlas& Named(std::string_view name);
    static std::unique_ptr<SpriteAtlas> Load(const std::string& path);

    // Null when there is none.
    const Sprite* Find(std::string_view name) const;
    // Sorted by name.
    const std::vector<Sprite>& Sprites() const { return sprites_; }

private:
    std::vector<Sprite> sprites_;
};

// In a template: "Atlas/name".
void Parse(const DataNode& node, const Sprite*& sprite);
// [left, top, right, bottom], or one number for all.
void Parse(const DataNode& node, Border& border);

}  // namespace Orvane
