/*
 * Measures and places the children of rows, columns and grids. LayoutGroup gathers the children
 * that take part, asks the subclass to Measure them, aligns that block inside the padding and lets
 * the subclass Place each item in a cell through Put. Arrange remembers the items and a
 * fingerprint of the sizes, and does nothing while both are the same. `items_` is refilled by
 * GatherItems, which must run before Fingerprint reads it.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <typeinfo>

#include "platform/engine/fields.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/render/sprite.h"
#include "platform/widgets/layout.h"

namespace Orvane {

ORVANE_COMPONENT(RowLayout);
ORVANE_COMPONENT(ColumnLayout);
ORVANE_COMPONENT(GridLayout);

namespace {

// A box of this size inside `space`, at these fractions of the room that is left.
Rect Aligned(Vector2 size, const Rect& space, Vector2 alignment) {
    // A 40 by 20 box in a 100 by 50 space at the origin, aligned (0.5, 1), leaves 60 by 30 and so
    // starts at (30, 30). A box larger than the space leaves negative room and sticks out by the
    // same fractions.
    const Vector2 min = space.Min() + (space.Size() - size) * alignment;
    return {min.x, min.y, size.x, size.y};
}

// The size of the items laid end to end along one axis.
Vector2 MeasureLine(const std::vector<RectTransform*>& items, float Vector2::*along, float Vector2::*across,
                    Vector2 spacing) {
    Vector2 size;
    for (const RectTransform* item : items) {
        // Spacing goes before every item but the first: three items of 50 with a spacing of 10
        // make 50 + 60 + 60 = 170.
        size.*along += item->Size().*along + (item == items.front() ? 0 : spacing.*along);
        size.*across = std::max(size.*across, item->Size().*across);
    }
    return size;
}

// Asked of every child in every frame. IgnoreLayout has no subclasses, so comparing types tells as a cast would, for a
// fraction of the cost.
bool IsIgnored(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (typeid(*component) == typeid(IgnoreLayout)) return true;
    return false;
}

}  // namespace

float LayoutGroup::PreferredWidth() { return Measure(GatherItems()).x + padding.left + padding.right; }
float LayoutGroup::PreferredHeight() { return Measure(GatherItems()).y + padding.top + padding.bottom; }

void LayoutGroup::Arrange() {
    GatherItems();
    // The fingerprint knows only sizes, so the items are compared as well: two children of equal
    // size that change places would otherwise go unnoticed.
    const bool sameItems = std::equal(arrangedItems_.begin(), arrangedItems_.end(), items_.begin(), items_.end());
    if (sameItems && Fingerprint() == arranged_) return;
    Place(items_, Aligned(Measure(items_), Inside(), alignment));
    // Taken again after Place, which may resize the items as a grid does; the earlier value would
    // not match in the next frame, and the group would arrange twice.
    arranged_ = Fingerprint();
    arrangedItems_.assign(items_.begin(), items_.end());
}

void LayoutGroup::Read(Fields& fields) {
    Object().EnsureRectangle();
    if (Border sides; fields.Read("padding", sides)) padding = {sides.left, sides.top, sides.right, sides.bottom};
    fields.Read("spacing", spacing);
    // The names run row by row from the bottom left, so the index splits into column and row:
    // "right" is 5, giving (2, 1) / 2 = (1, 0.5).
    int place = 0;
    if (fields.Read(
            "align", place,
            {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"}))
        alignment = Vector2(place % 3, place / 3) / 2;
}

void LayoutGroup::Put(RectTransform& item, const Rect& cell) const {
    const Rect place = Aligned(item.Size(), cell, alignment);
    // The local position is where the pivot lies, so the pivot's share of the size is added to the
    // lower left corner.
    item.Object().SetLocalPosition(place.Min() + place.Size() * item.Pivot());
}

Rect LayoutGroup::Inside() const {
    const Rect rect = Object().EnsureRectangle().LocalRect();
    // y points up, so the bottom padding belongs to the lower corner and the top padding to the
    // upper one.
    return Rect::Between(rect.Min() + Vector2{padding.left, padding.bottom},
                         rect.Max() - Vector2{padding.right, padding.top});
}

const LayoutGroup::Items& LayoutGroup::GatherItems() {
    items_.clear();
    for (const auto& child : Object().Children())
        if (child->IsActive() && child->Rectangle() && !IsIgnored(*child)) items_.push_back(child->Rectangle());
    return items_;
}

std::size_t LayoutGroup::Fingerprint() const {
    std::size_t print = items_.size();
    const auto mix = [&print](Vector2 value) {
        constexpr std::size_t kPrime = 1000003;
        // Multiplying before each addition makes the order count, so that sizes exchanged between
        // two items change the result.
        for (const float number : {value.x, value.y}) print = print * kPrime + std::bit_cast<std::uint32_t>(number);
    };
    for (const Vector2 value : {Inside().Min(), Inside().Max(), spacing, alignment, Measure(items_)}) mix(value);
    for (const RectTransform* item : items_) mix(item->Size());
    return print;
}

Vector2 RowLayout::Measure(const Items& items) const { return MeasureLine(items, &Vector2::x, &Vector2::y, spacing); }

void RowLayout::Place(const Items& items, const Rect& block) const {
    float left = block.x;
    for (RectTransform* item : items) {
        // The cell is exactly as wide as the item, so within it the alignment only moves the item
        // up or down.
        Put(*item, {left, block.y, item->Size().x, block.height});
        left += item->Size().x + spacing.x;
    }
}

Vector2 ColumnLayout::Measure(const Items& items) const {
    return MeasureLine(items, &Vector2::y, &Vector2::x, spacing);
}

void ColumnLayout::Place(const Items& items, const Rect& block) const {
    // Goes down from the block's upper edge, as y points up; each cell starts one item height
    // below `top`.
    float top = block.Max().y;
    for (RectTransform* item : items) {
        Put(*item, {block.x, top - item->Size().y, block.width, item->Size().y});
        top -= item->Size().y + spacing.y;
    }
}

void GridLayout::Read(Fields& fields) {
    // Set before the base reads its fields, so that "align" still overrides this default of top
    // centre.
    alignment = {0.5f, 1};
    LayoutGroup::Read(fields);
    fields.Require("cellSize", cellSize);
    fields.Read("columns", columns);
    fields.Read("even", even);
}

int GridLayout::ColumnCount() const {
    constexpr float kSlack = 0.01f;
    if (columns > 0) return columns;
    // One spacing is added to the width because the last column needs none after it: 320 with
    // cells of 100 and a spacing of 10 gives 330 / 110 = 3 columns. The slack keeps an exact fit
    // from rounding down to one fewer, and the two lower bounds prevent a division by zero and a
    // grid without columns.
    return std::max(1, static_cast<int>((Inside().width + spacing.x + kSlack) / std::max(cellSize.x + spacing.x, 1.f)));
}

// As wide as a full row even with few items, so that they start in the first column.
Vector2 GridLayout::Measure(const Items& items) const {
    if (items.empty()) return {};
    // Rounds the rows up: 7 items, 3 across, take (7 + 2) / 3 = 3 rows.
    const int across = ColumnCount(), down = (static_cast<int>(items.size()) + across - 1) / across;
    return (cellSize + spacing) * Vector2(across, down) - spacing;
}

void GridLayout::Place(const Items& items, const Rect& block) const {
    const int count = static_cast<int>(items.size()), room = ColumnCount(), rows = (count + room - 1) / room;
    // Five items with room for 4 need 2 rows, so `even` puts (5 + 1) / 2 = 3 in the first and 2 in
    // the second, indented by half a cell and one cell. The check on `rows` avoids dividing by
    // zero when there are no items.
    const int across = even && rows > 0 ? (count + rows - 1) / rows : room;
    for (int i = 0; i < count; ++i) {
        const int row = i / across, inRow = std::min(across, count - row * across);
        const float indent = even ? (room - inRow) / 2.f : 0;
        const Vector2 offset = (cellSize + spacing) * Vector2(indent + i % across, row);
        // Comes before Put, which aligns by the item's size; at the cell's own size the item fills
        // it exactly.
        items[i]->SetSize(cellSize);
        Put(*items[i], {block.x + offset.x, block.Max().y - offset.y - cellSize.y, cellSize.x, cellSize.y});
    }
}

}  // namespace Orvane
