#pragma once

#include <vector>

#include "platform/base/signal.h"
#include "platform/widgets/control.h"

namespace Orvane {

class Toggle;

// Keeps at most one of its toggles on. The one that was on hears of the change before the new one.
class ToggleGroup final : public Component {
public:
    // Whether the toggle that is on can be switched off, leaving none.
    bool allowSwitchOff = false;

    // Null when none is on.
    Toggle* Selected() const { return selected_.Get(); }

    void Read(Fields& fields) override;

private:
    friend class Toggle;
    Ref<Toggle> selected_;
};

// An on/off switch that a tap flips.
class Toggle final : public Control {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Emits `onValueChanged` when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(const PointerEvent& event) override;
    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void Set(bool on, bool notify);
    void Show();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<SceneObject> whenOn_, whenOff_;
};

}  // namespace Orvane
