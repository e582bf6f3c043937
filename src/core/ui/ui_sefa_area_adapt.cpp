/*
 * Refits a form's root whenever the size of the screen's safe area differs from the one last
 * applied. Start fetches the canvas scaler and tries the first fit, and later frames compare
 * again. A fit places the root, then scales the child found at creation.
 */
#include "core/ui/ui_sefa_area_adapt.h"

#include "core/ui/screen_fit.h"
#include "core/ui/ui_behavior.h"
#include "platform/base/log.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "platform/framework/form_module.h"
#include "platform/widgets/canvas.h"

namespace Orvane {

ORVANE_COMPONENT(UISefaAreaAdapt);

bool UISefaAreaAdapt::SafeAreaIsChange() const { return Screen::SafeArea().Size() != safeArea.Size(); }

void UISefaAreaAdapt::OnCreate() {
    if (const auto* behavior = Object().Get<UIBehavior>()) adaptTrans = behavior->FindTransForm("adapt");
    // Taken before the first shrink, so that ScaleAdapt can put it back.
    if (adaptTrans) templateScale_ = adaptTrans->LocalScale();
}

void UISefaAreaAdapt::OnStart() {
    scaler = Service<FormModule>().GetInstanceRootCanvasScaler();
    FollowSafeArea();
}

void UISefaAreaAdapt::FollowSafeArea() {
    if (!SafeAreaIsChange()) return;
    SrceenAdapt();
    ScaleAdapt();
}

void UISefaAreaAdapt::SrceenAdapt() {
    if (!scaler) return Log::Error("MyError: scaler 未找到, {0}", Object().Name());
    safeArea = Screen::SafeArea();
    const Vector2 canvas{std::trunc(scaler->CanvasSize().x), std::trunc(scaler->CanvasSize().y)};
    RectTransform& rectangle = Object().EnsureRectangle();
    rectangle.Stretch();
    // With a canvas of 540 by 1200, a safe area reaching (1080, 2300) and 0.5 units a pixel, the
    // offset is (0, -50), which lowers the top by 50.
    rectangle.SetOffsets({}, safeArea.Max() * scaler->UnitsPerPixel() - canvas);
}

void UISefaAreaAdapt::ScaleAdapt() {
    if (!adaptTrans) return;
    // A window that has grown tall again gets its full size back.
    if (!ScreenFit::IsNeeded()) return adaptTrans->SetLocalScale(templateScale_);
    adaptTrans->SetLocalScale(ScreenFit::Factor());
    ScreenFit::LogFactor(ScreenFit::Factor());
}

}  // namespace Orvane
