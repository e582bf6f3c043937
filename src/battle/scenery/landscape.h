#pragma once

#include "platform/engine/render/renderer.h"

namespace Orvane {

// A layer of a map that later layers can keep off.
class Landscape : public Renderer {
public:
    // Whether a point of the world lies on it, or within `margin` of it.
    virtual bool Covers(Vector2 point, float margin) const = 0;
};

}  // namespace Orvane
