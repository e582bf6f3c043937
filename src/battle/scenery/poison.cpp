/*
 * Draws the edge of the poison around a free rectangle centred on the origin, as puffs along the
 * border and as a haze beyond it. Both renderers read the border from the clouds' bounds at each
 * draw, so they follow it without being told. Movement comes from the clock and from random
 * streams seeded by cell, so nothing is stored between frames. A cell keeps its look only while
 * its numbers are drawn in the same order.
 */
#include "battle/scenery/poison.h"

#include "platform/base/random.h"
#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/render/sprite.h"

namespace Orvane {
namespace {

constexpr float kPuffSpacing = 0.6f;  // in diameters
constexpr float kSwell = 0.11f, kRockDegrees = 12;
constexpr float kHazeFade = 1.3f;  // how far behind the border the haze is at its thickest
constexpr float kFumeSpacing = 3, kFumeSeconds = 3.5f, kFumeRise = 1.1f, kFumeSize = 0.9f;

constexpr Vector2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

// Numbers that belong to one cell of a grid, so that what is drawn there needs no memory.
RandomStream StreamAt(int column, int row) {
    // Negative cells are fine: the conversion to unsigned wraps around in a defined way.
    return RandomStream(static_cast<std::uint64_t>(column) * 7919 + static_cast<std::uint64_t>(row) * 104729);
}

// From 0 up to 1, over and over.
float Cycle(float seconds, float offset) {
    // With 10 seconds elapsed, a period of 4 and an offset of 0.25, this is the fraction of 2.75,
    // so 0.75.
    return static_cast<float>(std::fmod(Time::Elapsed() / seconds + offset, 1));
}

float Wave(float seconds, float offset) { return std::sin(Cycle(seconds, offset) * 2 * kPi); }

// Fills the space between two rectangles around the origin, given by their half sizes.
void AddFrame(DrawList& list, const Affine& toScreen, Vector2 inner, Color innerColor, Vector2 outer,
              Color outerColor) {
    const TextureRegion& white = Sprite::White().region;
    const auto vertex = [&](Vector2 point, Color color) {
        return Vertex{toScreen.Point(point), white.At({0.5f, 0.5f}), color, {}, static_cast<float>(white.page)};
    };
    // Each side is a trapezoid from corner to corner. Neighbours meet along the diagonals without
    // overlapping, so a translucent colour is not laid on twice there.
    for (int side = 0; side < 4; ++side) {
        const Vector2 from = kCorners[side], to = kCorners[(side + 1) % 4];
        Vertex* quad = list.AddQuad(*white.texture);
        quad[0] = vertex(inner * from, innerColor);
        quad[1] = vertex(inner * to, innerColor);
        quad[2] = vertex(outer * to, outerColor);
        quad[3] = vertex(outer * from, outerColor);
    }
}

}  // namespace

ORVANE_COMPONENT(PoisonBillows);
ORVANE_COMPONENT(PoisonHaze);

void PoisonRenderer::Read(Fields& fields) {
    Renderer::Read(fields);
    fields.Require("sprite", sprite);
    fields.Require("up", upClouds_);
    fields.Require("right", rightClouds_);
}

// The left edge of the right cloud and the lower edge of the upper one; symmetry about the origin
// stands in for the other two.
Vector2 PoisonRenderer::Border() const { return {rightClouds_->WorldBounds().x, upClouds_->WorldBounds().y}; }

void PoisonRenderer::DrawSprite(DrawList& list, const Affine& toScreen, Vector2 position, float size, float degrees,
                                float alpha) const {
    const Affine place = toScreen * Affine::From(position, degrees, {size, size});
    const Rect square = Rect::Around({}, {1, 1});
    if (place.Bounds(square).Overlaps(list.Clip()))
        list.AddQuad(sprite->region, place, square, kWhite.WithAlpha(alpha));
}

void PoisonBillows::Read(Fields& fields) {
    PoisonRenderer::Read(fields);
    fields.Read("diameter", diameter);
}

void PoisonBillows::Draw(DrawList& list, const Affine& toScreen) {
    // Puff centres lie beyond the border by slightly less than a radius: for diameter 2 that is 1
    // * (1 - 0.11) = 0.89, so a puff of plain size reaches 0.11 over it.
    const Vector2 half = Border() + Vector2{1, 1} * (diameter / 2 * (1 - kSwell));
    for (const Vector2 outward : {Vector2{0, 1}, Vector2{-1, 0}, Vector2{1, 0}, Vector2{0, -1}})
        DrawSide(list, toScreen, outward, half);
}

// Puffs keep their places along a side. As the border closes, the last is pushed along with the corner and shrinks
// away.
void PoisonBillows::DrawSide(DrawList& list, const Affine& toScreen, Vector2 outward, Vector2 half) const {
    const Vector2 along = outward.x == 0 ? Vector2{1, 0} : Vector2{0, -1};
    const float length = std::abs(Dot(half, along)), step = diameter * kPuffSpacing;
    const Vector2 middle = outward * half;
    // A whole diameter is added at each end and on both flanks, so that a side is not skipped
    // while a puff of it still shows.
    const Rect side = Rect::Around(
        middle, Vector2{std::abs(along.x), std::abs(along.y)} * (length * 2) + Vector2{diameter, diameter} * 2);
    if (!toScreen.Bounds(side).Overlaps(list.Clip())) return;

    const float facing = SignedAngle({0, 1}, outward);
    const int last = static_cast<int>(std::ceil(length / step));
    for (const int parity : {0, 1}) {
        // Even places are drawn first, then odd ones, so that puffs overlap alternately instead of
        // like shingles. With last 9, parity 0 starts at -8 and parity 1 at -9.
        for (int i = -last + ((last + parity) & 1); i <= last; i += 2) {
            // The second number is 1, -1, 2 or -2 depending on the side, so the sides do not
            // repeat each other's puffs.
            RandomStream random = StreamAt(i, static_cast<int>(outward.x + outward.y * 2));
            const float place = static_cast<float>(i) * step;
            // Full size until half a step past the corner, nothing at a whole step. With length 5
            // and step 0.6, puff 9 belongs at 5.4, is drawn at 5 and has (1 - 0.4 / 0.6) * 2 =
            // 0.67 of its size.
            const float left = Clamp01((1 - (std::abs(place) - length) / step) * 2);
            const float swell = random.Range(0.9f, 1.1f) + kSwell * Wave(2.2f, random.Value());
            const float degrees = facing + kRockDegrees * Wave(3.7f, random.Value());
            DrawSprite(list, toScreen, middle + along * std::clamp(place, -length, length), diameter * swell * left,
                       degrees);
        }
    }
}

void PoisonHaze::Read(Fields& fields) {
    PoisonRenderer::Read(fields);
    fields.Require("color", color);
}

void PoisonHaze::Draw(DrawList& list, const Affine& toScreen) {
    const Rect seen = toScreen.Inverse().Bounds(list.Clip());
    const Vector2 border = Border(), thick = border + Vector2{kHazeFade, kHazeFade};
    // Reaches the farthest visible edge, but no less than the inner frame, or the outer quads
    // would fold inwards. With thick.x at 6 and a view from -4 to 9, x is 9.
    const Vector2 beyondSight{std::max({thick.x, -seen.x, seen.Max().x}), std::max({thick.y, -seen.y, seen.Max().y})};
    AddFrame(list, toScreen, border, color.WithAlpha(0), thick, color);
    AddFrame(list, toScreen, thick, color, beyondSight, color);
    // Fumes are kept out of the fading band too, and rise only where the haze is at full strength.
    DrawFumes(list, toScreen, seen, Rect::Around({}, thick * 2));
}

void PoisonHaze::DrawFumes(DrawList& list, const Affine& toScreen, const Rect& seen, const Rect& clear) const {
    const auto cellOf = [](float place) { return static_cast<int>(std::floor(place / kFumeSpacing)); };
    // One more cell is searched on each side, because a fume rises out of the cell it started in
    // and its sprite extends around its position.
    for (int row = cellOf(seen.y) - 1; row <= cellOf(seen.Max().y) + 1; ++row) {
        for (int column = cellOf(seen.x) - 1; column <= cellOf(seen.Max().x) + 1; ++column) {
            RandomStream random = StreamAt(column, row);
            const float age = Cycle(kFumeSeconds, random.Value());
            const Vector2 start = (Vector2(column, row) + Vector2{random.Value(), random.Value()}) * kFumeSpacing;
            const Vector2 position = start + Vector2{0, age * kFumeRise};
            // The larger overshoot on either axis, positive only outside the clear rectangle: half
            // sizes of 5 and 4 and a position of {6, 1} give max(1, -3) = 1.
            const float depth =
                std::max(std::abs(position.x) - clear.width / 2, std::abs(position.y) - clear.height / 2);
            // The sine is 0 at both ends of a fume's life, which hides its jump back to the start.
            // The depth factor brings it in gradually over the first unit.
            if (depth > 0)
                DrawSprite(list, toScreen, position, kFumeSize * Lerp(0.6f, 1.f, age), 12 * Wave(2, random.Value()),
                           std::sin(age * kPi) * Clamp01(depth));
        }
    }
}

}  // namespace Orvane
