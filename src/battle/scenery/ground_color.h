#pragma once

#include "platform/base/math.h"
#include "platform/engine/component.h"

namespace Orvane {

class Camera;

// Bare ground without end. While it runs it is the main camera's background, which costs nothing to draw.
class GroundColor final : public Component {
public:
    Color color;

    void Read(Fields& fields) override;

private:
    void OnEnable() override { Paint(); }
    void OnFrame(float) override { Paint(); }
    void OnDisable() override;
    void Paint();

    Ref<Camera> camera_;
    Color formerBackground_;
};

}  // namespace Orvane
