#pragma once

#include "platform/widgets/mesh_graphic.h"

namespace Orvane {

// A coloured frame over its own rectangle, around a rectangular hole. Without a target it is a plain rectangle.
class HollowGraphic : public MeshGraphic {
public:
    // Makes the hole follow its target every frame.
    bool realtimeRefresh = false;

    // In its own space, as last measured.
    Rect Hole() const { return Rect::Between(inner_lb, inner_rt); }

    void Read(Fields& fields) override;

protected:
    // Measures the hole again.
    void Refresh();

private:
    virtual bool HasTarget() const = 0;
    // Asked only while there is a target.
    virtual Rect MeasureHole() const = 0;

    void OnCreate() override;
    void OnFrame(float seconds) override;
    void OnPopulateMesh(CanvasMesh& mesh) override;

    // The left-bottom and right-top corners of the hole and of the frame.
    Vector2 inner_lb, inner_rt, outer_lb, outer_rt;
};

// The tutorial's mask: it takes every pointer event but those over one widget.
class GuideHollowOut final : public HollowGraphic {
public:
    Ref<RectTransform> inner_trans;
    // Takes the pointer inside the hole too.
    bool alwaysFilter = false;

    void SetInnerRect(RectTransform* rtf);
    // Whether it took the last pointer event that it was asked about.
    bool IsFilter() const { return isFilter_; }

    bool TakesPointerAt(Vector2 screenPoint) override;
    void Read(Fields& fields) override;

private:
    bool HasTarget() const override { return static_cast<bool>(inner_trans); }
    Rect MeasureHole() const override;

    bool isFilter_ = false;
};

// A mask whose hole shows a BoxTrigger of the world; it takes every pointer event. The hole is measured in pixels from
// the screen's centre, so the mask belongs in the middle of a canvas with one pixel to the unit.
class HollowOutRoom final : public HollowGraphic {
public:
    Ref<SceneObject> inner_trans;

    // The hole follows at the next refresh.
    void SetInnerRect(SceneObject* tf) { inner_trans = tf; }

    void Read(Fields& fields) override;

private:
    bool HasTarget() const override;
    Rect MeasureHole() const override;
};

}  // namespace Orvane
