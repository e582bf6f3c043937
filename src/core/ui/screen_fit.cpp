/*
 * Fits a form's listed widgets to screens squatter than the design. OnCreate records the
 * template's scales and widths, and each fit computes from those records, so repeated fits do not
 * compound. Enabling, starting and a size change seen in OnFrame all end in Fit, which emits the
 * factor last, once the widgets are set.
 */
#include "core/ui/screen_fit.h"

#include "platform/base/log.h"
#include "platform/engine/fields.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"

namespace Orvane {

ORVANE_COMPONENT(ScreenFit);

namespace {

constexpr Vector2 kDesignSize{750, 1560};

}  // namespace

bool ScreenFit::IsNeeded() {
    const Rect safe = Screen::SafeArea();
    // Compares height / width with 1560 / 750 without dividing. A safe area of 1080 x 1920 needs
    // fitting, as 1,440,000 is below 1,684,800, and its factor is about 0.855.
    return safe.height > 0 && safe.height * kDesignSize.x < safe.width * kDesignSize.y;
}

float ScreenFit::Factor(Basis basis) {
    const Vector2 size = basis == Basis::Screen ? Screen::Size() : Screen::SafeArea().Size();
    return IsNeeded() ? size.y * kDesignSize.x / kDesignSize.y / size.x : 1;
}

void ScreenFit::LogFactor(float factor) { Log::Info("缩放比例为: size:{0}", factor); }

void ScreenFit::Read(Fields& fields) {
    fields.Read("basis", basis_, {"safe-area", "screen"});
    fields.Read("scaled", scaled_);
    fields.Read("widened", widened_);
}

void ScreenFit::OnCreate() {
    // Fit pairs these records with the lists by index, so their order must stay the same.
    for (const Ref<SceneObject>& object : scaled_) templateScales_.push_back(object->LocalScale());
    for (const Ref<SceneObject>& object : widened_) templateWidths_.push_back(object->EnsureRectangle().SizeDelta().x);
}

void ScreenFit::OnFrame(float) {
    if (Screen::Size() != fittedScreen_ || Screen::SafeArea().Size() != fittedSafeArea_) Apply();
}

void ScreenFit::Apply() {
    const float factor = Fit();
    if (IsNeeded()) LogFactor(factor);
}

float ScreenFit::Fit() {
    // Recorded on each fit, or OnFrame would see a difference and fit again every frame.
    fittedScreen_ = Screen::Size();
    fittedSafeArea_ = Screen::SafeArea().Size();
    const float factor = Factor(basis_);
    for (std::size_t i = 0; i < scaled_.size(); ++i)
        if (scaled_[i]) scaled_[i]->SetLocalScale(templateScales_[i] * factor);
    for (std::size_t i = 0; i < widened_.size(); ++i) {
        if (!widened_[i]) continue;
        RectTransform& rectangle = widened_[i]->EnsureRectangle();
        // The template width goes back first, because Size is read next and would otherwise
        // include the previous widening. At a factor of 0.8, a width of 400 becomes 500.
        rectangle.SetSizeDelta({templateWidths_[i], rectangle.SizeDelta().y});
        rectangle.SetSize({rectangle.Size().x / factor, rectangle.Size().y});
    }
    onFit.Emit(factor);
    return factor;
}

}  // namespace Orvane
