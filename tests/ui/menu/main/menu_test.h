#pragma once

#include "core/events/menu_events.h"
#include "core/game_entry.h"
#include "data/player/data_player.h"
#include "drive/object_path.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "support/drive_test.h"

namespace Orvane::Test {

// The real game at its main menu.
class MenuTest : public DriveTest {
protected:
    // `settings` are JSON members, each followed by a comma.
    void Start(std::string_view settings = "") {
        WriteFileSafely(dataFolder / "settings.json", Format("{{{0} \"Agreement\": true}}", settings));
        ReachMenu();
    }
    void ReachMenu() { Play("until UIMainForm\nwait 0.1"); }
    // Quitting saves the record.
    void Restart() {
        driver.Restart();
        ReachMenu();
    }
    // Starts again with only what had been saved before now.
    void Crash() {
        GetData<DataPlayer>().LoadData();
        Restart();
    }

    static UserData& Record() { return GetData<DataPlayer>().userData; }
    static std::int64_t& Owned(EnumRewardItem item) { return Record().rewardItemDataDic[item]; }
    static std::int64_t& Stamina() { return Owned(EnumRewardItem::Stamina); }
    static bool Shows(std::string_view path) { return Drive::FindShown(path); }

    // Then waits for the toast to go.
    void ExpectToast(std::string_view text) {
        driver.Until("UITipsForm/tipText", 0.1f);
        EXPECT_EQ(driver.Text("UITipsForm/tipText"), text);
        driver.Gone("UITipsForm/tipText", 1.6f);
    }
};

}  // namespace Orvane::Test
