#pragma once

#include <string_view>

#include "data/player/data_player.h"
#include "support/engine_test.h"

namespace Orvane::Test {

// A running game as the preload leaves its data: the shipped configuration, every manager loaded, and the player's
// record completed. No asset cache, group or form is set up.
class DataTest : public EngineTest {
protected:
    DataTest() { LoadData(); }

    static DataPlayer& Player() { return GetData<DataPlayer>(); }
    static UserData& Record() { return Player().userData; }

    // Ends the game and starts another on the same data folder.
    void RestartWithData(std::uint64_t seed = 1);
    // The same, with this as the whole of player.json.
    void RestartWithSave(std::string_view json);

private:
    void LoadData();
};

}  // namespace Orvane::Test
