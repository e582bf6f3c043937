#pragma once

#include "core/ui/ui_form.h"

namespace Orvane {

// Explains the army skill. There is only the one, so there is nothing to choose.
class UISwitchArmsSkillForm final : public UIFormEx {
private:
    void OnOpen(const Parcel& userData) override;
};

}  // namespace Orvane
