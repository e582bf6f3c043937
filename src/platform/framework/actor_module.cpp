/*
 * Shows actors by id, on idle pooled instances or on copies of a template loaded on demand, and
 * takes them back after a hide. Show checks the request, then goes straight to ShowInstance or
 * first through StartLoad, FinishLoad and MakePooledInstance. An id sits in loading_ while its
 * template loads, and in shown_ from ShowInstance until Forget. HideInstance only queues the
 * actor, and the next Update recycles it and hands it to its group's pool. The actor's status
 * decides what a hide does when it arrives in the middle of a show or of another hide.
 */
#include "platform/framework/actor_module.h"

#include <cctype>

#include "platform/engine/engine.h"
#include "platform/engine/template.h"
#include "platform/framework/framework_exception.h"
#include "platform/framework/resources.h"

namespace Orvane {

ActorGroup::ActorGroup(ActorModule& module, std::string name, PoolSettings settings, SceneObject& root)
    : module_(module),
      name_(std::move(name)),
      root_(&root),
      pool_(module.pools_->CreateObjectPool(Format("{0} Instance Pool ({1})", module.noun_, name_), settings)) {}

std::vector<Actor*> ActorGroup::Actors() {
    std::vector<Actor*> actors;
    shown_.ForEach([&](Actor& actor) { actors.push_back(&actor); });
    return actors;
}

ActorModule::ActorModule(ModuleKind kind, std::string_view noun) : FrameworkModule(kind), noun_(noun) {}

ActorModule::~ActorModule() = default;

void ActorModule::SetObjectPoolManager(ObjectPoolManager* pools) {
    if (!pools) throw FrameworkException("Object pool manager is invalid.");
    pools_ = pools;
}

void ActorModule::SetResourceManager(Resources* resources) {
    if (!resources) throw FrameworkException("Resource manager is invalid.");
    resources_ = resources;
}

void ActorModule::CheckReadyToShow() const {
    if (!resources_) throw FrameworkException("You must set resource manager first.");
}

ActorGroup* ActorModule::FindGroup(const std::string& name) const {
    if (name.empty()) throw FrameworkException("{0} group name is invalid.", noun_);
    const auto* group = groups_.Find(name);
    return group ? group->get() : nullptr;
}

ActorGroup* ActorModule::GroupOf(const Actor& actor) const {
    // Compared, not followed: the group may be gone.
    for (const auto& [name, group] : groups_)
        if (group.get() == actor.group_) return group.get();
    return nullptr;
}

std::vector<ActorGroup*> ActorModule::Groups() const {
    std::vector<ActorGroup*> groups;
    for (const auto& [name, group] : groups_) groups.push_back(group.get());
    return groups;
}

bool ActorModule::AddGroup(const std::string& name, PoolSettings settings, SceneObject* root) {
    if (FindGroup(name)) return false;
    if (!pools_) throw FrameworkException("You must set object pool manager first.");
    if (!root) {
        // Made when first needed, and made again if the earlier root was destroyed, since its Ref
        // then reads as null.
        if (!instanceRoot_) instanceRoot_ = &SceneObject::Create(Format("{0} Instances", noun_));
        root = &SceneObject::Create(Format("{0} Group - {1}", noun_, name), instanceRoot_.Get());
    }
    groups_.Set(name, MakeGroup(name, settings, *root));
    return true;
}

std::unique_ptr<ActorGroup> ActorModule::MakeGroup(const std::string& name, PoolSettings settings, SceneObject& root) {
    return std::make_unique<ActorGroup>(*this, name, settings, root);
}

std::vector<Actor*> ActorModule::Actors() const {
    std::vector<Actor*> actors;
    for (const auto& [id, actor] : shown_) actors.push_back(actor);
    return actors;
}

void ActorModule::Show(int id, LogicType logicType, const std::string& assetName, const std::string& groupName,
                       int priority, const Parcel& userData) {
    CheckReadyToShow();
    if (assetName.empty()) throw FrameworkException("{0} asset name is invalid.", noun_);
    ActorGroup* group = FindGroup(groupName);
    if (Find(id)) throw FrameworkException("{0} id '{1}' is already exist.", noun_, id);
    if (IsLoading(id)) throw FrameworkException("{0} '{1}' is already being loaded.", noun_, id);
    if (!group) throw FrameworkException("{0} group '{1}' is not exist.", noun_, groupName);

    const Request request{id, logicType, assetName, *group, userData};
    // The checks above come first so that a refused show leaves no instance spawned. The duration
    // is 0 because nothing was loaded.
    if (SceneObject* idle = group->pool_.Spawn(assetName))
        ShowInstance(request, *idle->Get<Actor>(), 0);
    else
        StartLoad(request, priority);
}

void ActorModule::StartLoad(const Request& request, int priority) {
    // The serial tells two loads of one id apart. If id 7 loads as serial 1, is hidden, and loads
    // again as serial 2, the late callback of serial 1 finds 2 in loading_ and gives its asset
    // back.
    const int id = request.id, serialId = ++lastLoadSerialId_;
    // Entered before LoadAsset is called, so that FinishLoad finds it however soon it runs. The
    // name and user data are copied, as the request only refers to the caller's.
    loading_.Set(id,
                 {serialId, request.logicType, request.assetName, &request.group, request.userData, Time::Elapsed()});
    resources_->LoadAsset<Template>(
        Life(), request.assetName, priority,
        [this, id, serialId](const Template& asset) { FinishLoad(id, serialId, &asset, {}); },
        [this, id, serialId](const std::string& error) { FinishLoad(id, serialId, nullptr, error); });
}

void ActorModule::FinishLoad(int id, int serialId, const Template* asset, const std::string& error) {
    // The id may have been hidden meanwhile, and even be loading again.
    Load* pending = loading_.Find(id);
    if (!pending || pending->serialId != serialId) {
        if (asset) ReleaseInstance(*asset, nullptr);
        return;
    }
    // Taken out of the map before any callback runs: the id is then free to be shown again, and
    // the references in the request below point at this local copy, not at a map entry.
    const Load load = std::move(*pending);
    loading_.Remove(id);
    const Request request{id, load.logicType, load.assetName, *load.group, load.userData};
    if (!asset) {
        return OnFailed(request,
                        Format("Load {0} failure, asset name '{1}', status '{2}', error message '{3}'.", noun_,
                               load.assetName, Assets::Exists(load.assetName) ? "AssetError" : "NotExist", error));
    }
    OnLoaded(request);
    if (Actor* actor = MakePooledInstance(request, *asset))
        ShowInstance(request, *actor, static_cast<float>(Time::Elapsed() - load.startTime));
}

// Returns null after a failure, which has by then been reported through OnFailed.
Actor* ActorModule::MakePooledInstance(const Request& request, const Template& asset) {
    try {
        Actor& actor = MakeInstance(asset, request);
        actor.group_ = &request.group;
        actor.assetName_ = request.assetName;
        // The pool's release callback keeps a Ref, so an object destroyed earlier reads as null
        // there and only the asset is unloaded. The asset is captured by reference and must stay
        // loaded until that callback runs.
        const Ref<SceneObject> instance = &actor.Object();
        request.group.pool_.Register(request.assetName, *instance,
                                     [this, &asset, instance] { ReleaseInstance(asset, instance.Get()); });
        return &actor;
    } catch (const std::exception& exception) {
        Resources::ReportBroken(request.assetName, exception.what());
        ReleaseInstance(asset, nullptr);
        OnFailed(request, exception.what());
        return nullptr;
    }
}

void ActorModule::ReleaseInstance(const Template& asset, SceneObject* instance) {
    resources_->UnloadAsset(&asset);
    if (instance) instance->DestroyNow();
}

void ActorModule::ShowInstance(const Request& request, Actor& actor, float duration) {
    actor.id_ = request.id;
    // Entered before Init, so that the logic's callbacks can already find this id, or ask to hide
    // it.
    shown_.Set(request.id, &actor);
    actor.status_ = ActorStatus::WillInit;
    const Ref<Actor> alive = &actor;
    actor.Init(request.logicType, request.userData);
    // Destroyed by its own OnInit, before it joined its group.
    if (!alive) return (void)shown_.Remove(request.id);
    actor.status_ = ActorStatus::Inited;
    // Joining only after Init keeps the actor out of its group's updates until then. From here on,
    // OnDestroy sees that it is listed and calls Forget itself.
    request.group.shown_.Add(&actor, actor.groupPlace_);
    actor.status_ = ActorStatus::WillShow;
    actor.Show(request.userData);
    actor.status_ = ActorStatus::Showed;
    // Cleared here so that the request does not carry over to the next use of this pooled actor.
    // If OnShown hides the actor itself, the HideInstance below finds it no longer Showed and does
    // nothing.
    const bool hideNow = std::exchange(actor.hideOnceShown_, false);
    OnShown(request, actor, duration);
    if (hideNow) HideInstance(actor, {});
}

void ActorModule::Hide(int id, const Parcel& userData) {
    // Dropping the entry is enough to call off a load. The load itself runs on, and FinishLoad
    // releases the asset when it arrives.
    if (loading_.Remove(id)) return;
    if (Actor* actor = Find(id)) return HideInstance(*actor, userData);
    std::string noun(noun_);
    noun[0] = static_cast<char>(std::tolower(noun[0]));
    throw FrameworkException("Can not find {0} '{1}'.", noun, id);
}

void ActorModule::HideAllLoaded(const Parcel& userData) {
    // The walk also meets whatever a hide shows.
    for (const auto& [id, actor] : shown_) HideInstance(*actor, userData);
}

void ActorModule::HideInstance(Actor& actor, const Parcel& userData) {
    // A show runs to its end first: what the rest of it sets up would never be taken down.
    if (actor.status_ < ActorStatus::Showed) actor.hideOnceShown_ = true;
    // A second hide from within OnHiding or the logic's OnHide finds WillHide and stops here. The
    // test above relies on the order of ActorStatus, where the stages of a show come before
    // Showed.
    if (actor.status_ != ActorStatus::Showed) return;
    actor.status_ = ActorStatus::WillHide;
    OnHiding(actor, userData);
    actor.Hide(isShutdown_, userData);
    actor.status_ = ActorStatus::Hidden;
    // Needs id_, which Recycle will clear. The id is free from here on, so OnHidden may show it
    // again, on another instance.
    Forget(actor);
    // Queued after actor.Hide, which renews the actor's Refs and would end one taken earlier.
    recycleQueue_.push_back(&actor);
    OnHidden(actor, userData);
}

void ActorModule::Forget(Actor& actor) {
    actor.group_->shown_.Remove(actor.groupPlace_);
    shown_.Remove(actor.id_);
}

void ActorModule::Update(float elapseSeconds, float realElapseSeconds) {
    // A logic's OnRecycle may hide more, which lengthens the queue.
    for (std::size_t next = 0; next < recycleQueue_.size(); ++next)
        if (Actor* actor = recycleQueue_[next].Get()) Recycle(*actor);
    // Emptied before the actors update, because a hide during their updates queues afresh and must
    // last until the next call.
    recycleQueue_.clear();
    for (const auto& [name, group] : groups_)
        group->shown_.ForEach([=](Actor& actor) { actor.Update(elapseSeconds, realElapseSeconds); });
}

void ActorModule::Recycle(Actor& actor) {
    actor.status_ = ActorStatus::WillRecycle;
    actor.Recycle();
    actor.status_ = ActorStatus::Recycled;
    // Comes last, since a Show may take the object as soon as it is idle, and the logic's
    // OnRecycle may itself call Show.
    actor.group_->pool_.Unspawn(actor.Object());
}

void ActorModule::Shutdown() {
    // Set first, so that each logic's OnHide is told of the shutdown.
    isShutdown_ = true;
    HideAllLoaded({});
    // Follows the hiding of loaded actors, so that a load begun by one of their callbacks is
    // called off too.
    HideAllLoading();
    recycleQueue_.clear();
    groups_.Clear();
}

}  // namespace Orvane
