/*
 * Carries a pooled object through init, show, update, hide and recycle, and passes each step on to
 * the game logic attached to it. Actor calls into ActorLogic through CallLogic, which logs a
 * std::exception instead of letting it out. ActorLogic notes the object's layer and parent at
 * OnInit and puts both back on hide. Its available_ flag is set by the base OnShow, and SetVisible
 * has an effect only while it is set.
 */
#include "platform/framework/actor.h"

#include "platform/base/log.h"
#include "platform/framework/actor_module.h"

namespace Orvane {

void ActorLogic::SetVisible(bool visible) {
    if (!available_) return Log::Warning("{0} '{1}' is not available.", noun_, Name());
    if (std::exchange(visible_, visible) != visible) InternalSetVisible(visible);
}

void ActorLogic::OnInit(const Parcel& /*userData*/) {
    originalLayer_ = Object().Layer();
    originalParent_ = Object().Parent();
}

void ActorLogic::OnShow(const Parcel& /*userData*/) {
    available_ = true;
    SetVisible(true);
}

void ActorLogic::OnHide(bool /*isShutdown*/, const Parcel& /*userData*/) {
    Object().Walk([this](SceneObject& object) { object.SetLayer(originalLayer_); });
    // Must run before available_ is cleared, as SetVisible would otherwise only warn.
    SetVisible(false);
    available_ = false;
    RestoreParent();
}

void ActorLogic::RestoreParent() {
    SceneObject& object = Object();
    if (originalParent_ == object.Parent()) return;
    const Vector2 position = object.Position();
    const Vector3 rotation = object.Rotation();
    object.SetParent(originalParent_.Get());
    object.SetPosition(position);
    object.SetRotation(rotation);
}

ActorLogic& LogicType::GetOrAdd(SceneObject& object) const {
    // The match is exact: a component of a class derived from the wanted one does not count.
    for (const auto& owned : object.Components())
        if (Component& component = *owned; typeid(component) == *type_) return static_cast<ActorLogic&>(component);
    return static_cast<ActorLogic&>(object.Add(make_()));
}

void Actor::Init(LogicType logicType, const Parcel& userData) {
    OnInit();
    // The same logic type as last time keeps its instance and skips its OnInit. It only needs
    // enabling, since Recycle disabled it.
    if (logic_ && logicType == logicType_) return logic_->SetEnabled(true);
    if (logic_) Object().Remove(*std::exchange(logic_, nullptr));
    logicType_ = logicType;
    if (!logicType) return;
    logic_ = &logicType.GetOrAdd(Object());
    logic_->noun_ = Noun();
    CallLogic("OnInit", [&] { logic_->OnInit(userData); });
}

void Actor::Show(const Parcel& userData) {
    // With a logic, the base OnShow activates the object instead, through SetVisible.
    if (!logic_) Object().SetActive(true);
    CallLogic("OnShow", [&] { logic_->OnShow(userData); });
}

void Actor::Hide(bool isShutdown, const Parcel& userData) {
    CallLogic("OnHide", [&] { logic_->OnHide(isShutdown, userData); });
    // Without a logic, or with one that failed, it must leave the screen all the same.
    if (!logic_ || logic_->available_) Object().SetActive(false);
    if (logic_) {
        // Repeats what the base OnHide does, for a logic whose OnHide threw before it got there.
        logic_->available_ = logic_->visible_ = false;
        logic_->RenewRefs();
    }
    RenewRefs();
}

void Actor::Recycle() {
    OnRecycle();
    CallLogic("OnRecycle", [&] { logic_->OnRecycle(); });
    // A logic that hid itself has run on since, and what it began then must not reach the next show.
    if (logic_) {
        logic_->SetEnabled(false);
        logic_->RenewRefs();
    }
    RenewRefs();
    id_ = 0;
}

void Actor::Update(float elapseSeconds, float realElapseSeconds) {
    CallLogic("OnUpdate", [&] { logic_->OnUpdate(elapseSeconds, realElapseSeconds); });
}

void Actor::LogException(std::string_view callback, const std::exception& exception) const {
    Log::Error("{0} '[{1}]{2}' {3} with exception '{4}'.", Noun(), id_, assetName_, callback, exception.what());
}

void Actor::OnDestroy() {
    // Still listed means destroyed while shown, so the group and the module must drop their
    // pointers.
    if (groupPlace_ != ActiveList<Actor>::kNotListed) group_->module_.Forget(*this);
}

}  // namespace Orvane
