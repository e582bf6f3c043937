#include "platform/widgets/slider.h"

#include "platform/engine/fields.h"

namespace Orvane {

ORVANE_COMPONENT(Slider);

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Emit(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // In this order a value that is no number, such as 0 of 0, becomes the minimum.
    value_ = std::max(minValue_, std::min(wholeNumbers_ ? std::round(value) : value, maxValue_));
    Show();
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    SetValue(value_);
}

float Slider::NormalizedValue() const {
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0;
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    SceneObject& track = handle_ ? *handle_->Object().Parent() : Object();
    const Rect rect = track.EnsureRectangle().LocalRect();
    const float x = track.LocalToWorld().Inverse().Point(event.position).x;
    SetValue(Lerp(minValue_, maxValue_, (x - rect.x) / rect.width));
}

void Slider::Read(Fields& fields) {
    Control::Read(fields);
    fields.Read("value", value_);
    fields.Read("minValue", minValue_);
    fields.Read("maxValue", maxValue_);
    fields.Read("wholeNumbers", wholeNumbers_);
    fields.Read("fill", fill_);
    fields.Read("handle", handle_);
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (fill_) {
        fill_->SetAnchors({0, 0}, {share, 1});
        // The least fill is as wide as it is high, so that its round ends are never crushed.
        const float ends = share > 0 ? fill_->Size().y * (1 - share) : 0;
        fill_->SetOffsets({}, {ends, 0});
    }
    if (handle_) handle_->SetAnchors({share, handle_->AnchorMin().y}, {share, handle_->AnchorMax().y});
}

}  // namespace Orvane
