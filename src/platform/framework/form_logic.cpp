/*
 * Ties a form's visibility to its being open, and calls InternalSetVisible only when the wanted
 * state changes.
 */
#include "platform/framework/form_logic.h"

#include "platform/base/log.h"

namespace Orvane {

void UIFormLogic::SetVisible(bool visible) {
    if (!available_) return Log::Warning("UI form '{0}' is not available.", Object().Name());
    if (std::exchange(visible_, visible) != visible) InternalSetVisible(visible);
}

void UIFormLogic::OnOpen(const Parcel& /*userData*/) {
    available_ = true;
    SetVisible(true);
}

// Hides first, because SetVisible only warns once available_ is false.
void UIFormLogic::OnClose(bool /*isShutdown*/, const Parcel& /*userData*/) {
    SetVisible(false);
    available_ = false;
}

}  // namespace Orvane
