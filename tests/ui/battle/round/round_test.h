/*
 * Brings a fresh game to the battle page and gives the tests direct access to the player's record,
 * a way to open forms and counters for events. Values changed through the record bypass the page,
 * which shows them only after it refreshes.
 */
#pragma once

#include <memory>

#include "core/game_entry.h"
#include "core/ui/ui_extension.h"
#include "data/player/data_player.h"
#include "platform/engine/scene_object.h"
#include "platform/framework/event_bus.h"
#include "support/drive_test.h"

namespace Orvane::Test {

// A new player's game, standing on the battle page.
class RoundTest : public DriveTest {
protected:
    RoundTest() { Play("until acceptBtn\ntap acceptBtn\nuntil UIBattlePrepareForm\nwait 0.1"); }

    static UserData& Record() { return GetData<DataPlayer>().userData; }
    static std::int64_t& Count(EnumRewardItem item) { return Record().rewardItemDataDic.At(item); }
    static void Open(EnumUIForm form, const Parcel& param = {}) {
        UIExtension::OpenUIForm(GameEntry::UI(), form, param);
    }

    void Restart() { Play("restart\nuntil UIBattlePrepareForm"); }

    // Counts the events of that kind from now on.
    template <class Event>
    const int& Heard() {
        // Each counter has its own allocation, so the returned reference stays valid when a later
        // call makes the vector grow.
        int& count = *counts_.emplace_back(std::make_unique<int>());
        GameEntry::Event().Subscribe<Event>(listening, [&count] { ++count; });
        return count;
    }

    Lifetime listening;

private:
    std::vector<std::unique_ptr<int>> counts_;
};

}  // namespace Orvane::Test
