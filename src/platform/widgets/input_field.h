#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/signal.h"
#include "platform/widgets/control.h"

namespace Orvane {

class Label;
enum class Key;

// One line of text that the player types, shown exactly as typed. A press gives it the focus; Enter, Escape or a press
// elsewhere takes it away.
class InputField final : public Control {
public:
    // In characters; 0 for none.
    int characterLimit = 0;
    Signal<const std::string&> onValueChanged, onEndEdit;

    InputField() { pressedScale = 1; }

    // Always valid UTF-8, without control characters.
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    bool IsFocused() const { return focused_; }
    void SetFocused(bool focused);

    void OnPointerDown(const PointerEvent& event) override;
    void Read(Fields& fields) override;

private:
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void OnFrame(float seconds) override;

    void Edit();
    void Insert(std::string_view typed);
    void Press(Key key);
    void Show();

    std::string text_;
    std::size_t caretAt_ = 0;  // in bytes
    bool focused_ = false;
    float blinkTime_ = 0;
    Ref<Label> label_;
    Ref<SceneObject> placeholder_, caret_;
};

}  // namespace Orvane
