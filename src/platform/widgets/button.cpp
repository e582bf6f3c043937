/*
 * Passes a click on as onClick, if the control is interactable.
 */
#include "platform/widgets/button.h"

namespace Orvane {

ORVANE_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Emit();
}

}  // namespace Orvane
