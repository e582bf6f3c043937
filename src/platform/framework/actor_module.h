#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/engine/active_list.h"
#include "platform/framework/actor.h"
#include "platform/framework/module.h"
#include "platform/framework/object_pool.h"

namespace Orvane {

class ActorModule;
class Resources;
class Template;

// Actors that share a parent object and a pool of instances.
class ActorGroup {
public:
    ActorGroup(ActorModule& module, std::string name, PoolSettings settings, SceneObject& root);
    virtual ~ActorGroup() = default;

    const std::string& Name() const { return name_; }
    SceneObject& Root() const { return *root_; }
    ObjectPool& InstancePool() const { return pool_; }
    int Count() const { return shown_.Size(); }
    // In the order in which they were shown.
    std::vector<Actor*> Actors();

private:
    friend class Actor;
    friend class ActorModule;

    ActorModule& module_;
    std::string name_;
    Ref<SceneObject> root_;
    ObjectPool& pool_;
    ActiveList<Actor> shown_;
};

// Shows and hides actors by id. A show takes an idle instance of its group at once, or else loads the template and
// makes a copy in a later frame. A hidden instance goes back to the pool in the module's next update, so its memory
// stays as it is for whoever is still running. Any callback may show and hide anything, its own actor too.
class ActorModule : public FrameworkModule {
public:
    // A show, from its request to its outcome.
    struct Request {
        int id = 0;
        LogicType logicType;
        const std::string& assetName;
        ActorGroup& group;
        const Parcel& userData;
    };

    // A group needs the pools, and a show the resources. Both setters throw for null.
    void SetObjectPoolManager(ObjectPoolManager* pools);
    void SetResourceManager(Resources* resources);
    // The parent of the groups' objects; by default a new object at the top of the scene.
    void SetInstanceRoot(SceneObject& root) { instanceRoot_ = &root; }

    // The same pointers, as the subclass that they are known to be.
    template <class T, class Base>
    static std::vector<T*> Each(const std::vector<Base*>& all) {
        std::vector<T*> typed;
        for (Base* one : all) typed.push_back(static_cast<T*>(one));
        return typed;
    }

protected:
    // `noun` is "Entity" or "Item".
    ActorModule(ModuleKind kind, std::string_view noun);
    ~ActorModule() override;

    int GroupCount() const { return groups_.Size(); }
    ActorGroup* FindGroup(const std::string& name) const;
    // Null when it has none, or its group is no longer one of this module's.
    ActorGroup* GroupOf(const Actor& actor) const;
    std::vector<ActorGroup*> Groups() const;
    // On `root`, or else on a new object under the instance root.
    bool AddGroup(const std::string& name, PoolSettings settings, SceneObject* root = nullptr);

    int Count() const { return shown_.Size(); }
    Actor* Find(int id) const { return shown_.ValueOr(id); }
    std::vector<Actor*> Actors() const;
    bool IsLoading(int id) const { return loading_.Contains(id); }
    std::vector<int> LoadingIds() const { return loading_.Keys(); }

    void Show(int id, LogicType logicType, const std::string& assetName, const std::string& groupName, int priority,
              const Parcel& userData);
    void Hide(int id, const Parcel& userData);
    void HideAllLoaded(const Parcel& userData);
    void HideAllLoading() { loading_.Clear(); }

    // Throws when the module lacks something that every show needs.
    virtual void CheckReadyToShow() const;
    virtual std::unique_ptr<ActorGroup> MakeGroup(const std::string& name, PoolSettings settings, SceneObject& root);
    // Makes the copy under the group's object, with its Actor component.
    virtual Actor& MakeInstance(const Template& asset, const Request& request) = 0;
    // `instance` is null when the show was called off while it loaded.
    virtual void ReleaseInstance(const Template& asset, SceneObject* instance);
    virtual void OnLoaded(const Request& /*request*/) {}
    virtual void OnShown(const Request& request, Actor& actor, float duration) = 0;
    virtual void OnFailed(const Request& request, const std::string& errorMessage) = 0;
    virtual void OnHiding(Actor& /*actor*/, const Parcel& /*userData*/) {}
    virtual void OnHidden(Actor& /*actor*/, const Parcel& /*userData*/) {}

private:
    friend class Actor;
    friend class ActorGroup;

    struct Load {
        int serialId = 0;
        LogicType logicType;
        std::string assetName;
        ActorGroup* group = nullptr;
        Parcel userData;
        double startTime = 0;
    };

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;
    void StartLoad(const Request& request, int priority);
    void FinishLoad(int id, int serialId, const Template* asset, const std::string& error);
    Actor* MakePooledInstance(const Request& request, const Template& asset);
    void ShowInstance(const Request& request, Actor& actor, float duration);
    void HideInstance(Actor& actor, const Parcel& userData);
    void Forget(Actor& actor);
    void Recycle(Actor& actor);

    std::string_view noun_;
    ObjectPoolManager* pools_ = nullptr;
    Resources* resources_ = nullptr;
    Ref<SceneObject> instanceRoot_;
    OrderedMap<std::string, std::unique_ptr<ActorGroup>> groups_;
    OrderedMap<int, Actor*> shown_;
    OrderedMap<int, Load> loading_;
    std::vector<Ref<Actor>> recycleQueue_;
    int lastLoadSerialId_ = 0;
    bool isShutdown_ = false;
};

}  // namespace Orvane
