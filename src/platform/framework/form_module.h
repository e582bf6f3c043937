#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/framework/form_logic.h"
#include "platform/framework/module.h"
#include "platform/framework/object_pool.h"

namespace Orvane {

class CanvasScaler;
class Template;

// The component on a group's object that puts the group's depth into effect.
class UIGroupHelperBase : public Component {
public:
    virtual void SetDepth(int depth) = 0;
};

// A stack of open forms, of which the latest opened or refocused is in front and covers the rest.
class UIGroup {
public:
    UIGroup(std::string name, int depth, UIGroupHelperBase& helper);

    const std::string& Name() const { return name_; }
    UIGroupHelperBase& Helper() const { return *helper_; }
    int Depth() const { return depth_; }
    void SetDepth(int depth);

    int UIFormCount() const { return static_cast<int>(forms_.size()); }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName); }
    // The foremost of that asset; null when there is none.
    UIFormLogic* GetUIForm(const std::string& assetName) const;

private:
    friend class FormModule;

    void Remove(UIFormLogic& form);
    void Refresh();
    void Settle(Ref<UIFormLogic> form, int depth, bool covered, bool paused);
    void Update(float elapseSeconds, float realElapseSeconds);

    std::string name_;
    int depth_ = 0;
    Ref<UIGroupHelperBase> helper_;
    std::vector<Ref<UIFormLogic>> forms_;  // the foremost first
    std::vector<Ref<UIFormLogic>> updating_;
    bool refreshing_ = false, stale_ = false;
};

// Opens and closes forms. An opening takes an idle instance at once, or else loads the template and makes a copy in a
// later frame. Any callback may open and close any form, its own too. Misuse throws a FrameworkException.
class FormModule final : public FrameworkModule {
public:
    using HelperFactory = std::function<UIGroupHelperBase&(SceneObject& groupObject)>;

    FormModule();

    // The canvas under which the groups' objects hang, and what to put on each. Both must be set before a group is
    // added.
    void SetInstanceRoot(SceneObject& root) { instanceRoot_ = &root; }
    void SetGroupHelper(HelperFactory factory) { makeHelper_ = std::move(factory); }
    // Null, with an error in the log, when the root has none.
    CanvasScaler* GetInstanceRootCanvasScaler() const;
    Vector2 GetUIRootScale() const;
    ObjectPool& InstancePool() { return pool_; }

    // False when it exists.
    bool AddUIGroup(const std::string& name, int depth = 0);
    bool HasUIGroup(const std::string& name) const { return groups_.Contains(name); }
    UIGroup* GetUIGroup(const std::string& name) const;
    std::vector<UIGroup*> GetAllUIGroups() const;

    bool HasUIForm(int serialId) const { return GetUIForm(serialId); }
    bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName); }
    // Null when it is not open, or not a T.
    template <class T = UIFormLogic>
    T* GetUIForm(int serialId) const {
        return dynamic_cast<T*>(open_.ValueOr(serialId).Get());
    }
    UIFormLogic* GetUIForm(const std::string& assetName) const;
    std::vector<UIFormLogic*> GetAllLoadedUIForms() const;
    bool IsLoadingUIForm(int serialId) const { return loading_.Contains(serialId); }
    bool IsLoadingUIForm(const std::string& assetName) const;

    // Returns the serial id of this opening.
    int OpenUIForm(const std::string& assetName, const std::string& groupName, int priority = 0,
                   bool pauseCoveredUIForm = false, const Parcel& userData = {});
    // One that is still loading never opens.
    void CloseUIForm(int serialId, const Parcel& userData = {});
    // Nothing when it is closed already, so a second tap on a close button does no harm.
    void CloseUIForm(UIFormLogic& form, const Parcel& userData = {});
    void CloseAllLoadedUIForms(const Parcel& userData = {});
    void CloseAllLoadingUIForms() { loading_.Clear(); }
    // Brings an open form to the front of its group.
    void RefocusUIForm(UIFormLogic& form, const Parcel& userData = {});

private:
    struct Opening {
        std::string assetName;
        UIGroup* group = nullptr;
        bool pausesCovered = false;
        Parcel userData;
    };

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;
    void FinishLoad(int serialId, const Template& asset);
    void Open(int serialId, const Opening& opening, UIFormLogic& form, bool isNewInstance);
    void Recycle(UIFormLogic& form);

    Ref<SceneObject> instanceRoot_;
    HelperFactory makeHelper_;
    ObjectPool& pool_;
    OrderedMap<std::string, std::unique_ptr<UIGroup>> groups_;
    OrderedMap<int, Ref<UIFormLogic>> open_;
    OrderedMap<int, Opening> loading_;
    std::vector<Ref<UIFormLogic>> recycleQueue_;
    int lastSerialId_ = 0;
    bool isShutdown_ = false;
};

}  // namespace Orvane
