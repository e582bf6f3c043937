#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/row_id.h"
#include "platform/engine/routine.h"
#include "platform/framework/parcel.h"

namespace Orvane {

class CanvasGroup;
class FormModule;
class Slider;
class UIFormBase;

// Forms by their id in the form table: `UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UITipsForm)`.
namespace UIExtension {

// The serial id. Nothing for an id without a row, and for a single-instance form that is open or loading already.
std::optional<int> OpenUIForm(FormModule& ui, RowId<EnumUIForm> uiFormId, const Parcel& userData = {});
void CloseUIForm(FormModule& ui, UIFormBase& uiForm);

// In any group, unless one is named.
bool HasUIForm(FormModule& ui, RowId<EnumUIForm> uiFormId, const std::string& uiGroupName = {});
UIFormBase* GetUIForm(FormModule& ui, RowId<EnumUIForm> uiFormId, const std::string& uiGroupName = {});
// Whether any of them is open.
bool HasUIFormsActive(FormModule& ui, const std::vector<RowId<EnumUIForm>>& uiFormIds);
int UIFormsCount(FormModule& ui);

// The serial id of the form that is shown while resources download. The packaged game downloads none and opens none.
std::optional<int>& DownloadFormId();
inline void OpenDownloadForm(FormModule& /*ui*/, const Parcel& /*userData*/ = {}) {}
void CloseDownloadForm(FormModule& ui);

// At an even pace; without a duration, in the first step.
Routine FadeToAlpha(Ref<CanvasGroup> canvasGroup, float alpha, float duration);
Routine SmoothValue(Ref<Slider> slider, float value, float duration);

}  // namespace UIExtension
}  // namespace Orvane
