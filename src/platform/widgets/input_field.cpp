/*
 * Edits one line of UTF-8 text. Typed characters and keys change `text_` and the byte offset
 * `caretAt_`, and Show then carries both over to the label, the placeholder and the caret object.
 * OnFrame drives this while the field has the focus, and passes input to Edit. SetText and typing
 * both go through Insert, so the same filter and character limit hold for both. The fields share
 * one count of those in focus, which tells the host whether to take text input.
 */
#include "platform/widgets/input_field.h"

#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/fields.h"
#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/text/utf8.h"
#include "platform/widgets/label.h"

namespace Orvane {

ORVANE_COMPONENT(InputField);

namespace {

constexpr float kBlinkSeconds = 1;

struct Focus {
    int fields = 0;
};

// At the end of the text the offset stays where it is, so Right and Delete do nothing there.
std::size_t After(std::string_view text, std::size_t offset) {
    if (offset < text.size()) NextCharacter(text, offset);
    return offset;
}

// Characters differ in length, so this walks from the start to the last one that begins before
// `offset`. In "aé", whose second character takes two bytes, offset 3 steps from 0 to 1 and stops,
// since the next step would reach 3. Offset 0 gives 0.
std::size_t Before(std::string_view text, std::size_t offset) {
    std::size_t start = 0;
    while (After(text, start) < offset) start = After(text, start);
    return start;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = After(text, offset)) ++count;
    return count;
}

bool IsPrintable(char32_t character) {
    const bool control = character < 0x20 || (character >= 0x7f && character < 0xa0);
    return !control && character != kReplacementCharacter;
}

}  // namespace

// The argument is copied before `text_` is emptied, so it may be a view of `text_` itself.
// Emptying first lets Insert count the limit from zero. The signal compares the filtered result,
// so setting the same text again emits nothing.
void InputField::SetText(std::string_view text) {
    const std::string wanted(text), before = std::exchange(text_, {});
    caretAt_ = 0;
    Insert(wanted);
    Show();
    if (text_ != before) onValueChanged.Emit(text_);
}

void InputField::SetFocused(bool focused) {
    // A call that changes nothing must stop here, or the shared count would take the same field
    // twice.
    if (std::exchange(focused_, focused) == focused) return;
    // Another field may just have taken the focus, with the same press.
    int& fieldsInFocus = Service<Focus>().fields;
    // When a press moves the focus, the new field may add itself first: the count goes from 1 to 2
    // and back to 1, and text input stays on throughout.
    fieldsInFocus += focused ? 1 : -1;
    Engine::Current().GetHost().SetTextInput(fieldsInFocus > 0);
    caretAt_ = text_.size();
    blinkTime_ = 0;
    Show();
    if (!focused) onEndEdit.Emit(text_);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    SetFocused(true);
    if (!label_) return;
    const float x = label_->Object().LocalToWorld().Inverse().Point(event.position).x;
    const auto distance = [&](std::size_t offset) {
        return std::abs(label_->CaretAt(label_->Rectangle().LocalRect(), offset).x - x);
    };
    // SetFocused has put the caret at the end, so the press places it afterwards. It walks back
    // from the end while the previous gap between characters is nearer to the press; on a tie it
    // stays at the right one.
    caretAt_ = text_.size();
    while (caretAt_ > 0 && distance(Before(text_, caretAt_)) < distance(caretAt_)) caretAt_ = Before(text_, caretAt_);
}

void InputField::Read(Fields& fields) {
    Control::Read(fields);
    fields.Read("characterLimit", characterLimit);
    fields.Require("label", label_);
    fields.Read("placeholder", placeholder_);
    fields.Read("caret", caret_);
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Takes a disabled field out of the shared count; one that was in focus also emits onEndEdit.
    SetFocused(false);
}

void InputField::OnFrame(float seconds) {
    if (!focused_) return;
    // Returns before Edit, so whatever was typed in the same frame as a press elsewhere is
    // dropped.
    if (Input::WasPressed() && Pointer::PressTarget(Input::Pointer()) != &Object()) return SetFocused(false);
    blinkTime_ = std::fmod(blinkTime_ + seconds, kBlinkSeconds);
    if (!Input::Typed().empty() || !Input::Keys().empty()) Edit();
    Show();
}

// Typed characters go in before the frame's keys are applied, whatever their order was: "ab" with
// a Backspace leaves "a". Listeners hear of one change for the whole frame, and before onEndEdit.
void InputField::Edit() {
    const std::string before = text_;
    bool finished = false;
    Insert(Input::Typed());
    for (const Key key : Input::Keys()) {
        Press(key);
        finished |= key == Key::Enter || key == Key::Escape;
    }
    // Restarts the blink, so that the caret stays visible while the player types.
    blinkTime_ = 0;
    if (text_ != before) onValueChanged.Emit(text_);
    if (finished) SetFocused(false);
}

void InputField::Insert(std::string_view typed) {
    int count = CharacterCount(text_);
    // Skipped characters don't count towards the limit. With a limit of 3 and "ab" present, a
    // typed line break, "c" and "d" add only "c".
    for (std::size_t offset = 0; offset < typed.size() && (characterLimit <= 0 || count < characterLimit);) {
        const std::size_t start = offset;
        if (!IsPrintable(NextCharacter(typed, offset))) continue;
        text_.insert(caretAt_, typed, start, offset - start);
        caretAt_ += offset - start;
        ++count;
    }
}

void InputField::Press(Key key) {
    // Both neighbours are found before the text changes. At either end the neighbour is the caret
    // itself, so erasing removes zero bytes.
    const std::size_t left = Before(text_, caretAt_), right = After(text_, caretAt_);
    if (key == Key::Backspace) text_.erase(left, caretAt_ - left);
    if (key == Key::Delete) text_.erase(caretAt_, right - caretAt_);
    if (key == Key::Backspace || key == Key::Left) caretAt_ = left;
    if (key == Key::Right) caretAt_ = right;
    if (key == Key::Home) caretAt_ = 0;
    if (key == Key::End) caretAt_ = text_.size();
}

void InputField::Show() {
    if (!label_) return;
    label_->SetLiteral(true);
    label_->SetText(text_);
    if (placeholder_) placeholder_->SetActive(text_.empty() && !focused_);
    if (!caret_) return;
    caret_->SetActive(focused_ && blinkTime_ < kBlinkSeconds / 2);
    if (!focused_) return;
    // Asked after SetText, so that the caret is measured against the text now shown.
    const Vector2 caret = label_->CaretAt(label_->Rectangle().LocalRect(), caretAt_);
    caret_->SetPosition(label_->Object().LocalToWorld().Point(caret));
}

}  // namespace Orvane
