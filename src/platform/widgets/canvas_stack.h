#pragma once

#include <vector>

#include "platform/engine/active_list.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/pointer_router.h"

namespace Orvane {

class DrawList;

// The running canvases. It puts their graphics in one order, for drawing and for the pointer alike.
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
    // Back to front.
    void Gather();
    void GatherFrom(const SceneObject& object, CanvasState state);

    std::vector<Entry> entries_;
    std::vector<WaitingText> waitingTexts_;
    PointerRouter router_;
};

}  // namespace Orvane
