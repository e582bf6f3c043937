/*
 * Closes a tab's page once two things have happened, in either order: another tab was chosen, or
 * the page gave way, and a successor opened. The event handlers only set flags, which OnUpdate
 * acts on.
 */
#include "ui/common/tab_page.h"

#include <algorithm>

#include "core/events/menu_events.h"
#include "core/game_entry.h"

namespace Orvane {

void UITabPage::AnnounceOpened(EnumUIForm self, MainFormToggleType tab, std::vector<EnumUIForm> successors) {
    LogicClose = EventClose = false;
    Subscribe<MainFormTogglesEventArgs>(
        [this, tab](const MainFormTogglesEventArgs& event) { LogicClose |= event.ToggleType != tab; });
    Subscribe<UIFormOpenedEventArgs>([this, successors = std::move(successors)](const UIFormOpenedEventArgs& event) {
        EventClose |= std::find(successors.begin(), successors.end(), event.OpenedUIForm) != successors.end();
    });
    // Keep self out of successors, because this event may reach the handler above too.
    GameEntry::Event().Fire<UIFormOpenedEventArgs>(self);
}

void UITabPage::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!LogicClose || !EventClose) return;
    // Cleared before closing, so that a further update does not close again.
    LogicClose = EventClose = false;
    Close();
}

}  // namespace Orvane
