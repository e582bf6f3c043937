#pragma once

#include "core/enums.h"
#include "core/ui/ui_form.h"

namespace Orvane {

class GuideHollowOut;
struct ShowGuidePrintFingerEventArgs;

// The tutorial's pointer: a finger over one widget, and a mask that keeps taps from all the others. It stays open for
// the whole run and obeys the two finger events. When its widget is hidden or destroyed it lets go by itself, and
// it stands aside for as long as another form covers the widget.
class UIGuideForm final : public UIFormEx {
public:
    // The widget under the finger, or the covered one that it is waiting for; otherwise null.
    SceneObject* PointedAt() const;

    void Read(Fields& fields) override;

private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnShowFinger(const ShowGuidePrintFingerEventArgs& event);
    Routine ShowSoon();
    void FollowTarget();
    void Hide();
    void SetShown(bool shown);

    GuideHollowOut* maskImage = nullptr;
    SceneObject* printFingerSkeleton = nullptr;
    SceneObject* adNotReady = nullptr;
    Ref<SceneObject> Target;
    GuideStep guideStep{};
    RectTransform* holeFrame_ = nullptr;
    Lifetime waitingShows_;
    bool isPointing_ = false;  // also while it stands aside
};

}  // namespace Orvane
