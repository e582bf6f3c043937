/*
 * Runs the clip and the consent dialog from their prefabs' widgets. AdClip counts played_ up to
 * length_ frame by frame and turns both into the countdown, the progress bar and the end mark,
 * while its buttons become signals for the ad service. The dialog turns its two buttons into one
 * answer.
 */
#include "platform/outside/ad_views.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/fields.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"

namespace Orvane {
namespace {

constexpr float kShortestClip = 0.1f, kLongestClip = 60;

}  // namespace

ORVANE_COMPONENT(AdClip);
ORVANE_COMPONENT(AdConsentDialog);

void AdClip::Read(Fields& fields) {
    fields.Require("countdown", countdown_);
    fields.Require("progress", progress_);
    fields.Require("endMark", endMark_);
    fields.Require("picture", picture_);
    fields.Require("close", close_);
}

void AdClip::OnCreate() {
    picture_->onClick.Add(this, [this] { onClick.Emit(); });
    close_->onClick.Add(this, [this] {
        Object().DestroyNow();
        onClose.Emit();
    });
}

void AdClip::Play(float seconds) {
    // The lower bound also keeps length_ above zero, which ShowTime needs for its division.
    length_ = std::clamp(seconds, kShortestClip, kLongestClip);
    ShowTime();
}

void AdClip::OnFrame(float seconds) {
    // Holds before Play, when both are 0, and after the end, so onEnd is raised only once.
    if (played_ >= length_) return;
    played_ += seconds;
    ShowTime();
    if (played_ >= length_) onEnd.Emit();
}

void AdClip::ShowTime() {
    const bool ended = played_ >= length_;
    // Rounded up: with 5 seconds of length and 3.2 played, 1.8 are left and the label says 2.
    countdown_->SetText(ended ? "" : std::to_string(static_cast<int>(std::ceil(length_ - played_))));
    progress_->SetValue(played_ / length_);
    endMark_->SetActive(ended);
}

void AdConsentDialog::Read(Fields& fields) {
    fields.Require("allow", allow_);
    fields.Require("refuse", refuse_);
}

void AdConsentDialog::OnCreate() {
    allow_->onClick.Add(this, [this] { Answer(true); });
    refuse_->onClick.Add(this, [this] { Answer(false); });
}

void AdConsentDialog::Answer(bool allowed) {
    onAnswer.Emit(allowed);
    Object().Destroy();
}

}  // namespace Orvane
