/*
 * Sets up the ground that the HUD tests share. The constructor brings the game to its main form
 * and takes a copy of a map, which a test may change before it calls OpenHud. OpenHud builds the
 * armies from that map and waits for the form, and Count follows the events that the HUD fires.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/control/battle_base_data.h"
#include "battle/control/ids.h"
#include "core/game_entry.h"
#include "core/ui/ui_extension.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_map.h"
#include "data/player/data_player.h"
#include "drive/object_path.h"
#include "platform/base/files.h"
#include "platform/framework/event_bus.h"
#include "support/drive_test.h"
#include "ui/battle/hud/ui_battling_form.h"

namespace Orvane::Test {

// The real game in its level scene, where the test opens the HUD and then plays the part of the battle.
class HudTest : public DriveTest {
protected:
    static constexpr int kKnight = CampIdOf(kPlayerSideId, 1);

    HudTest() {
        // Written before the driver first runs the game, which then finds the agreement already
        // given.
        WriteFileSafely(dataFolder / "settings.json", R"({"Agreement": true})");
        driver.Until("UIMainForm");
        driver.Wait(0.1f);
        map = *GetData<DataMap>().GetMapData(1);
    }

    // With as many armies as the map has.
    UIBattlingForm& OpenHud(BattleType type = BattleType::Public) {
        Participants armies;
        for (int number = 1; number <= map->Player; ++number) {
            BattleBaseData& army = *armies.emplace_back(std::make_shared<BattleBaseData>());
            army.armsId = number * kSideIdStep;
            army.nickname = "<color=red>Bo";
            army.color = BattleBaseData::PlayerColorDic().At(number);
        }
        // The first army is the player's, and only it gets a hero.
        armies[0]->currentBattleHeroInfoDic[kKnight].heroData = GetData<DataHero>().GetHeroData(1);
        UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIBattlingForm,
                                UIBattlingParam::Create(type, armies, &*map));
        return *driver.Until("UIBattlingForm", 1).Get<UIBattlingForm>();
    }

    static bool IsShown(std::string_view path) { return Drive::FindShown(path); }

    // The number of such events from now on.
    template <class Event>
    const int& Count() {
        // Each counter has its own allocation, so the handler's reference and the caller's stay
        // valid when the vector grows.
        int& count = *counts_.emplace_back(std::make_unique<int>(0));
        GameEntry::Event().Subscribe<Event>(counting_, [&count] { ++count; });
        return count;
    }

    std::optional<MapData> map;

private:
    std::vector<std::unique_ptr<int>> counts_;
    // Declared after the counters and so destroyed before them, while what its handlers write to
    // still exists.
    Lifetime counting_;
};

}  // namespace Orvane::Test
