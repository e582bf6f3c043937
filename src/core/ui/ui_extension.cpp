/*
 * Opens, finds, counts and closes forms by turning a form id into the asset path and group name
 * that the form module works with. It also holds the download form's serial id in a shared
 * service, and runs the routines that move a canvas group's alpha or a slider's value frame by
 * frame.
 */
#include "core/ui/ui_extension.h"

#include <algorithm>

#include "core/modules/data/data_component.h"
#include "core/tables/resource_data.h"
#include "core/ui/ui_form.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/framework/form_module.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/slider.h"

namespace Orvane::UIExtension {
namespace {

constexpr int kFormAssetPriority = 50;

struct DownloadForm {
    std::optional<int> serialId;
};

// Overloads that let Glide read and write either kind of widget.
float ValueOf(const CanvasGroup& group) { return group.alpha; }
float ValueOf(const Slider& slider) { return slider.Value(); }
void SetValueOf(CanvasGroup& group, float alpha) { group.alpha = alpha; }
void SetValueOf(Slider& slider, float value) { slider.SetValue(value); }

// The Ref is taken by value because the routine outlives the call that started it. It is tested
// again after each wait, since the widget may be gone by the next frame.
template <class Widget>
Routine Glide(Ref<Widget> widget, float target, float duration) {
    const float original = widget ? ValueOf(*widget) : target;
    for (float time = 0; widget && time < duration;) {
        // Time advances before the write, so the first step already moves: from 0 to 1 over 1
        // second at 0.25 a frame, it writes 0.25, 0.5, 0.75 and 1.
        time += Time::Delta();
        SetValueOf(*widget, Lerp(original, target, Clamp01(time / duration)));
        co_await NextFrame{};
    }
    // With a duration of 0 the loop is skipped, and this write alone sets the target.
    if (widget) SetValueOf(*widget, target);
}

}  // namespace

std::optional<int> OpenUIForm(FormModule& ui, RowId<EnumUIForm> uiFormId, const Parcel& userData) {
    const UIData* row = GetData<DataUI>().GetUIData(uiFormId.value);
    if (!row) {
        Log::Warning("Can not load UI form '{0}' from data table.", uiFormId.value);
        return {};
    }
    // Testing for loading as well stops a second request from opening a duplicate before the first
    // form has arrived.
    if (!row->AllowMultiInstance && (ui.IsLoadingUIForm(row->AssetPath) || ui.HasUIForm(row->AssetPath))) return {};
    return ui.OpenUIForm(row->AssetPath, row->uiGroupData->Name, kFormAssetPriority, row->PauseCoveredUIForm, userData);
}

void CloseUIForm(FormModule& ui, UIFormBase& uiForm) { ui.CloseUIForm(uiForm); }

bool HasUIForm(FormModule& ui, RowId<EnumUIForm> uiFormId, const std::string& uiGroupName) {
    return GetUIForm(ui, uiFormId, uiGroupName);
}

UIFormBase* GetUIForm(FormModule& ui, RowId<EnumUIForm> uiFormId, const std::string& uiGroupName) {
    const UIData* row = GetData<DataUI>().GetUIData(uiFormId.value);
    if (!row) return nullptr;
    // A form that does not derive from UIFormBase comes back as null, so HasUIForm reports it as
    // absent.
    if (uiGroupName.empty()) return dynamic_cast<UIFormBase*>(ui.GetUIForm(row->AssetPath));
    const UIGroup* group = ui.GetUIGroup(uiGroupName);
    return group ? dynamic_cast<UIFormBase*>(group->GetUIForm(row->AssetPath)) : nullptr;
}

bool HasUIFormsActive(FormModule& ui, const std::vector<RowId<EnumUIForm>>& uiFormIds) {
    // No group is named, so a form counts wherever it is; an empty list gives false.
    return std::any_of(uiFormIds.begin(), uiFormIds.end(), [&](RowId<EnumUIForm> id) { return HasUIForm(ui, id); });
}

int UIFormsCount(FormModule& ui) {
    int count = 0;
    for (const UIGroup* group : ui.GetAllUIGroups()) count += group->UIFormCount();
    return count;
}

std::optional<int>& DownloadFormId() { return Service<DownloadForm>().serialId; }

void CloseDownloadForm(FormModule& ui) {
    // The id is cleared before closing, so a repeated call does nothing. The form may have been
    // closed by other means, hence the check on the module.
    const std::optional<int> serialId = std::exchange(DownloadFormId(), std::nullopt);
    if (serialId && ui.HasUIForm(*serialId)) ui.CloseUIForm(*serialId);
}

Routine FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration) {
    return Glide(canvasGroup, alpha, duration);
}

Routine SmoothValue(Ref<Slider> slider, float value, float duration) { return Glide(slider, value, duration); }

}  // namespace Orvane::UIExtension
