/*
 * Loads atlases and finds their sprites by name. Each sprite holds a region on one texture shared
 * by all atlases, whose pixels come through ReadPage, while the atlas file gives only places and
 * measures. Parse turns a template's text into a pointer to a sprite inside its loaded atlas, so
 * an atlas's list must not change once Load has returned it.
 */
#include "platform/engine/render/sprite.h"

#include "platform/base/format.h"
#include "platform/base/service.h"
#include "platform/engine/assets.h"
#include "platform/engine/render/pages.h"

namespace Orvane {
namespace {

std::string AssetPath(std::string_view below) { return std::string(Assets::kRoot).append(below); }

// `pixels` must come in at the page's full size: Unpack does not resize it, but takes its size as
// the one to match.
void ReadPage(int page, std::vector<std::uint8_t>& pixels) {
    const std::string file = AssetPath(Pages::PathOf(page));
    if (!Pages::Unpack(Assets::ReadBytes(file), pixels)) throw ContentError(file + ": the page is damaged");
}

// The one texture that every atlas lies on.
struct SharedPages {
    Texture texture;

    static std::unique_ptr<SharedPages> Load(const std::string& path) {
        constexpr int kLargestSide = 8192, kMostPages = 256;
        const DataNode index = Assets::ReadNode(path);
        const int width = index.At("width").As<int>(), height = index.At("height").As<int>();
        const int count = index.At("count").As<int>();
        // Checked before the texture is made: a width of 0 or 9000 throws here, and so does a
        // count of 257.
        if (std::min({width, height, count}) < 1 || std::max(width, height) > kLargestSide || count > kMostPages)
            throw ContentError(path + ": the pages' size is out of range");

        return std::make_unique<SharedPages>(SharedPages{Texture(width, height, count, ReadPage)});
    }
};

struct WhiteSprite {
    // Looked up before the constructor's body runs, so the body can test the result and White
    // needs no check.
    const Sprite* sprite = SpriteAtlas::Named(Pages::kBuiltInAtlas).Find(Pages::kWhiteSprite);

    WhiteSprite() {
        if (!sprite) throw ContentError(SpriteAtlas::PathOf(Pages::kBuiltInAtlas) + ": the white sprite is missing");
    }
};

// The values follow the order of Sprite's fields. Size and pivot have the same type, so swapping
// them would still compile.
Sprite ReadSprite(const DataNode& node, const Texture& pages) {
    const auto place = node.At("place").As<Rect>();
    return {node.key,
            pages.Region(place.x, place.y, place.width, place.height, node.At("page").As<int>()),
            node.At("size").As<Vector2>(),
            node.At("pivot").As<Vector2>(),
            node.At("border").As<Border>(),
            node.At("pixelsPerUnit").As<float>()};
}

}  // namespace

const Sprite& Sprite::White() { return *Service<WhiteSprite>().sprite; }

std::string SpriteAtlas::PathOf(std::string_view name) { return AssetPath(Format("Res/Atlas/{0}.spriteatlas", name)); }

const SpriteAtlas& SpriteAtlas::Named(std::string_view name) { return Assets::Load<SpriteAtlas>(PathOf(name)); }

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
    const DataNode sprites = Assets::ReadNode(path);
    const Texture& pages = Assets::Load<SharedPages>(AssetPath(Pages::kIndexPath)).texture;
    auto atlas = std::make_unique<SpriteAtlas>();
    for (const DataNode& node : sprites.Map()) atlas->sprites_.push_back(ReadSprite(node, pages));
    // Find searches by halving, which needs this same order.
    std::sort(atlas->sprites_.begin(), atlas->sprites_.end(),
              [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    return atlas;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto found = std::lower_bound(sprites_.begin(), sprites_.end(), name,
                                        [](const Sprite& sprite, std::string_view key) { return sprite.name < key; });
    // The search stops at the first name not below the wanted one: looking for "b" among "a" and
    // "c" lands on "c", which must give null.
    return found != sprites_.end() && found->name == name ? &*found : nullptr;
}

void Parse(const DataNode& node, const Sprite*& sprite) {
    const std::string& text = node.Text();
    // The last slash divides, so an atlas's name may hold slashes itself: "A/B/c" is sprite "c" of
    // atlas "A/B".
    const std::size_t slash = text.rfind('/');
    if (slash == std::string::npos) node.Fail(Format("'{0}' is not a sprite: write Atlas/name", text));
    const std::string atlas = text.substr(0, slash), name = text.substr(slash + 1);
    // Asked first, so that a wrong name is reported at the node that holds it and not as a failed
    // load.
    if (!Assets::Exists(SpriteAtlas::PathOf(atlas))) node.Fail(Format("there is no atlas '{0}'", atlas));
    sprite = SpriteAtlas::Named(atlas).Find(name);
    if (!sprite) node.Fail(Format("the atlas '{0}' has no sprite '{1}'", atlas, name));
}

void Parse(const DataNode& node, Border& border) {
    // The parentheses make four copies of the number; braces would make a list of 4 and the
    // number.
    const auto sides = node.IsText() ? std::vector<float>(4, node.As<float>()) : node.As<std::vector<float>>();
    // The reads below rely on Fail not returning.
    if (sides.size() != 4) node.Fail("expected [left, top, right, bottom]");
    border = {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace Orvane
