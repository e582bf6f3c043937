#pragma once

#include "platform/engine/scene_object.h"

namespace Orvane {

class CanvasScaler;

// Keeps a form's root below the notch and left of an unsafe right edge, and shrinks its child "adapt" on a squat
// screen. List it after the object's UIBehavior.
class UISefaAreaAdapt final : public Component {
public:
    bool SafeAreaIsChange() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float /*seconds*/) override { FollowSafeArea(); }

    void FollowSafeArea();
    void SrceenAdapt();
    void ScaleAdapt();

    Ref<CanvasScaler> scaler;
    Rect safeArea;
    Ref<SceneObject> adaptTrans;
    Vector2 templateScale_;
};

}  // namespace Orvane
