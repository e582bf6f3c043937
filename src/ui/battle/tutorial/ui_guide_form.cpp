#include "ui/battle/tutorial/ui_guide_form.h"

#include "core/events/guide_events.h"
#include "core/ui/ui_behavior.h"
#include "platform/base/log.h"
#include "platform/engine/fields.h"
#include "platform/widgets/pointer.h"
#include "ui/battle/tutorial/hollow_out.h"

namespace Orvane {

ORVANE_COMPONENT(UIGuideForm);

namespace {
// Gives a form that has just opened the time to lay itself out.
constexpr float kShowDelay = 0.1f;

// A hasty tap may have opened a popup over it before the mask was up.
bool IsCoveredByAnotherForm(const SceneObject& widget) {
    const SceneObject* top = Pointer::HitTest(widget.Rectangle()->WorldBounds().Centre());
    return top && top->GetInParents<UIFormBase>() != widget.GetInParents<UIFormBase>();
}

}  // namespace

void UIGuideForm::Read(Fields& fields) { fields.Require("maskImage", maskImage); }

SceneObject* UIGuideForm::PointedAt() const { return isPointing_ ? Target.Get() : nullptr; }

void UIGuideForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    const UIBehavior& widgets = Object().Require<UIBehavior>();
    printFingerSkeleton = widgets.FindObject("finger_skeleton");
    adNotReady = widgets.FindObject("ad_not_ready");
    holeFrame_ = widgets.FindRectTransForm("hole");
}

void UIGuideForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    Hide();
    adNotReady->SetActive(false);
    Subscribe(&UIGuideForm::OnShowFinger);
    Subscribe<HideGuidePrintFingerEventArgs>([this] { Hide(); });
}

void UIGuideForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    if (isPointing_) FollowTarget();
}

void UIGuideForm::OnShowFinger(const ShowGuidePrintFingerEventArgs& event) {
    // A list may have been rebuilt between the request and now.
    if (!event.Target) return;
    if (!event.Target->Rectangle()) return Log::Error("空数据错误");
    Target = event.Target;
    guideStep = event.guideStep;
    StartRoutine(waitingShows_, ShowSoon());
}

Routine UIGuideForm::ShowSoon() {
    co_await Wait{kShowDelay};
    isPointing_ = true;
    FollowTarget();
}

// With no widget to tap, the mask would block all input for good.
void UIGuideForm::FollowTarget() {
    isPointing_ = Target && Target->IsActiveInScene();
    if (!isPointing_) return SetShown(false);
    printFingerSkeleton->SetPosition(Target->Position());
    maskImage->SetInnerRect(Target->Rectangle());
    holeFrame_->Object().SetLocalPosition(maskImage->Hole().Centre());
    holeFrame_->SetSize(maskImage->Hole().Size());
    SetShown(!IsCoveredByAnotherForm(*Target));
}

void UIGuideForm::Hide() {
    waitingShows_.RenewRefs();
    isPointing_ = false;
    SetShown(false);
}

void UIGuideForm::SetShown(bool shown) {
    printFingerSkeleton->SetActive(shown);
    maskImage->Object().SetActive(shown);
}

}  // namespace Orvane
