/*
 * Connects the overlay's slider and passes progress on to it; Read must come before SetProgress,
 * which uses the pointer without a test.
 */
#include "app/launch/ui_update_resource_form.h"

#include "platform/engine/fields.h"
#include "platform/widgets/slider.h"

namespace Orvane {

ORVANE_COMPONENT(UIUpdateResourceForm);

void UIUpdateResourceForm::Read(Fields& fields) { fields.Require("progressSlider", m_ProgressSlider); }

void UIUpdateResourceForm::SetProgress(float progress) { m_ProgressSlider->SetValue(progress); }

}  // namespace Orvane
