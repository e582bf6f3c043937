#pragma once

#include <optional>
#include <typeinfo>
#include <vector>

#include "platform/engine/active_list.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/kept_quads.h"
#include "platform/widgets/pointer_router.h"

namespace Orvane {

class DrawList;
class Image;
class Label;

// The running canvases. It puts their graphics in one order, for drawing and for the pointer alike. The places it works
// out for the objects are kept from frame to frame, so that a frame pays only for the widgets that changed.
class CanvasStack {
public:
    CanvasStack();

    ActiveList<Canvas> canvases;

    Graphic* HitTest(Vector2 point);

private:
    struct Entry {
        Graphic* graphic;
        CanvasState state;
        int sequence;
        // What the graphic is, as far as the order of draw calls and keeping its quads care.
        const Label* label;
        const Image* image;
        // Its own, as the walk found it; none while it has no rectangle.
        std::optional<Rect> rect;
    };

    // What a place follows from. An object without a rectangle has only its position, scale and rotation here.
    struct PlaceInputs {
        Rect parentRect;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, scale;
        Vector3 rotation;
    };

    // One object's place, as the walk found it. The next frame takes it as it is only if the object is the same and
    // nothing that it follows from differs by a bit, so the record never needs telling of a change.
    struct Placement {
        const SceneObject* object = nullptr;
        bool hasRectangle = false;
        PlaceInputs inputs;
        Affine toParent;
        Rect rect;  // its own, in its own space; empty without a rectangle
        // Its components as seen, in parts_.
        int firstPart = 0, partCount = 0;
    };

    // A component as last seen, and what it is as a canvas part: the same object of the same type casts the same.
    struct PartSeen {
        const Component* component;
        const std::type_info* type;
        CanvasPart* part;  // null if it is none
        Graphic* graphic;
        const Label* label;
        const Image* image;
    };

    struct Place {
        Affine toParent;
        Rect rect;
        bool hasRectangle;
        int firstPart, partCount;
    };

    struct WaitingText {
        const Entry* entry;
        Rect bounds;  // on the screen
    };

    void BeginFrame();
    void Draw(DrawList& list);
    void DrawOrHoldBack(DrawList& list, const Entry& entry);
    bool MayCoverWaitingText(const Entry& entry) const;
    void DrawWaitingTexts(DrawList& list);
    static Rect RectOf(const Entry& entry);
    // Back to front.
    void Gather();
    void GatherFrom(const SceneObject& object, CanvasState state, const Rect* parentRect);
    // Null `parentRect` for the top of a canvas, which is placed afresh.
    Place PlaceOf(const SceneObject& object, const Rect* parentRect);
    const Placement* Earlier(const SceneObject& object);
    bool PartsStillThere(const SceneObject& object, const Placement& earlier) const;

    std::vector<Entry> entries_;
    // This walk's and the one before, in the order visited; `earlierAt_` is where the earlier one has got to.
    std::vector<Placement> placements_, earlierPlacements_;
    std::vector<PartSeen> parts_, earlierParts_;
    std::size_t earlierAt_ = 0;
    std::vector<WaitingText> waitingTexts_;
    KeptQuads kept_;
    PointerRouter router_;
};

}  // namespace Orvane
