#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

// What stands behind the handles of tween.h.
namespace Orvane {

// A span of time with a delay, loops and a completion callback. On its own it is a timer.
class TweenNode : public Referable {
public:
    TweenNode(Owner owner, Owner subject, double length) : length_(length), owner_(owner), subject_(subject) {}
    virtual ~TweenNode() = default;

    Ease ease = Ease::OutQuad;
    Loop loopKind = Loop::Restart;
    int loops = 1;
    float delay = 0, timeScale = 1;
    Tween::Callback onComplete;

    bool IsPlaying() const { return !complete_ && IsAlive(); }
    bool Concerns(Owner target) const { return target == owner_ || target == subject_; }
    double TotalLength() const;
    void Kill() { owner_ = {}; }

    void Advance(float seconds);
    virtual void TurnRound() {}

protected:
    bool IsAlive() const { return owner_.IsAlive() && subject_.IsAlive() && (!sequence_ || sequence_->IsAlive()); }

    // Both take a time within one loop. Showing only sets values; playing also starts steps and calls callbacks.
    virtual void ShowLoop(double /*time*/) {}
    virtual void PlayLoop(double time) { ShowLoop(time); }
    virtual void RewindLoop() {}

    double length_;  // of one loop

private:
    friend class SequenceNode;

    // These take the time since its start, delay and loops included. Playing only goes forwards.
    void Play(double time);
    void Show(double time);
    void Rewind();
    void Complete();
    bool RunsBackwards(int loop) const { return loopKind == Loop::ThereAndBack && loop % 2 == 1; }

    Owner owner_, subject_;
    const TweenNode* sequence_ = nullptr;
    double elapsed_ = 0;
    int loop_ = 0;
    bool complete_ = false;
};

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(Owner owner) : TweenNode(owner, owner, 0) {}

    // Lengthens it, and gives the time at which the new stretch begins.
    double Extend(double seconds);
    double LastExtension() const { return lastExtension_; }
    void Insert(double at, std::unique_ptr<TweenNode> node);

private:
    struct Step {
        double at;
        std::unique_ptr<TweenNode> node;
    };

    void ShowLoop(double time) override;
    void PlayLoop(double time) override;
    void RewindLoop() override;

    std::vector<Step> steps_;  // by time
    double lastExtension_ = 0;
};

// Owns and plays the tweens that are not steps of a sequence.
class TweenPlayer {
public:
    TweenPlayer();

    TweenNode& Add(std::unique_ptr<TweenNode> node);
    // Null when a sequence has taken it already.
    std::unique_ptr<TweenNode> Take(const TweenNode& node);

    template <class Visit>
    void ForEachOf(Owner target, Visit visit) const {
        for (const auto& node : nodes_)
            if (node && node->Concerns(target) && node->IsPlaying()) visit(*node);
    }

private:
    void Advance(float seconds);

    std::vector<std::unique_ptr<TweenNode>> nodes_;  // null where one was taken
};

}  // namespace Orvane
