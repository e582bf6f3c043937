#pragma once

#include "platform/widgets/canvas.h"
#include "platform/widgets/pointer.h"

namespace Orvane {

// What buttons, toggles, sliders and input fields share. While held it is drawn a little smaller, which leaves the
// object's own scale, and the area that takes the pointer, as they are.
class Control : public CanvasPart, public PressHandler {
public:
    bool interactable = true;
    // 1 for no answer to a press.
    float pressedScale = 0.93f;

    // Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool Affect(CanvasState& state) const override;
    void Read(Fields& fields) override;

protected:
    void OnDisable() override;

private:
    // 0 at rest and 1 fully pressed; it swings below 0 on the way back.
    float Squash() const;

    bool held_ = false;
    double changedAt_ = -1;
};

}  // namespace Orvane
