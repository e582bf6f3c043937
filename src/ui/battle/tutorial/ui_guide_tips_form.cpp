#include "ui/battle/tutorial/ui_guide_tips_form.h"

#include "core/events/guide_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_behavior.h"
#include "platform/engine/screen.h"
#include "platform/widgets/label.h"

namespace Orvane {

ORVANE_COMPONENT(UIGuideTipsForm);

namespace {
constexpr Vector2 kReferenceScreen{750, 1560};
}

void UIGuideTipsForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    const UIBehavior& widgets = Object().Require<UIBehavior>();
    dialogue = widgets.FindObject("dialogue");
    dialogueText = widgets.FindRichText("dialogue_text");
    turnSkeleton = widgets.FindObject("turn_skeleton");
}

void UIGuideTipsForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    HideDialogue();
    HideTurnSkeleton();
    GameEntry::Event().Fire<UIGuideTipsFormOpenedEventArgs>(this);
}

void UIGuideTipsForm::ShowDialogue(const std::string& diaText, Vector2 targetPosV2) {
    // Hidden first, so that the bubble pops in for each new line.
    if (diaText != dialogueText->Text()) HideDialogue();
    const float scale = kReferenceScreen.x / kReferenceScreen.y / Screen::Aspect();
    dialogueText->SetText(diaText);
    dialogue->SetActive(true);
    dialogue->SetLocalScale(scale);
    // It extends away from the middle of the screen, where the army and what it is sent to must stay in sight.
    RectTransform& frame = *dialogue->Rectangle();
    frame.SetPivot({frame.Pivot().x, targetPosV2.y > kReferenceScreen.y / 2 ? 0.f : 1.f});
    dialogue->Rectangle()->SetAnchoredPosition({targetPosV2.x, targetPosV2.y * scale});
}

void UIGuideTipsForm::HideDialogue() { dialogue->SetActive(false); }
void UIGuideTipsForm::ShowTurnSkeleton() { turnSkeleton->SetActive(true); }
void UIGuideTipsForm::HideTurnSkeleton() { turnSkeleton->SetActive(false); }

}  // namespace Orvane
