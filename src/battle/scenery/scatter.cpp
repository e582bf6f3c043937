/*
 * Strews sprites or template copies over a rectangle at start, by a jittered grid, and draws the
 * flat sprites itself. Points that pass IsFree go to Place, which either stores a light piece or
 * creates a child object that is rendered on its own. The stored pieces are sorted and indexed in
 * vertical strips, so that Draw looks only near the view. All chance comes from one seeded stream,
 * so one more or one fewer draw changes everything after it. Covers knows only stored pieces, so a
 * layer named in `avoid` has to be filled before this one starts.
 */
#include "battle/scenery/scatter.h"

#include "battle/units/battle_entity.h"
#include "platform/base/random.h"
#include "platform/engine/fields.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/template.h"

namespace Orvane {
namespace {

constexpr float kLeastSpacing = 0.25f;
constexpr int kStrips = 16;

template <class T>
const T& Pick(const std::vector<T>& choices, RandomStream& random) {
    // The choices must not be empty, or at() throws.
    return choices.at(random.Range(0, static_cast<int>(choices.size())));
}

// The margin goes on every side, and a negative one shrinks: 10 by 8 with -1 becomes 8 by 6.
Rect Grown(const Rect& rect, float margin) {
    return Rect::Around(rect.Centre(), rect.Size() + Vector2{margin, margin} * 2);
}

}  // namespace

ORVANE_COMPONENT(Clearing);
ORVANE_COMPONENT(Scatter);

void Clearing::Read(Fields& fields) { fields.Require("size", size); }

// Tests an upright ellipse whose axes are the size: for {4, 2}, an offset of {1, 0.5} becomes
// {0.5, 0.5}, of length 0.71, and is inside.
bool Clearing::Contains(Vector2 point) const {
    const Vector2 offset = (point - Object().Position()) * 2;
    return Vector2{offset.x / size.x, offset.y / size.y}.Length() < 1;
}

void Scatter::Read(Fields& fields) {
    Renderer::Read(fields);
    if (!fields.Read("templates", templates)) fields.Require("sprites", sprites);
    fields.Read("colors", colors);
    fields.Read("scale", scale);
    fields.Read("standing", standing);
    fields.Read("seed", seed);
    fields.Read("spacing", spacing);
    fields.Read("jitter", jitter);
    fields.Read("chance", chance);
    fields.Read("clump", clump);
    fields.Read("spread", spread);
    fields.Read("rim", rim);
    fields.Read("avoidClearings", avoidClearings);
    fields.Read("avoid", avoid);
    fields.Read("margin", margin);
}

void Scatter::OnStart() {
    if (sprites.empty() && templates.empty()) return;
    const std::vector<const Clearing*> clearings = FindClearings();
    RandomStream random(static_cast<std::uint64_t>(seed));
    const Rect area = Object().EnsureRectangle().LocalRect();
    // Rounds to whole cells that fill the length exactly: 10 at spacing 3 gives 3 cells of 3.33.
    // The least spacing prevents a division by zero, and there is at least one cell.
    const auto cellsIn = [&](float length) {
        return std::max(1.f, std::round(length / std::max(spacing, kLeastSpacing)));
    };
    const Vector2 cells{cellsIn(area.width), cellsIn(area.height)};
    const Vector2 cell{area.width / cells.x, area.height / cells.y};
    for (float row = 0.5f; row < cells.y; ++row) {
        for (float column = 0.5f; column < cells.x; ++column) {
            if (random.Value() > chance) continue;
            const Vector2 shift{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
            const Vector2 centre = area.Min() + cell * (Vector2{column, row} + shift * jitter);
            const int count = random.Range(1, clump + 1);
            const float turn = random.Range(0.f, 360.f);
            for (int i = 0; i < count; ++i) {
                // A clump is spread evenly on a circle: three pieces with a turn of 20 stand at
                // 20, 140 and 260 degrees.
                const float degrees = turn + 360.f * static_cast<float>(i) / static_cast<float>(count);
                const Vector2 point = count > 1 ? centre + Rotated({spread, 0}, degrees) : centre;
                // Each piece is tested by itself, so a clump may be kept in part. A refused point
                // draws no numbers, so moving a clearing also changes the pieces after it.
                if (IsFree(point, area, clearings)) Place(point, random);
            }
        }
    }
    // Higher pieces come first, so lower ones are drawn over them. This must precede the filling
    // of the strips, which hold indexes into this order and rely on y falling within each strip.
    std::stable_sort(pieces_.begin(), pieces_.end(),
                     [](const Piece& a, const Piece& b) { return a.place.origin.y > b.place.origin.y; });
    stripsLeft_ = area.x;
    stripWidth_ = std::max(area.width / kStrips, kLeastSpacing);
    strips_.assign(kStrips, {});
    inSight_.reserve(pieces_.size());
    for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) strips_[StripAt(pieces_[i].place.origin.x)].push_back(i);
}

// Places outside the area go to the first or last strip. The limits are applied before the cast,
// so a far-off x cannot overflow the int. From -16 with width 2, x = 3.5 gives 9 and x = 40 gives
// 15.
int Scatter::StripAt(float x) const {
    const float strip = std::floor((x - stripsLeft_) / stripWidth_);
    return strip >= kStrips - 1 ? kStrips - 1 : strip > 0 ? static_cast<int>(strip) : 0;
}

std::vector<const Clearing*> Scatter::FindClearings() const {
    std::vector<const Clearing*> clearings;
    if (!avoidClearings || !Object().Parent()) return clearings;
    // The walk begins at the parent, so clearings beside this object are found as well.
    Object().Parent()->Walk([&](const SceneObject& object) {
        if (const Clearing* clearing = object.Get<Clearing>()) clearings.push_back(clearing);
    });
    return clearings;
}

bool Scatter::IsFree(Vector2 point, const Rect& area, const std::vector<const Clearing*>& clearings) const {
    // With a rim, only a band along the edge is filled: in an area of 10 by 8 a rim of 1 refuses
    // the inner 8 by 6.
    if (rim > 0 && Grown(area, -rim).Contains(point)) return false;
    const Vector2 inWorld = Object().LocalToWorld().Point(point);
    for (const Clearing* clearing : clearings)
        if (clearing->Contains(inWorld)) return false;
    return std::none_of(avoid.begin(), avoid.end(),
                        [&](const Landscape* layer) { return layer->Covers(inWorld, margin); });
}

// Goes by bounding boxes, not by the sprites' shapes, and measures the margin in this object's
// local units.
bool Scatter::Covers(Vector2 point, float within) const {
    const Vector2 local = Object().LocalToWorld().Inverse().Point(point);
    return std::any_of(pieces_.begin(), pieces_.end(), [&](const Piece& piece) {
        return Grown(piece.place.Bounds(piece.sprite->WorldRect()), within).Contains(local);
    });
}

// The mirroring number is drawn before the layer is looked at, so the stream advances alike on
// every layer.
void Scatter::Place(Vector2 point, RandomStream& random) {
    const float size = random.Range(scale.x, scale.y);
    // Light falls from one side on whatever stands, so only what lies flat is mirrored.
    const bool mirrored = random.Value() < 0.5f && sortingLayer == SortingLayer::Ground;
    const Vector2 stretch{mirrored ? -size : size, size};
    if (templates.empty() && !standing) {
        pieces_.push_back({Pick(sprites, random), Affine::From(point, 0, stretch), Pick(colors, random)});
        const Vector2 extent = pieces_.back().sprite->WorldRect().Size();
        // Draw and LocalBounds widen their rectangles by this, because pieces are filed by origin
        // and may extend beyond it.
        reach_ = std::max(reach_, std::max(extent.x, extent.y) * size);
        return;
    }

    SceneObject& object =
        templates.empty() ? SceneObject::Create("prop", &Object()) : Pick(templates, random)->Instantiate(&Object());
    object.SetLocalPosition(point);
    object.SetLocalScale(stretch);
    if (templates.empty()) {
        SpriteRenderer& renderer = object.Add<SpriteRenderer>();
        renderer.SetSprite(Pick(sprites, random));
        renderer.color = Pick(colors, random);
    }
    if (!standing) return;
    // The order is taken once from the object's position and added to each part's own, which keeps
    // the parts in order among themselves.
    object.Walk([order = SortingOrderAt(object.Position())](SceneObject& part) {
        if (Renderer* renderer = part.Get<Renderer>()) renderer->sortingOrder += order;
    });
}

std::optional<Rect> Scatter::LocalBounds() const {
    return pieces_.empty() ? Rect{} : Grown(Object().Rectangle()->LocalRect(), reach_ + spread);
}

void Scatter::Draw(DrawList& list, const Affine& toScreen) {
    const Rect seen = toScreen.Inverse().Bounds(list.Clip());
    // A piece may show while its origin is out of view, so origins are searched for up to reach_
    // beyond it.
    const Rect near = Grown(seen, reach_);
    const Shading shading = material.ForPictures();
    inSight_.clear();
    if (strips_.empty()) return;
    for (int strip = StripAt(near.x), last = StripAt(near.Max().x); strip <= last; ++strip) {
        const std::vector<int>& held = strips_[strip];
        // Jumps past the pieces above the view by binary search; the loop then stops at the first
        // one below it.
        auto at = std::partition_point(held.begin(), held.end(),
                                       [&](int piece) { return pieces_[piece].place.origin.y > near.Max().y; });
        for (; at != held.end() && pieces_[*at].place.origin.y >= near.y; ++at)
            if (near.Contains(pieces_[*at].place.origin)) inSight_.push_back(*at);
    }
    // Back in the order of the whole, so that what overlaps is drawn as it always was.
    std::sort(inSight_.begin(), inSight_.end());
    for (const int index : inSight_) {
        const Piece& piece = pieces_[index];
        const Rect rect = piece.sprite->WorldRect();
        if (piece.place.Bounds(rect).Overlaps(seen))
            list.AddQuad(piece.sprite->region, toScreen * piece.place, rect, piece.color, shading);
    }
}

}  // namespace Orvane
