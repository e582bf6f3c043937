#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/scene_object.h"
#include "platform/widgets/pointer.h"

// What a button or a toggle on the same object can do under the pointer, besides its job.
namespace Orvane {

class Button;
class Image;
class Toggle;

// Two backgrounds of which one shows, and an inner object that sinks to the pressed one.
class BackgroundSwap {
public:
    void Read(Fields& fields, std::string_view normal, std::string_view pressed, std::string_view inner);
    void RecordRestPosition();
    void Show(bool pressed);

private:
    Ref<Image> normal_, pressed_;
    Ref<SceneObject> inner_;
    Vector2 restPosition_;
};

// Shows the pressed background while the button is held.
class UIBtnBgEffect final : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { look_.Show(false); }
    void Read(Fields& fields) override { look_.Read(fields, "btnBaseImg", "btnBg", "goInBtn"); }

private:
    void OnCreate() override;
    void OnEnable() override { look_.Show(false); }
    void OnDisable() override { look_.Show(false); }

    Ref<Button> btn;
    BackgroundSwap look_;
};

// Shows the pressed background while the toggle is on or held.
class UIToggleBgEffect final : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    // A press that slides off changes no value, and must not leave the toggle looking selected.
    void OnPointerUp(const PointerEvent&) override { ShowValue(); }
    void Read(Fields& fields) override { look_.Read(fields, "toggleBaseImg", "toggleBg", "goInToggle"); }

private:
    void OnCreate() override;
    void ShowValue();

    Ref<Toggle> toggle;
    BackgroundSwap look_;
};

// Repeats an action while the button is held, after a first delay.
class UIBtnHold final : public Component, public PressHandler {
public:
    float setHoldDuration = 0.1f;
    float preHoldTime = 0.5f;

    void SetHoldBtn(std::function<void()> action, float duration);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame(float seconds) override;

    Ref<Button> btn;
    std::function<void()> holdAction;
    bool isHolding = false;
    float currentPreHoldTime = 0.5f;
    float currentDuration = 0;
};

}  // namespace Orvane
