#pragma once

#include <functional>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/engine/ease.h"
#include "platform/engine/tinted.h"

namespace Orvane {

class RectTransform;
class SceneObject;
class TweenNode;

enum class Loop { Restart, ThereAndBack };

// A handle to a change over time, which plays by itself from the next tween phase and takes its start value then. It
// ends, without completing, with its owner or with the thing it changes; a handle to one that has ended does nothing.
//
//     Tween::Scale(this, badge, 2.5f, 0.8f).From().OnComplete([this] { ShowName(); });
//     Sequence(this).Append(Tween::Move(this, blade, far, 0.4f)).Call(turn).Wait(0.2f).Call(hide);
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kEndless = -1;

    Tween() = default;

    static Tween Move(Owner owner, SceneObject& object, Vector2 to, float seconds);
    static Tween LocalMove(Owner owner, SceneObject& object, Vector2 to, float seconds);
    static Tween LocalMoveX(Owner owner, SceneObject& object, float to, float seconds);
    static Tween LocalMoveY(Owner owner, SceneObject& object, float to, float seconds);
    static Tween AnchoredMove(Owner owner, RectTransform& rectangle, Vector2 to, float seconds);
    static Tween Scale(Owner owner, SceneObject& object, Vector2 to, float seconds);
    static Tween Scale(Owner owner, SceneObject& object, float to, float seconds);
    static Tween Rotate(Owner owner, SceneObject& object, float degrees, float seconds);
    // For any component that is Tinted.
    template <class T>
    static Tween Fade(Owner owner, T& component, float alpha, float seconds) {
        return FadeTinted(owner, Ref<Tinted>(&component, component), alpha, seconds);
    }
    template <class T>
    static Tween Tint(Owner owner, T& component, Color to, float seconds) {
        return TintTinted(owner, Ref<Tinted>(&component, component), to, seconds);
    }
    static Tween Number(Owner owner, std::function<float()> get, std::function<void(float)> set, float to,
                        float seconds);
    static Tween Number(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
    // A plain timer.
    static Tween After(Owner owner, float seconds, Callback callback);

    // The tweens that `target` owns or is changed by. A sequence counts as one, and only for its owner.
    static std::vector<Tween> AllOf(Owner target);
    static void KillAll(Owner target);
    static void SetTimeScaleOfAll(Owner target, float scale);

    // Turns it round: jumps now to the value given, and runs to the one it found.
    Tween From() const;
    // Out-quad by default. A sequence leaves easing to its steps.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // There and back is two loops. On its way back a sequence moves, but calls nothing.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    // 0 pauses it. The steps of a sequence follow the sequence's.
    Tween SetTimeScale(float scale) const;
    Tween OnComplete(Callback callback) const;

    bool IsPlaying() const;
    // Leaves things where they are. Safe from any callback.
    void Kill() const;

private:
    friend class Sequence;

    explicit Tween(TweenNode& node);
    static Tween FadeTinted(Owner owner, Ref<Tinted> tinted, float alpha, float seconds);
    static Tween TintTinted(Owner owner, Ref<Tinted> tinted, Color to, float seconds);
    TweenNode* Node() const;

    Ref<TweenNode> node_;
};

// Tweens, waits and calls on one timeline. Every call is made once and in order, however long a frame is. Give a tween
// its delay and loops before adding it; one that ends early leaves its time empty.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    // After everything so far.
    Sequence Append(Tween tween) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Callback callback) const;
    // Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;

private:
    void Place(double at, Tween tween) const;
};

}  // namespace Orvane
