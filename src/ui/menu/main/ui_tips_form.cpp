/*
 * Plays one toast at a time on a single strip. The flag isShowTips works as a gate: an accepted
 * event closes it, and HideStrip, run on opening and at the end of each glide, opens it again.
 */
#include "ui/menu/main/ui_tips_form.h"

#include "core/events/menu_events.h"
#include "core/ui/ui_behavior.h"
#include "platform/tween/tween.h"
#include "platform/widgets/label.h"

namespace Orvane {
namespace {

constexpr float kGlideSeconds = 1.5f;

}  // namespace

ORVANE_COMPONENT(UITipsForm);

void UITipsForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    const UIBehavior& widgets = Object().Require<UIBehavior>();
    fullTipsBg = widgets.FindObject("fullTipsBg");
    startPoint = widgets.FindObject("startPoint");
    endPoint = widgets.FindObject("endPoint");
    tipText = widgets.FindRichText("tipText");
}

void UITipsForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    HideStrip();
    Subscribe(&UITipsForm::ShowTipContent);
}

void UITipsForm::ShowTipContent(const TipsEventArgs& event) {
    // Reads the gate and closes it in one step. With a glide of 1.5 s, a tip 1 s after an accepted
    // one is dropped, and one after 2 s is shown.
    if (!std::exchange(isShowTips, false)) return;
    tipText->SetText(event.tipsText);
    // Placed before it is made active, so the strip does not appear where the last glide ended.
    fullTipsBg->SetPosition(startPoint->Position());
    fullTipsBg->SetActive(true);
    Tween::Move(this, *fullTipsBg, endPoint->Position(), kGlideSeconds).OnComplete([this] { HideStrip(); });
}

void UITipsForm::HideStrip() {
    fullTipsBg->SetActive(false);
    isShowTips = true;
}

}  // namespace Orvane
