#pragma once

#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/widgets/pointer.h"

namespace Orvane {

// Turns the pointer's state, once a frame, into the events of pointer.h. Any handler may hide or destroy any object.
class PointerRouter {
public:
    void Route();

private:
    void Hover(SceneObject* hit);
    void Press(SceneObject* hit);
    void Drag();
    void Release(SceneObject* hit);

    PointerEvent event_;
    Ref<SceneObject> pressed_, dragged_;
    bool dragging_ = false;
    std::vector<Ref<SceneObject>> hovered_, hoveredBefore_;
};

}  // namespace Orvane
