/*
 * Puts single pieces of content on view. Templates go into the live scene, below a shared canvas
 * or in the world, and stay there, while atlas sheets and skeleton strips are laid out as grids in
 * a draw list that the caller renders. Both grids begin the list with a size worked out from the
 * number of cells, and fill it from the top row down although y grows upwards. The canvas and the
 * camera are made when the scene lacks them.
 */
#include "drive/showroom.h"

#include "platform/base/format.h"
#include "platform/engine/assets.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/scene.h"
#include "platform/engine/template.h"
#include "platform/engine/text/text_block.h"
#include "platform/framework/form_module.h"
#include "platform/widgets/skeleton_graphic.h"

namespace Orvane::Drive {
namespace {

constexpr Color kGrass = Color::FromHex(0x7cc958), kPaper = Color::FromHex(0x4a5580), kBox = Color::FromHex(0x8f9bbf);
constexpr Color kBorderMark{0, 1, 0.6f, 0.6f};
constexpr float kBattleCameraSize = 7.8f;
constexpr float kCell = 200, kCaptionHeight = 40, kGap = 8;
constexpr int kColumns = 8;

struct Caption final : TextBlock {
    Caption() : TextBlock(15) { SetLiteral(true); }
};

// Found by name when it exists, so that templates and strips share one canvas.
SceneObject& ShowroomCanvas() {
    constexpr std::string_view kName = "Showroom";
    constexpr int kOverEverything = 30000;
    if (SceneObject* canvas = Scene::Root().Find(kName)) return *canvas;
    SceneObject& object = SceneObject::Create(kName);
    object.Add<CanvasScaler>();
    Canvas& canvas = object.Add<Canvas>();
    canvas.sortingOrder = kOverEverything;
    canvas.CoverScreen();
    // Forms fit the safe area by the scaler of their root, and without the game's start scene this is their root.
    if (!Scene::Root().Find("Start")) Service<FormModule>().SetInstanceRoot(object);
    return object;
}

void DrawMarks(const Sprite& sprite, const Rect& box, DrawList& list) {
    // Borders are in the sprite's own units and shrink with it: a sprite 400 wide drawn at 192 has
    // a scale of 0.48, which puts a left border of 50 at 24.
    const float scale = box.width / sprite.size.x;
    if (const Border& border = sprite.border; !border.IsEmpty()) {
        for (const float x : {box.x + border.left * scale, box.Max().x - border.right * scale})
            list.AddLine({x, box.y}, {x, box.Max().y}, 1, kBorderMark);
        for (const float y : {box.y + border.bottom * scale, box.Max().y - border.top * scale})
            list.AddLine({box.x, y}, {box.Max().x, y}, 1, kBorderMark);
    }
    if (Distance(sprite.pivot, {0.5f, 0.5f}) < 0.001f) return;
    const Vector2 pivot = box.Min() + box.Size() * sprite.pivot;
    for (const Vector2 arm : {Vector2{6, 0}, Vector2{0, 6}}) list.AddLine(pivot - arm, pivot + arm, 2, kRed);
}

// `corner` is the cell's lower left one.
void DrawCell(const Sprite& sprite, Vector2 corner, DrawList& list) {
    // Shrinks to fit 192 a side, but never enlarges. A sprite of 400 x 200 becomes 192 x 96, and
    // in a cell at the origin its lower left corner lands on 4, 92.
    const float scale = std::min(1.f, (kCell - kGap) / std::max(sprite.size.x, sprite.size.y));
    const Vector2 size = sprite.size * scale, low = corner + Vector2{kCell / 2, kCaptionHeight + kCell / 2} - size / 2;
    const Rect box{std::round(low.x), std::round(low.y), size.x, size.y};
    // The plain box goes first, so that it shows through the sprite's transparent parts and gives
    // away its full extent.
    list.AddQuad(Sprite::White().region, {}, box, kBox);
    list.AddQuad(sprite.region, {}, box, kWhite);
    DrawMarks(sprite, box, list);

    Caption caption;
    caption.SetText(Format("{0}\n{1} x {2}", sprite.name, sprite.size.x, sprite.size.y));
    caption.DrawText(list, {}, {corner.x + kGap / 2, corner.y, kCell - kGap, kCaptionHeight}, kWhite);
}

// Starts from the origin, which is therefore always inside: boxes that span x from 10 to 50 give 0
// to 50.
Rect BoundsOfAll(const SkeletonData& data) {
    Vector2 min, max;
    for (const SkeletonAnimation& animation : data.animations) {
        const Rect& box = animation.bounds;
        min = {std::min(min.x, box.x), std::min(min.y, box.y)};
        max = {std::max(max.x, box.Max().x), std::max(max.y, box.Max().y)};
    }
    return Rect::Between(min, max);
}

}  // namespace

Camera& ShowroomCamera() {
    if (Camera* camera = Camera::Main()) return *camera;
    Camera& camera = SceneObject::Create("ShowroomCamera").Add<Camera>();
    camera.background = kGrass;
    camera.orthographicSize = kBattleCameraSize;
    return camera;
}

SceneObject& ShowTemplate(std::string_view path, Vector2 offset) {
    ShowroomCamera();
    // Where it belongs is known only once it is built, and widgets expect a canvas from the start.
    SceneObject& object =
        Assets::Load<Template>(Format("{0}{1}.prefab", Assets::kRoot, path)).Instantiate(&ShowroomCanvas());
    // Without a canvas part or a rectangle it belongs in the world. The offset is added after the
    // move, so it counts in the space of the final parent.
    const bool onCanvas = object.GetInChildren<CanvasPart>() && object.Rectangle();
    if (!onCanvas) object.SetParent(nullptr);
    object.SetLocalPosition(object.LocalPosition() + offset);
    return object;
}

void DrawContactSheet(std::string_view atlas, std::string_view prefix, DrawList& list) {
    std::vector<const Sprite*> sprites;
    for (const Sprite& sprite : SpriteAtlas::Named(atlas).Sprites())
        if (sprite.name.starts_with(prefix)) sprites.push_back(&sprite);
    // Rounds up: 17 sprites take 3 rows. With no sprite at all there is still one blank cell.
    const int count = static_cast<int>(sprites.size()), rows = std::max(1, (count + kColumns - 1) / kColumns);
    const Vector2 cell{kCell, kCell + kCaptionHeight};
    list.Begin(cell * Vector2(std::clamp(count, 1, kColumns), rows), kPaper);
    for (int i = 0; i < count; ++i) DrawCell(*sprites[i], cell * Vector2(i % kColumns, rows - 1 - i / kColumns), list);
}

void DrawFrameStrips(std::string_view skeleton, std::string_view skin, float zoom, DrawList& list) {
    constexpr int kFrames = 10;
    const SkeletonData& data = SkeletonData::Named(skeleton);
    SceneObject& object = SceneObject::Create("Strip", &ShowroomCanvas());
    SkeletonGraphic& figure = object.Add<SkeletonGraphic>();
    figure.SetData(&data);
    if (!skin.empty()) figure.SetSkin(skin);

    const Rect bounds = BoundsOfAll(data);
    // Every cell is sized by the union of all animations, so the figure's origin sits at the same
    // spot in each.
    const Vector2 cell{std::ceil(bounds.width * zoom + kGap), std::ceil(bounds.height * zoom + kCaptionHeight)};
    int row = static_cast<int>(data.animations.size());
    list.Begin(cell * Vector2(kFrames, row), kGrass);
    for (const SkeletonAnimation& animation : data.animations) {
        --row;
        std::string events;
        figure.Play(animation.name).OnEvent(object, [&](const TrackEntry&, const SkeletonEvent& event) {
            events += " [" + event.name + "]";
        });
        for (int frame = 0; frame < kFrames; ++frame) {
            const Vector2 corner = cell * Vector2(frame, row);
            const Vector2 origin = corner + Vector2{kGap / 2, kCaptionHeight} - bounds.Min() * zoom;
            figure.Draw(list, {Affine::From(origin, 0, {zoom, zoom}), list.Clip()});
            Caption caption;
            // The first frame names the row; later captions carry the time and the events fired
            // since the frame before. With steps of 0.2 s, an event at 0.5 s shows under 0.60.
            caption.SetText(frame == 0 ? animation.name : Format("{0:.2f}{1}", figure.State().Current()->time, events));
            caption.DrawText(list, {}, {corner.x, corner.y, cell.x, kCaptionHeight}, kWhite);
            events.clear();
            // Ten frames span nine steps, so the first shows the start and the last the end.
            figure.Advance(animation.length / (kFrames - 1));
        }
    }
    // Without this the figure would stay behind on the shared canvas.
    object.DestroyNow();
}

}  // namespace Orvane::Drive
