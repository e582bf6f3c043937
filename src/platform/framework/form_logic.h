#pragma once

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/framework/parcel.h"

namespace Orvane {

class UIGroup;

// The component at the root of a form's template. An instance is initialised once, then opened and closed any number
// of times. Its Refs are renewed after each close, so whatever has `this` as owner ends there: what OnInit sets up to
// last, such as a button's handler, takes Object() as its owner. Overrides call the base first.
class UIFormLogic : public Component {
public:
    // Of the current opening; 0 once it is back in the pool.
    int SerialId() const { return serialId_; }
    const std::string& AssetName() const { return assetName_; }
    UIGroup& Group() const { return *group_; }
    // From 1, for the form at the back of its group.
    int DepthInUIGroup() const { return depthInGroup_; }
    // Between open and close.
    bool Available() const { return available_; }
    bool Visible() const { return available_ && visible_; }
    // Only warns while it is not available.
    void SetVisible(bool visible);

protected:
    virtual void OnInit(const Parcel& /*userData*/) {}
    virtual void OnRecycle() {}
    virtual void OnOpen(const Parcel& userData);
    virtual void OnClose(bool isShutdown, const Parcel& userData);
    // While a form in front of it pauses those it covers, it is invisible and gets no updates.
    virtual void OnPause() { SetVisible(false); }
    virtual void OnResume() { SetVisible(true); }
    // Another form of its group is in front of it, or none is any more.
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const Parcel& /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
    virtual void InternalSetVisible(bool visible) { Object().SetActive(visible); }

private:
    friend class FormModule;
    friend class UIGroup;

    std::string assetName_;
    UIGroup* group_ = nullptr;
    Parcel userData_;  // held for as long as the form is open
    int serialId_ = 0, depthInGroup_ = 0;
    bool available_ = false, visible_ = false;
    bool pausesCovered_ = false, paused_ = false, covered_ = false;
    bool opening_ = false, closeOnceOpen_ = false;
};

}  // namespace Orvane
