/*
 * Opens, closes and recycles forms under serial ids that rise by one with each opening. OpenUIForm
 * takes an idle instance from the pool, or loads the template and goes on in FinishLoad; both ways
 * end in Open. A serial id waits in loading_ and then moves to open_, and taking it out of
 * loading_ is what cancels a load. CloseUIForm takes the form off the screen at once but only
 * queues it, and the next Update returns it to the pool.
 */
#include "platform/framework/form_module.h"

#include "platform/base/guard.h"
#include "platform/base/log.h"
#include "platform/engine/template.h"
#include "platform/framework/framework_exception.h"
#include "platform/framework/resources.h"
#include "platform/widgets/canvas.h"

namespace Orvane {

FormModule::FormModule()
    : FrameworkModule(ModuleKind::Forms), pool_(Service<ObjectPoolManager>().CreateObjectPool("UI Instance Pool")) {}

CanvasScaler* FormModule::GetInstanceRootCanvasScaler() const {
    CanvasScaler* scaler = instanceRoot_ ? instanceRoot_->Get<CanvasScaler>() : nullptr;
    if (!scaler) Log::Error("m_InstanceCanvas is null");
    return scaler;
}

Vector2 FormModule::GetUIRootScale() const { return instanceRoot_ ? instanceRoot_->LocalScale() : Vector2{1, 1}; }

// A missing name, root or helper throws, while a name already in use is no error and gives false.
bool FormModule::AddUIGroup(const std::string& name, int depth) {
    if (name.empty()) throw FrameworkException("UI group name is invalid.");
    if (!instanceRoot_ || !makeHelper_) throw FrameworkException("You must set the UI root and group helper first.");
    if (HasUIGroup(name)) return false;
    SceneObject& object = SceneObject::Create(Format("UI Group - {0}", name), instanceRoot_.Get());
    groups_.Set(name, std::make_unique<UIGroup>(name, depth, makeHelper_(object)));
    return true;
}

UIGroup* FormModule::GetUIGroup(const std::string& name) const {
    const auto* group = groups_.Find(name);
    return group ? group->get() : nullptr;
}

std::vector<UIGroup*> FormModule::GetAllUIGroups() const {
    std::vector<UIGroup*> groups;
    for (const auto& [name, group] : groups_) groups.push_back(group.get());
    return groups;
}

UIFormLogic* FormModule::GetUIForm(const std::string& assetName) const {
    for (const auto& [name, group] : groups_)
        if (UIFormLogic* form = group->GetUIForm(assetName)) return form;
    return nullptr;
}

std::vector<UIFormLogic*> FormModule::GetAllLoadedUIForms() const {
    std::vector<UIFormLogic*> forms;
    for (const auto& [serialId, form] : open_)
        if (form) forms.push_back(form.Get());
    return forms;
}

bool FormModule::IsLoadingUIForm(const std::string& assetName) const {
    for (const auto& [serialId, opening] : loading_)
        if (opening.assetName == assetName) return true;
    return false;
}

int FormModule::OpenUIForm(const std::string& assetName, const std::string& groupName, int priority,
                           bool pauseCoveredUIForm, const Parcel& userData) {
    if (assetName.empty()) throw FrameworkException("UI form asset name is invalid.");
    const Opening opening{assetName, GetUIGroup(groupName), pauseCoveredUIForm, userData};
    if (!opening.group) throw FrameworkException("UI group '{0}' is not exist.", groupName);

    const int serialId = ++lastSerialId_;
    if (SceneObject* idle = pool_.Spawn(assetName)) {
        // The pool goes by asset name alone, so the instance may last have stood in another group.
        idle->SetParent(&opening.group->Helper().Object());
        Open(serialId, opening, *idle->Get<UIFormLogic>(), false);
        return serialId;
    }
    // Entered before the load is asked for, so that FinishLoad finds the id however soon it is
    // called.
    loading_.Set(serialId, opening);
    Service<Resources>().LoadAsset<Template>(
        Life(), assetName, priority, [this, serialId](const Template& asset) { FinishLoad(serialId, asset); },
        [this, serialId, assetName](const std::string& error) {
            loading_.Remove(serialId);
            Log::Error("Open UI form failure, asset name '{0}', error message '{1}'.", assetName, error);
        });
    return serialId;
}

void FormModule::FinishLoad(int serialId, const Template& asset) {
    // The id is gone when the form was closed during its load. The template is then handed back
    // without an instance being made.
    if (!IsLoadingUIForm(serialId)) return Service<Resources>().UnloadAsset(&asset);
    // A copy, since the next line removes the stored one and Open still needs it.
    const Opening opening = loading_.At(serialId);
    loading_.Remove(serialId);

    Ref<SceneObject> instance;
    try {
        instance = &asset.Instantiate(&opening.group->Helper().Object());
        if (!instance->Get<UIFormLogic>()) throw ContentError("its root has no form component");
    } catch (const ContentError& error) {
        // The Ref is empty when Instantiate itself threw, and then there is nothing to destroy.
        if (instance) instance->DestroyNow();
        Resources::ReportBroken(opening.assetName, error.what());
        throw;
    }
    // The template stays loaded for as long as the pool keeps the instance, and both are let go
    // together. The instance is held by a Ref because it may have been destroyed before that.
    pool_.Register(opening.assetName, *instance, [&asset, instance] {
        Service<Resources>().UnloadAsset(&asset);
        if (instance) instance->DestroyNow();
    });
    Open(serialId, opening, *instance->Get<UIFormLogic>(), true);
}

// The fields, open_ and the group's list are filled in before any code of the form runs, so OnInit
// and OnOpen can already ask for its id and group. The beginning of forms_ is the front of the
// group.
void FormModule::Open(int serialId, const Opening& opening, UIFormLogic& form, bool isNewInstance) {
    form.serialId_ = serialId;
    form.assetName_ = opening.assetName;
    form.group_ = opening.group;
    form.userData_ = opening.userData;
    form.pausesCovered_ = opening.pausesCovered;
    form.paused_ = form.covered_ = false;
    open_.Set(serialId, &form);
    opening.group->forms_.insert(opening.group->forms_.begin(), &form);

    form.opening_ = true;
    if (isNewInstance) Guarded(form.Object().Name(), [&] { form.OnInit(opening.userData); });
    Guarded(form.Object().Name(), [&] { form.OnOpen(opening.userData); });
    form.opening_ = false;
    // A form that asked to close during OnInit or OnOpen is closed here, now that opening_ is
    // false. CloseUIForm sees to the group's refresh on that path.
    if (std::exchange(form.closeOnceOpen_, false))
        CloseUIForm(form);
    else
        opening.group->Refresh();
}

void FormModule::CloseUIForm(int serialId, const Parcel& userData) {
    // Closing a form that is still loading only forgets its id; FinishLoad does the rest when the
    // template arrives.
    if (loading_.Remove(serialId)) return;
    UIFormLogic* form = GetUIForm(serialId);
    if (!form) throw FrameworkException("Can not find UI form '{0}'.", serialId);
    CloseUIForm(*form, userData);
}

void FormModule::CloseUIForm(UIFormLogic& form, const Parcel& userData) {
    // An opening runs to its end first: what the rest of it sets up would never be taken down.
    form.closeOnceOpen_ = form.opening_;
    // Removal from open_ doubles as the test for a repeated close. A second call, even one from
    // within OnClose, finds the id gone and does nothing.
    if (form.opening_ || !open_.Remove(form.serialId_)) return;
    form.group_->Remove(form);
    Guarded(form.Object().Name(), [&] { form.OnClose(isShutdown_, userData); });
    // One whose close failed must leave the screen all the same.
    form.available_ = form.visible_ = false;
    form.Object().SetActive(false);
    form.RenewRefs();
    // Queued after RenewRefs, since a Ref made before it would be empty by the next Update.
    // Returning the form to the pool here would let OpenUIForm hand it out while its own code may
    // still be running.
    recycleQueue_.push_back(&form);
    if (!isShutdown_) form.group_->Refresh();
}

void FormModule::CloseAllLoadedUIForms(const Parcel& userData) {
    for (int serialId : open_.Keys())
        if (UIFormLogic* form = GetUIForm(serialId)) CloseUIForm(*form, userData);
}

// Moves the form to the front of its group: with A, B, C from the front, refocusing C gives C, A,
// B. The form may be closed in the course of the refresh, and then OnRefocus is left out.
void FormModule::RefocusUIForm(UIFormLogic& form, const Parcel& userData) {
    if (!HasUIForm(form.serialId_)) throw FrameworkException("Can not find UI form '{0}'.", form.serialId_);
    const Ref<UIFormLogic> stillOpen = &form;
    UIGroup& group = form.Group();
    group.Remove(form);
    group.forms_.insert(group.forms_.begin(), stillOpen);
    group.Refresh();
    if (stillOpen) Guarded(form.Object().Name(), [&] { form.OnRefocus(userData); });
}

void FormModule::Update(float elapseSeconds, float realElapseSeconds) {
    // The queue is swapped out first, so a form closed during an OnRecycle waits for the next
    // Update instead of changing the list under the loop.
    for (const Ref<UIFormLogic>& form : std::exchange(recycleQueue_, {}))
        if (form) Recycle(*form);
    for (const auto& [name, group] : groups_) group->Update(elapseSeconds, realElapseSeconds);
}

void FormModule::Recycle(UIFormLogic& form) {
    Guarded(form.Object().Name(), [&] { form.OnRecycle(); });
    // Cleared only after OnRecycle, which can still read the id of the opening that has ended.
    form.serialId_ = 0;
    form.userData_ = {};
    // A form that closed itself has run on since, and what it began then must not reach the next opening.
    form.RenewRefs();
    // Comes last, since from here on the pool may hand the instance to a new opening.
    pool_.Unspawn(form.Object());
}

void FormModule::Shutdown() {
    // Set before the forms are closed: it is what OnClose receives, and it keeps CloseUIForm from
    // refreshing the groups.
    isShutdown_ = true;
    CloseAllLoadedUIForms();
    CloseAllLoadingUIForms();
    recycleQueue_.clear();
}

}  // namespace Orvane
