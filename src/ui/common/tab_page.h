#pragma once

#include <vector>

#include "core/ui/ui_form.h"

namespace Orvane {

enum class EnumUIForm;
enum class MainFormToggleType;

// The page of one of the main menu's tabs. When its tab is left it stays until the page that replaces it has opened, so
// that the screen is never bare.
class UITabPage : public UIFormEx {
protected:
    // For OnOpen: tells the page before it to go, and from now on watches for those that may follow it.
    void AnnounceOpened(EnumUIForm self, MainFormToggleType tab, std::vector<EnumUIForm> successors);
    // For a page that leads to a successor by itself, with no change of tab.
    void GiveWay() { LogicClose = true; }

    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    bool LogicClose = false;  // it is no longer wanted
    bool EventClose = false;  // a successor has opened
};

}  // namespace Orvane
