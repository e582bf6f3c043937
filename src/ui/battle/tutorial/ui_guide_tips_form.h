#pragma once

#include <string>

#include "battle/control/battle_hud.h"
#include "core/ui/ui_form.h"

namespace Orvane {

class Label;

// The tutorial's speech bubble, and the hint that shows how to steer. It stays open for the whole run.
class UIGuideTipsForm final : public UIFormEx, public GuideDialogue {
public:
    // The place counts from the middle of the lower edge of a 750 x 1560 screen; its y follows the screen's shape.
    void ShowDialogue(const std::string& diaText, Vector2 targetPosV2) override;
    void HideDialogue() override;
    void ShowTurnSkeleton() override;
    void HideTurnSkeleton() override;

private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;

    SceneObject* dialogue = nullptr;
    Label* dialogueText = nullptr;
    SceneObject* turnSkeleton = nullptr;
};

}  // namespace Orvane
