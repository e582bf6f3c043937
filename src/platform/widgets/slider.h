#pragma once

#include "platform/base/signal.h"
#include "platform/engine/rect_transform.h"
#include "platform/widgets/control.h"

namespace Orvane {

// A value in a range, shown from left to right by a fill and perhaps a handle. One that is not interactable is a
// progress bar, and leaves presses and drags to the objects above it.
class Slider final : public Control, public DragHandler {
public:
    Signal<float> onValueChanged;

    Slider() { pressedScale = 1; }

    float Value() const { return value_; }
    // Clamped to the range; emits `onValueChanged` when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    float NormalizedValue() const;
    // Null when it has none.
    RectTransform* Fill() const { return fill_.Get(); }

    bool TakesPresses() const override { return interactable; }
    bool TakesDrags() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Read(Fields& fields) override;

private:
    void OnCreate() override { SetValueWithoutNotify(value_); }
    void Show();

    float value_ = 0, minValue_ = 0, maxValue_ = 1;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fill_, handle_;
};

}  // namespace Orvane
