#pragma once

#include "core/ui/ui_form.h"

namespace Orvane {

class Button;

// Asks whether to leave the battle, which goes on behind it. Leaving settles the match as the timer's end does.
class UIBattleExitForm final : public UIFormEx {
private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void Leave();

    Button* yesBtn = nullptr;
    Button* noBtn = nullptr;
    Button* closeBtn = nullptr;
};

}  // namespace Orvane
