/*
 * Keeps the forms of one group in order and tells them when they are covered, paused, resumed or
 * revealed. Refresh walks from the front form backwards and lets Settle bring each up to date.
 * Form callbacks may change the group at any point, so both loops work on copied references.
 */
#include "platform/base/guard.h"
#include "platform/framework/form_module.h"

namespace Orvane {

UIGroup::UIGroup(std::string name, int depth, UIGroupHelperBase& helper) : name_(std::move(name)), helper_(&helper) {
    SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    depth_ = depth;
    helper_->SetDepth(depth);
    Refresh();
}

UIFormLogic* UIGroup::GetUIForm(const std::string& assetName) const {
    for (const Ref<UIFormLogic>& form : forms_)
        if (form && form->AssetName() == assetName) return form.Get();
    return nullptr;
}

// The remaining forms keep their depths until the next Refresh.
void UIGroup::Remove(UIFormLogic& form) { std::erase(forms_, &form); }

// Tells each form its place. One that opens or closes another meanwhile makes the pass start over.
void UIGroup::Refresh() {
    stale_ = true;
    // A call from within a callback only leaves stale_ set; the pass already running then starts
    // again.
    if (std::exchange(refreshing_, true)) return;
    while (std::exchange(stale_, false)) {
        std::erase(forms_, nullptr);
        bool paused = false;
        for (int place = 0; place < UIFormCount() && !stale_; ++place) {
            const Ref<UIFormLogic> form = forms_[place];
            if (!form) continue;
            // Read before Settle, whose callbacks may end the form.
            const bool pausesCovered = form->pausesCovered_;
            // One that is still in its OnOpen gets its turn afterwards.
            if (!form->opening_)
                Guarded(form->Object().Name(), [&] { Settle(form, UIFormCount() - place, place > 0, paused); });
            // A form pauses those behind it, not itself. Of three forms the front one has depth 3,
            // and if it pauses what it covers, those at depths 2 and 1 are paused.
            paused |= pausesCovered;
        }
    }
    refreshing_ = false;
}

void UIGroup::Settle(Ref<UIFormLogic> form, int depth, bool covered, bool paused) {
    form->depthInGroup_ = depth;
    form->OnDepthChanged(depth_, depth);
    // The stored flags let through changes only, and the form is tested anew each time because the
    // callback before may have ended it.
    if (form && covered && !std::exchange(form->covered_, true)) form->OnCover();
    if (form && paused && !std::exchange(form->paused_, true)) form->OnPause();
    if (form && !paused && std::exchange(form->paused_, false)) form->OnResume();
    if (form && !covered && std::exchange(form->covered_, false)) form->OnReveal();
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
    updating_ = forms_;
    for (const Ref<UIFormLogic>& form : updating_)
        if (form && !form->paused_)
            Guarded(form->Object().Name(), [&] { form->OnUpdate(elapseSeconds, realElapseSeconds); });
}

}  // namespace Orvane
