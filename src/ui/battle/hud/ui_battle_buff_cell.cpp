/*
 * Shows one buff's icon and counts its duration down. ConfigureCell loads the data and starts the
 * count, OnFrame gathers frame time and takes off a second at a time, and the cell's destruction
 * announces that the buff has ended.
 */
#include "ui/battle/hud/ui_battle_buff_cell.h"

#include "core/assets/asset_caches.h"
#include "core/events/battle_events.h"
#include "core/game_entry.h"
#include "core/modules/data/data_component.h"
#include "data/managers/data_neuts.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace Orvane {

ORVANE_COMPONENT(UIBattleBuffCell);

void UIBattleBuffCell::OnCreate() {
    buffIcon = Widgets().FindImage("buffIcon");
    buffLastTimeText = Widgets().FindRichText("buffLastTimeText");
}

void UIBattleBuffCell::ConfigureCell(int buffId) {
    buffId_ = buffId;
    battleBuffData = GetData<DataNeuts>().GetBattleBuffData(buffId);
    buffIcon->sprite = SpriteLoadManage::Sprite("PublicIcon", battleBuffData->BuffIcon);
    RefreshBuffTime();
}

void UIBattleBuffCell::RefreshBuffTime() {
    time = 0;
    ShowSecondsLeft(static_cast<int>(battleBuffData->Duration));
}

void UIBattleBuffCell::OnFrame(float seconds) {
    if (!battleBuffData) return;
    time += seconds;
    if (time < 1) return;
    // Keeps the surplus, so 1.02 leaves 0.02. A frame takes off one second at most; the rest of a
    // longer one is made up in the frames after it.
    time -= 1;
    ShowSecondsLeft(buffLastTime - 1);
    // At once, so that the same buff won again in this frame gets a new cell.
    if (buffLastTime <= 0) Object().DestroyNow();
}

void UIBattleBuffCell::ShowSecondsLeft(int seconds) {
    buffLastTime = seconds;
    buffLastTimeText->SetText(std::to_string(seconds));
}

// Fires however the cell is destroyed, not only when the count runs out.
void UIBattleBuffCell::OnDestroy() { GameEntry::Event().Fire<BattleBuffLoseEfficacyEventArgs>(buffId_); }

}  // namespace Orvane
