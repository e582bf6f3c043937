/*
 * Turns sprites and textures into quads or triangles inside the object's rectangle. Image::Draw
 * settles the drawn rectangle and the filled amount, then takes one of three ways: a fan for the
 * clockwise fills, one quad for a sprite without borders, or slices, which KeptQuads can copy
 * while their look is unchanged. RawImage::Draw lays a quad for each repeat of its texture.
 */
#include "platform/widgets/image.h"

#include "platform/engine/fields.h"
#include "platform/engine/render/draw_list.h"
#include "platform/engine/render/sprite.h"
#include "platform/widgets/kept_quads.h"

namespace Orvane {

ORVANE_COMPONENT(Image);
ORVANE_COMPONENT(RawImage);

namespace {

constexpr Rect kWhole{0, 0, 1, 1};

// `part` is in fractions of `rect`.
Rect PartOf(const Rect& rect, const Rect& part) {
    return Rect::Between(rect.Min() + rect.Size() * part.Min(), rect.Min() + rect.Size() * part.Max());
}

Rect FilledPart(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::FromLeft: return {0, 0, amount, 1};
        case Image::Fill::FromRight: return {1 - amount, 0, amount, 1};
        case Image::Fill::FromBottom: return {0, 0, 1, amount};
        case Image::Fill::FromTop: return {0, 1 - amount, 1, amount};
        // Covers no fill, and also the two clockwise fills, whose shape AddSector makes instead.
        default: return kWhole;
    }
}

// Where a ray from the centre of the unit square leaves it, `turns` clockwise from straight up.
Vector2 SquareEdge(float turns) {
    const Vector2 ray{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    // Dividing by twice the longer side puts the end on the edge: an eighth of a turn gives a ray
    // of about (0.71, 0.71), which lands on the corner (1, 1).
    return kWhole.Centre() + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

// A fan in eighths of a turn, so that no triangle spans a corner.
void AddSector(DrawList& list, const TextureRegion& region, const Affine& toScreen, const Rect& rect, float turns,
               Color32 color, Shading shading) {
    constexpr float kEighth = 0.125f;
    const auto vertex = [&](Vector2 at) {
        return Vertex{toScreen.Point(rect.Min() + rect.Size() * at), region.At(at), color, shading,
                      static_cast<float>(region.page)};
    };
    // A negative `turns` mirrors the angles, so the fan runs counter-clockwise.
    const auto edge = [&](float angle) { return vertex(SquareEdge(std::copysign(angle, turns))); };
    // For 0.3 of a turn this makes three triangles, the last from 0.25 to 0.3. Eighths add up
    // exactly in a float, so a full turn makes eight and no sliver.
    for (float from = 0; from < std::abs(turns); from += kEighth)
        list.AddTriangle(*region.texture, vertex(kWhole.Centre()), edge(from),
                         edge(std::min(from + kEighth, std::abs(turns))));
}

// The largest scale up to `wanted` at which the borders fit both ways, so that round corners stay round.
float FittingBorderScale(const Border& border, Vector2 size, float wanted) {
    const Vector2 borders{border.left + border.right, border.top + border.bottom};
    // Borders of 40 on both sides of an image 60 wide give 60 / 80, a scale of 0.75. A direction
    // without borders sets no limit, and is skipped to avoid dividing by zero.
    if (borders.x > 0) wanted = std::min(wanted, size.x / borders.x);
    if (borders.y > 0) wanted = std::min(wanted, size.y / borders.y);
    return wanted;
}

// What the slices of a sprite follow from. The sprite is read through, for one can be given another texture.
struct SlicedLook {
    const Texture* texture;
    Affine toScreen;
    Rect uv, rect;
    Border border;
    Vector2 spriteSize;
    int page;
    Color tint;
    Shading shading;
    float borderScale;
};
// Whatever AddSliced is given must have its member in this struct, or old quads would be copied
// after it had changed.
static_assert(sizeof(SlicedLook) == sizeof(void*) + 28 * 4, "compared bit for bit, so without padding");

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Rectangle().SetSize(sprite->size);
}

float Image::PreferredWidth() { return sprite ? sprite->size.x : 0; }
float Image::PreferredHeight() { return sprite ? sprite->size.y : 0; }

Rect Image::DrawnRect(const Rect& rect) const {
    if (!preserveAspect || !sprite) return rect;
    // A sprite of 100 by 50 in a rectangle of 200 by 200 is scaled by 2 to 200 by 100. The pivot
    // shares out the 100 left over: at 0.5, half goes below and half above.
    const Vector2 size = sprite->size * std::min(rect.width / sprite->size.x, rect.height / sprite->size.y);
    const Vector2 min = rect.Min() + (rect.Size() - size) * Rectangle().Pivot();
    return Rect::Between(min, min + size);
}

void Image::Draw(DrawList& list, const CanvasState& state) { Draw(list, state, Rectangle().LocalRect(), nullptr); }

void Image::Draw(DrawList& list, const CanvasState& state, const Rect& own, KeptQuads* kept) const {
    const Rect rect = DrawnRect(own);
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    // Written as !(amount > 0) so that a NaN is turned away as well.
    if (rect.width <= 0 || rect.height <= 0 || !(amount > 0) || !state.toScreen.Bounds(rect).Overlaps(state.clip))
        return;

    const Sprite& shown = sprite ? *sprite : Sprite::White();
    const Rect part = FilledPart(fill, amount);
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        AddSector(list, shown.region, state.toScreen, rect, fill == Fill::Clockwise ? amount : -amount, Tint(state),
                  PictureShading());
    } else if (shown.border.IsEmpty()) {
        list.AddQuad(shown.region.Part(part), state.toScreen, PartOf(rect, part), Tint(state), PictureShading());
    } else {
        // Only slices are worth keeping: a single quad costs about as much to work out as to copy.
        const SlicedLook look{.texture = shown.region.texture,
                              .toScreen = state.toScreen,
                              .uv = shown.region.uv,
                              .rect = rect,
                              .border = shown.border,
                              .spriteSize = shown.size,
                              .page = shown.region.page,
                              .tint = Tint(state),
                              .shading = PictureShading(),
                              .borderScale = FittingBorderScale(shown.border, rect.Size(), borderScale)};
        // The whole image is sliced and the clip cuts it, so the borders do not shrink as it
        // fills. The amount is therefore not in the look, and a moving bar goes on using its kept
        // quads.
        if (amount < 1) list.PushClip(state.toScreen.Bounds(PartOf(rect, part)));
        if (!kept || !kept->AddAgain(list, this, look)) {
            // Read before the slices are added, as it tells Keep where they begin in the list.
            const int firstQuad = list.QuadCount();
            list.AddSliced(shown, look.toScreen, rect, look.borderScale, look.tint, look.shading);
            if (kept) kept->Keep(list, this, look, firstQuad);
        }
        if (amount < 1) list.PopClip();
    }
}

void Image::Read(Fields& fields) {
    Graphic::Read(fields);
    fields.Read("sprite", sprite);
    fields.Read("preserveAspect", preserveAspect);
    fields.Read("borderScale", borderScale);
    fields.Read("fill", fill, {"none", "left", "right", "bottom", "top", "clockwise", "counter-clockwise"});
    fields.Read("fillAmount", fillAmount);
}

void Image::OnCreate() {
    const RectTransform& rectangle = Rectangle();
    // Only a rectangle that is neither stretched between anchors nor given a size takes the
    // sprite's own.
    if (rectangle.AnchorMin() == rectangle.AnchorMax() && rectangle.SizeDelta().IsZero()) SetNativeSize();
}

// Sprites share their pages, so the repeats are cut into a quad each.
void RawImage::Draw(DrawList& list, const CanvasState& state) {
    // Also keeps the divisions below from meeting a zero.
    if (uvRect.width <= 0 || uvRect.height <= 0) return;
    const TextureRegion& region = (texture ? *texture : Sprite::White()).region;
    const Rect rect = Rectangle().LocalRect();
    const Vector2 perRepeat{1 / uvRect.width, 1 / uvRect.height};
    // A uvRect from 0.5 that is 2 wide starts at repeat 0 and is cut into widths of 0.5, 1 and
    // 0.5, which fill the first quarter, the middle half and the last quarter of the rectangle.
    for (float y = std::floor(uvRect.y); y < uvRect.Max().y; ++y)
        for (float x = std::floor(uvRect.x); x < uvRect.Max().x; ++x) {
            const Rect piece = uvRect.Intersection({x, y, 1, 1});
            const Rect place =
                Rect::Between((piece.Min() - uvRect.Min()) * perRepeat, (piece.Max() - uvRect.Min()) * perRepeat);
            // Subtracting the repeat's corner brings the piece back within 0 to 1. As floor rounds
            // down, this holds for negative starts too: -0.5 lies in repeat -1, at 0.5.
            list.AddQuad(region.Part({piece.x - x, piece.y - y, piece.width, piece.height}), state.toScreen,
                         PartOf(rect, place), Tint(state), PictureShading());
        }
}

void RawImage::Read(Fields& fields) {
    Graphic::Read(fields);
    fields.Read("texture", texture);
    fields.Read("uvRect", uvRect);
}

}  // namespace Orvane
