#include "platform/tween/tween_node.h"

#include <algorithm>
#include <limits>

#include "platform/base/guard.h"
#include "platform/engine/engine.h"

namespace Orvane {
namespace {

// Frames that add up to a length on paper may fall short of it in floating point.
constexpr double kSlack = 1e-5;

}  // namespace

double TweenNode::TotalLength() const {
    return loops == Tween::kEndless ? std::numeric_limits<float>::max() : delay + length_ * loops;
}

void TweenNode::Advance(float seconds) {
    if (timeScale <= 0) return;
    elapsed_ += seconds * timeScale;
    Play(elapsed_);
}

void TweenNode::Play(double time) {
    if (time + kSlack < delay) return;
    while (IsPlaying()) {
        double within = std::max(0.0, time - delay - loop_ * length_);
        if (within + kSlack >= length_) within = length_;
        if (RunsBackwards(loop_))
            ShowLoop(length_ - within);
        else
            PlayLoop(within);
        if (within < length_ || !IsAlive()) return;

        if (++loop_ == loops) return Complete();
        RewindLoop();
        // Endless loops of no length would never catch up with the time.
        if (length_ <= kSlack && loops == Tween::kEndless) return;
    }
}

void TweenNode::Show(double time) {
    if (!IsAlive()) return;
    if (length_ <= 0) return ShowLoop(0);
    time = std::clamp<double>(time, delay, TotalLength()) - delay;
    const int loop = std::max(0, static_cast<int>(std::ceil(time / length_ - kSlack)) - 1);
    const double within = std::min(time - loop * length_, length_);
    ShowLoop(RunsBackwards(loop) ? length_ - within : within);
}

void TweenNode::Rewind() {
    loop_ = 0;
    complete_ = false;
    RewindLoop();
}

void TweenNode::Complete() {
    complete_ = true;
    if (onComplete) Guarded("a tween's callback", onComplete);
}

double SequenceNode::Extend(double seconds) {
    lastExtension_ = length_;
    length_ += seconds;
    return lastExtension_;
}

void SequenceNode::Insert(double at, std::unique_ptr<TweenNode> node) {
    node->sequence_ = this;
    length_ = std::max(length_, at + node->TotalLength());
    const auto place = std::partition_point(steps_.begin(), steps_.end(), [at](const Step& s) { return s.at <= at; });
    steps_.insert(place, Step{at, std::move(node)});
}

// Steps still to come are undone, the last first, so that the ones that have begun have the last word.
void SequenceNode::ShowLoop(double time) {
    for (auto step = steps_.rbegin(); step != steps_.rend() && step->at > time; ++step) step->node->Show(0);
    for (const Step& step : steps_)
        if (step.at <= time) step.node->Show(time - step.at);
}

void SequenceNode::PlayLoop(double time) {
    // By index, because a callback may add steps.
    for (std::size_t i = 0; i < steps_.size() && steps_[i].at <= time + kSlack; ++i)
        steps_[i].node->Play(std::max(0.0, time - steps_[i].at));
}

void SequenceNode::RewindLoop() {
    for (const Step& step : steps_) step.node->Rewind();
}

TweenPlayer::TweenPlayer() {
    Engine::Current().On(Phase::Tweens).Add(Owner::Forever(), [this](float seconds) { Advance(seconds); });
}

TweenNode& TweenPlayer::Add(std::unique_ptr<TweenNode> node) { return *nodes_.emplace_back(std::move(node)); }

std::unique_ptr<TweenNode> TweenPlayer::Take(const TweenNode& node) {
    for (auto held = nodes_.rbegin(); held != nodes_.rend(); ++held)
        if (held->get() == &node) return std::move(*held);
    return nullptr;
}

// What a callback starts waits for the next frame, and nothing is freed until every callback has returned.
void TweenPlayer::Advance(float seconds) {
    for (std::size_t i = 0, count = nodes_.size(); i < count; ++i) {
        TweenNode* node = nodes_[i].get();
        if (!node) continue;
        try {
            node->Advance(seconds);
        } catch (const std::exception& exception) {
            LogEscapedException("a tween", exception);
            node->Kill();
        }
    }
    std::erase_if(nodes_, [](const auto& node) { return !node || !node->IsPlaying(); });
}

}  // namespace Orvane
