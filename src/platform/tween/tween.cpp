/*
 * Makes tween nodes and gives them to the shared TweenPlayer, which owns and advances them, while
 * a Tween is just a handle that checks its node before use. The factories wrap a property in a
 * getter and a setter, and a ValueNode blends between the value it finds and the target. Adding a
 * tween to a sequence takes its node out of the player, so from then on the sequence owns it and
 * drives its time. Setters return the same handle, which lets calls be chained.
 */
#include "platform/tween/tween.h"

#include <optional>

#include "platform/base/service.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/tween/tween_node.h"

namespace Orvane {
namespace {

// What is negative or no number, such as no distance over no speed, takes no time.
float Span(float seconds) { return seconds > 0 ? seconds : 0; }

template <class Value, class Get, class Set>
class ValueNode final : public TweenNode {
public:
    ValueNode(Owner owner, Owner subject, Value to, float seconds, Get get, Set set)
        : TweenNode(owner, subject, Span(seconds)), to_(to), get_(std::move(get)), set_(std::move(set)) {}

    // The present value has to be read before set_ overwrites it. A scale of 1 with a target of
    // 2.5 jumps to 2.5 at once and then runs to 1; from_ is now filled, so ShowLoop will not read
    // it again.
    void TurnRound() override {
        from_ = to_;
        to_ = get_();
        set_(*from_);
    }

private:
    void ShowLoop(double time) override {
        // The start is read when the tween is first shown, so a delayed one sets off from wherever
        // things are by then. It is kept for later loops, which therefore share one start.
        if (!from_) from_ = get_();
        // The end gives the target exactly, whatever the ease and rounding. It also covers a
        // length of 0, where the division would have no meaning.
        set_(time >= length_ ? to_ : Lerp(*from_, to_, Eased(ease, static_cast<float>(time / length_))));
    }

