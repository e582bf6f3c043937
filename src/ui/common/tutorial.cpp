/*
 * Passes the forms' tutorial requests on by two routes. The pointer is shown and hidden through
 * events, while the bubble is reached by direct calls on its form, which is looked up afresh for
 * each call so that no stale pointer is kept.
 */
#include "ui/common/tutorial.h"

#include "core/events/guide_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_extension.h"
#include "data/player/data_player.h"
#include "platform/framework/form_module.h"
#include "ui/battle/tutorial/ui_guide_form.h"
#include "ui/battle/tutorial/ui_guide_tips_form.h"

namespace Orvane::Tutorial {
namespace {

UIGuideTipsForm* DialogueForm() {
    const int* serialId = GetData<DataPlayer>().dicInstanceUIFrom.Find(EnumUIForm::UIGuideTipsForm);
    // The cast also turns a missing form into null, so callers need a single test.
    return serialId ? dynamic_cast<UIGuideTipsForm*>(GameEntry::UI().GetUIForm(*serialId)) : nullptr;
}

}  // namespace

bool IsDue(GuideStep step) { return GetData<DataPlayer>().CheckGuideShouldBeShow(step); }

void PointAt(SceneObject& target, GuideStep step) {
    GameEntry::Event().Fire<ShowGuidePrintFingerEventArgs>(&target, step);
}

SceneObject* PointedAt() {
    const auto* form = dynamic_cast<UIGuideForm*>(UIExtension::GetUIForm(GameEntry::UI(), EnumUIForm::UIGuideForm));
    return form ? form->PointedAt() : nullptr;
}

void HidePointer(int finishedGuideId) { GameEntry::Event().Fire<HideGuidePrintFingerEventArgs>(finishedGuideId); }

void ShowDialogue(const std::string& text, Vector2 place) {
    // A text that comes while the form is not there is dropped, not kept for later.
    if (UIGuideTipsForm* form = DialogueForm()) form->ShowDialogue(text, place);
}

void HideDialogue() {
    if (UIGuideTipsForm* form = DialogueForm()) form->HideDialogue();
}

void LetGo() {
    HidePointer();
    HideDialogue();
}

}  // namespace Orvane::Tutorial
