/*
 * Turns the safe area from screen pixels into canvas units, sets the heights of the two bars from
 * it as the form opens, and then shows or hides them as the battle state changes.
 */
#include "ui/menu/main/ui_mask_form.h"

#include <algorithm>
#include <cmath>

#include "core/events/battle_events.h"
#include "core/game_entry.h"
#include "core/ui/ui_behavior.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/screen.h"
#include "platform/framework/form_module.h"
#include "platform/widgets/canvas.h"

namespace Orvane {

ORVANE_COMPONENT(UIMaskForm);

void UIMaskForm::OnInit(const Parcel& userData) {
    UIFormEx::OnInit(userData);
    const UIBehavior& widgets = Object().Require<UIBehavior>();
    topMask = widgets.FindRectTransForm("topMask");
    bottomMask = widgets.FindRectTransForm("bottomMask");
}

void UIMaskForm::OnOpen(const Parcel& userData) {
    UIFormEx::OnOpen(userData);
    MaskAdapt();
    Subscribe(&UIMaskForm::OnBattleStateChanged);
}

void UIMaskForm::MaskAdapt() {
    const CanvasScaler* scaler = GameEntry::UI().GetInstanceRootCanvasScaler();
    // Without a scaler there is no way to convert, so the bars keep their size.
    if (!scaler) return;
    const Rect safeArea = Screen::SafeArea();
    // On a 2400 pixel screen at 0.8 units a pixel, the canvas is 1920 high. A safe area from 60 to
    // 2340 then gives a top bar of 1920 - 1872 = 48 and a bottom bar of 60 * 0.8 = 48.
    const float unitsPerPixel = scaler->UnitsPerPixel();
    const float canvasHeight = std::trunc(scaler->CanvasSize().y);
    // Without a notch, the cut-off fraction would leave a height just below 0.
    topMask->SetSizeDelta({topMask->SizeDelta().x, std::max(0.0f, canvasHeight - safeArea.Max().y * unitsPerPixel)});
    bottomMask->SetSizeDelta({topMask->SizeDelta().x, safeArea.y * unitsPerPixel});
}

void UIMaskForm::OnBattleStateChanged(const BattleStateChangedEventArgs& event) {
    const BattleState state = event.StateAfterChange;
    // Matching and settlement change nothing, so the bars stay hidden from Battling until Stop.
    if (state != BattleState::Stop && state != BattleState::Battling) return;
    for (RectTransform* bar : {topMask, bottomMask}) bar->Object().SetActive(state == BattleState::Stop);
}

}  // namespace Orvane
