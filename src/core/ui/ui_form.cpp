/*
 * Runs a form's fades, sorting depth and closing on top of the module's life cycle. OnInit has to
 * come first, because it finds or adds the canvas and canvas group that the other methods
 * dereference. Fades are routines owned by the form, and starting a fade or a close stops the
 * earlier ones, so two never write the alpha at once.
 */
#include "core/ui/ui_form.h"

#include "core/sound/sound_extension.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_group_helper.h"
#include "platform/base/log.h"
#include "platform/engine/rect_transform.h"
#include "platform/widgets/canvas.h"

namespace Orvane {
namespace {

struct FormFont {
    const Font* main = nullptr;
};

}  // namespace

int UIFormBase::Depth() const { return canvas_->sortingOrder; }

void UIFormBase::Close(bool ignoreFade) {
    StopRoutines(this);
    if (ignoreFade)
        UIExtension::CloseUIForm(GameEntry::UI(), *this);
    else
        StartRoutine(this, CloseCo(FadeTime));
}

void UIFormBase::PlayUISound(int uiSoundId) { SoundExtension::PlaySound(GameEntry::Sound(), uiSoundId); }

void UIFormBase::SetMainFont(const Font* mainFont) {
    // A null font is refused and the previous one stays in use.
    if (!mainFont) return Log::Error("Main font is invalid.");
    Service<FormFont>().main = mainFont;
}

const Font* UIFormBase::MainFont() { return Service<FormFont>().main; }

void UIFormBase::OnInit(const Parcel& userData) {
    UIFormLogic::OnInit(userData);
    Object().EnsureRectangle().Stretch();
    canvas_ = &Object().GetOrAdd<Canvas>();
    canvas_->overrideSorting = true;
    // Captured before the first shift, since OnDepthChanged builds on the template's own order.
    originalDepth_ = canvas_->sortingOrder;
    canvasGroup_ = &Object().GetOrAdd<CanvasGroup>();
}

void UIFormBase::OnOpen(const Parcel& userData) {
    UIFormLogic::OnOpen(userData);
    FadeIn();
}

void UIFormBase::OnResume() {
    UIFormLogic::OnResume();
    FadeIn();
}

void UIFormBase::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    // The difference between the wanted order and the present one. With group depth 2, depth in
    // group 3 and an original order of 5, the target is 505; a repeated call then gives 0.
    const int shift =
        UIGroupHelper::DepthFactor * uiGroupDepth + DepthFactor * depthInUIGroup - Depth() + originalDepth_;
    if (shift == 0) return;
    // Nested canvases move by the same amount, which keeps their order relative to the form's own.
    Object().Walk([shift](SceneObject& object) {
        if (Canvas* canvas = object.Get<Canvas>()) canvas->sortingOrder += shift;
    });
}

void UIFormBase::FadeIn() {
    canvasGroup_->alpha = 0;
    StopRoutines(this);
    StartRoutine(this, UIExtension::FadeToAlpha(canvasGroup_, 1, FadeTime));
}

Routine UIFormBase::CloseCo(float duration) {
    // The module is told to close the form only once the fade has finished.
    co_await UIExtension::FadeToAlpha(canvasGroup_, 0, duration);
    UIExtension::CloseUIForm(GameEntry::UI(), *this);
}

void UIFormEx::OnClose(bool isShutdown, const Parcel& userData) {
    UIFormBase::OnClose(isShutdown, userData);
    ReleaseBelongings();
}

}  // namespace Orvane