    std::optional<Value> from_;
    Value to_;
    Get get_;
    Set set_;
};

TweenPlayer& Player() { return Service<TweenPlayer>(); }

// `get` and `set` are called only while `subject` lives.
template <class Value, class Get, class Set>
TweenNode& Start(Owner owner, Owner subject, Value to, float seconds, Get get, Set set) {
    return Player().Add(
        std::make_unique<ValueNode<Value, Get, Set>>(owner, subject, to, seconds, std::move(get), std::move(set)));
}

template <class Subject, class Value>
TweenNode& StartProperty(Owner owner, Subject& subject, Value to, float seconds, Value (Subject::*get)() const,
                         void (Subject::*set)(Value)) {
    return Start(
        owner, subject, to, seconds, [&subject, get] { return (subject.*get)(); },
        [&subject, set](Value value) { (subject.*set)(value); });
}

TweenNode& StartAlongAxis(Owner owner, SceneObject& object, float Vector2::*axis, float to, float seconds) {
    const auto get = [&object, axis] { return object.LocalPosition().*axis; };
    const auto set = [&object, axis](float value) {
        // The position is read afresh and one coordinate replaced, so that tweens of x and y can
        // run on one object together.
        Vector2 position = object.LocalPosition();
        position.*axis = value;
        object.SetLocalPosition(position);
    };
    return Start(owner, object, to, seconds, get, set);
}

}  // namespace

Tween::Tween(TweenNode& node) : node_(&node) {}

Tween Tween::Move(Owner owner, SceneObject& object, Vector2 to, float seconds) {
    return Tween(StartProperty(owner, object, to, seconds, &SceneObject::Position, &SceneObject::SetPosition));
}

Tween Tween::LocalMove(Owner owner, SceneObject& object, Vector2 to, float seconds) {
    return Tween(
        StartProperty(owner, object, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition));
}

Tween Tween::LocalMoveX(Owner owner, SceneObject& object, float to, float seconds) {
    return Tween(StartAlongAxis(owner, object, &Vector2::x, to, seconds));
}

Tween Tween::LocalMoveY(Owner owner, SceneObject& object, float to, float seconds) {
    return Tween(StartAlongAxis(owner, object, &Vector2::y, to, seconds));
}

Tween Tween::AnchoredMove(Owner owner, RectTransform& rectangle, Vector2 to, float seconds) {
    const auto get = [&rectangle] { return rectangle.AnchoredPosition(); };
    const auto set = [&rectangle](Vector2 position) { rectangle.SetAnchoredPosition(position); };
    return Tween(Start(owner, rectangle.Object(), to, seconds, get, set));
}

Tween Tween::Scale(Owner owner, SceneObject& object, Vector2 to, float seconds) {
    return Tween(StartProperty<SceneObject, Vector2>(owner, object, to, seconds, &SceneObject::LocalScale,
                                                     &SceneObject::SetLocalScale));
}

Tween Tween::Scale(Owner owner, SceneObject& object, float to, float seconds) {
    return Scale(owner, object, {to, to}, seconds);
}

Tween Tween::Rotate(Owner owner, SceneObject& object, float degrees, float seconds) {
    return Tween(StartProperty(owner, object, degrees, seconds, &SceneObject::LocalAngle, &SceneObject::SetLocalAngle));
}

Tween Tween::FadeTinted(Owner owner, Ref<Tinted> tinted, float alpha, float seconds) {
    const auto get = [tinted] { return tinted->Alpha(); };
    const auto set = [tinted](float value) { tinted->SetAlpha(value); };
    return Tween(Start(owner, tinted.Life(), alpha, seconds, get, set));
}

Tween Tween::TintTinted(Owner owner, Ref<Tinted> tinted, Color to, float seconds) {
    const auto get = [tinted] { return tinted->GetColor(); };
    const auto set = [tinted](Color color) { tinted->SetColor(color); };
    return Tween(Start(owner, tinted.Life(), to, seconds, get, set));
}

Tween Tween::Number(Owner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    // What the functions change is unknown here, so the owner stands as the subject too.
    return Tween(Start(owner, owner, to, seconds, std::move(get), std::move(set)));
}

Tween Tween::Number(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is fixed, whatever has happened by the time the tween begins. After From(), a run
    // from 0 to 10 jumps to 10 and goes down to 0.
    const auto get = [from] { return from; };
    return Number(owner, get, std::move(set), to, seconds);
}

Tween Tween::After(Owner owner, float seconds, Callback callback) {
    // A bare node shows nothing and just completes. Even with 0 seconds it waits for the player to
    // advance it, so the callback is not called from inside After.
    const Tween timer(Player().Add(std::make_unique<TweenNode>(owner, owner, Span(seconds))));
    return timer.OnComplete(std::move(callback));
}

std::vector<Tween> Tween::AllOf(Owner target) {
    std::vector<Tween> tweens;
    Player().ForEachOf(target, [&](TweenNode& node) { tweens.push_back(Tween(node)); });
    return tweens;
}

void Tween::KillAll(Owner target) {
    if (TweenPlayer* player = FindService<TweenPlayer>())
        player->ForEachOf(target, [](TweenNode& node) { node.Kill(); });
}

void Tween::SetTimeScaleOfAll(Owner target, float scale) {
    Player().ForEachOf(target, [scale](TweenNode& node) { node.timeScale = scale; });
}

Tween Tween::From() const {
    if (TweenNode* node = Node()) node->TurnRound();
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenNode* node = Node()) node->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenNode* node = Node()) node->delay = Span(seconds);
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const {
    if (TweenNode* node = Node()) {
        // A count of -3 becomes endless, 0 becomes 1, and 4 stays 4.
        node->loops = count < 0 ? kEndless : std::max(count, 1);
        node->loopKind = kind;
    }
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    if (TweenNode* node = Node()) node->timeScale = scale;
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    // There is room for one callback, so calling this on a timer from After replaces the timer's
    // own.
    if (TweenNode* node = Node()) node->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const { return Node(); }

void Tween::Kill() const {
    // Asks only whether the node still exists, not whether it is playing, unlike the setters.
    if (node_) node_->Kill();
}

TweenNode* Tween::Node() const { return node_ && node_->IsPlaying() ? node_.Get() : nullptr; }

Sequence::Sequence(Owner owner) : Tween(Player().Add(std::make_unique<SequenceNode>(owner))) {}

Sequence Sequence::Append(Tween tween) const {
    // Extending by 0 adds no time but marks the present end as the place for Join. At a length of
    // 0.4, a tween of 0.6 seconds goes in at 0.4 and makes the length 1; a Join after that starts
    // at 0.4 as well.
    if (auto* self = static_cast<SequenceNode*>(Node())) self->Extend(0);
    return Join(tween);
}

Sequence Sequence::Wait(float seconds) const {
    // The wait counts as the last extension, so a Join right after it starts with the wait: at a
    // length of 1, Wait(0.5) makes it 1.5, and the joined tween goes in at 1.
    if (auto* self = static_cast<SequenceNode*>(Node())) self->Extend(Span(seconds));
    return *this;
}

// A timer of no length carries the callback. Owned by Forever, it has no owner of its own to end
// it before the sequence does.
Sequence Sequence::Call(Callback callback) const { return Append(After(Owner::Forever(), 0, std::move(callback))); }

Sequence Sequence::Join(Tween tween) const {
    const auto* self = static_cast<SequenceNode*>(Node());
    Place(self ? self->LastExtension() : 0, tween);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    Place(Span(atSeconds), tween);
    return *this;
}

void Sequence::Place(double at, Tween tween) const {
    // The cast holds because a Sequence gets its node from its own constructor, which makes a
    // SequenceNode.
    auto* self = static_cast<SequenceNode*>(Node());
    // The step of a sequence that has ended must not play on its own.
    if (!self) return tween.Kill();
    const TweenNode* step = tween.Node();
    // An ended tween has nothing to add, and a sequence placed in itself would own itself.
    if (!step || step == self) return;
    // Take hands over ownership, so the player no longer advances the step beside the sequence. It
    // gives null for a node the player does not hold, such as one already inside a sequence, and
    // that one stays where it is.
    if (std::unique_ptr<TweenNode> taken = Player().Take(*step)) self->Insert(at, std::move(taken));
}

}  // namespace Orvane
