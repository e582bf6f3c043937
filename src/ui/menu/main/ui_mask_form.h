#pragma once

#include "core/ui/ui_form.h"

namespace Orvane {

struct BattleStateChangedEventArgs;

// Two bars over what lies above and below the screen's safe area. A battle has the whole screen, so they go for it.
class UIMaskForm final : public UIFormEx {
public:
    void MaskAdapt();

private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnBattleStateChanged(const BattleStateChangedEventArgs& event);

    RectTransform *topMask = nullptr, *bottomMask = nullptr;
};

}  // namespace Orvane
