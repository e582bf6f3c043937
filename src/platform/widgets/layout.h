#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/math.h"
#include "platform/engine/component.h"

namespace Orvane {

class RectTransform;

// A component that knows how large its object would like to be.
class Measurable {
public:
    virtual float PreferredWidth() = 0;
    // At the rectangle's present width.
    virtual float PreferredHeight() = 0;

protected:
    ~Measurable() = default;
};

// Layout follows changes by itself at the end of each frame; this is for code that needs the result at once. It fits
// and arranges the object and all that is active below it.
void RebuildLayoutNow(SceneObject& object);

// What the layout pass runs: first all sizes, deeper objects before their parents, then all places.
class LayoutRule : public Component {
public:
    // Gives the object its size.
    virtual void Fit() {}
    // Gives the children their places.
    virtual void Arrange() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int place_ = -1;
};

// Sizes its object to the Measurable on it: a label, an image or a layout group.
class ContentSizeFitter final : public LayoutRule {
public:
    bool fitWidth = false, fitHeight = false;

    void Fit() override;
    void Read(Fields& fields) override;
};

// Keeps its object out of the parent's layout group.
class IgnoreLayout final : public Component {};

// Places the active children by their sizes, whatever their scales. It does so only when those or its own size change,
// so that a child can be animated in between.
class LayoutGroup : public LayoutRule, public Measurable {
public:
    struct Padding {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    Padding padding;
    Vector2 spacing;
    // Where the children gather, as fractions from the lower left corner.
    Vector2 alignment{0.5f, 0.5f};

    float PreferredWidth() override;
    float PreferredHeight() override;
    void Arrange() override;
    void Read(Fields& fields) override;

protected:
    using Items = std::vector<RectTransform*>;

    // Without the padding.
    virtual Vector2 Measure(const Items& items) const = 0;
    // `block` is the measured size, aligned in the object's own space.
    virtual void Place(const Items& items, const Rect& block) const = 0;
    // Centres or otherwise aligns the item in a cell.
    void Put(RectTransform& item, const Rect& cell) const;
    Rect Inside() const;

private:
    const Items& GatherItems();
    // Of all the sizes that the places depend on.
    std::size_t Fingerprint() const;

    Items items_;
    std::vector<Ref<RectTransform>> arrangedItems_;
    std::size_t arranged_ = 0;
};

// From left to right.
class RowLayout final : public LayoutGroup {
    Vector2 Measure(const Items& items) const override;
    void Place(const Items& items, const Rect& block) const override;
};

// From top to bottom.
class ColumnLayout final : public LayoutGroup {
    Vector2 Measure(const Items& items) const override;
    void Place(const Items& items, const Rect& block) const override;
};

// Equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    // 0 for as many as fit.
    int columns = 0;
    // Shares the items out between the rows that they need, and centres each row.
    bool even = false;

    void Read(Fields& fields) override;

private:
    int ColumnCount() const;
    Vector2 Measure(const Items& items) const override;
    void Place(const Items& items, const Rect& block) const override;
};

}  // namespace Orvane
