// Any bytes as player.json: reading them is safe, what is read can be saved and read again, and start-up makes it a
// record that the rules can work with. tests/fixtures/ holds good seeds.
#include <cstdlib>

#include "core/tables/text_cells.h"
#include "core/ui/form_params.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_reward_item.h"
#include "data/managers/data_skill.h"
#include "data/player/data_player.h"
#include "data/player/user_data_json.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/framework/config.h"

using namespace Orvane;

namespace {

// Aborts instead of using assert, so the check also holds in builds where assert is compiled out.
void Require(bool holds) {
    if (!holds) std::abort();
}

// A file that cannot be read ends the run here, rather than leaving a table empty.
std::string Content(std::string_view name) {
    return ReadFile(Format("{0}/{1}.txt", ORVANE_CONTENT_FOLDER, name)).value();
}

template <class Row>
void ReadTable() {
    DataTable<Row>& table = GameEntry::DataTable().CreateDataTable<Row>(Row::kTable);
    // Kept in a local so that it outlives the loop, whose lines are views.
    const std::string text = Content(Format("tables/{0}", Row::kTable));
    for (std::string_view line : SplitLines(text)) {
        if (!IsRowLine(line)) continue;
        Row row;
        row.ParseDataRow(line);
        table.AddDataRow(row);
    }
}

// The fold fills the tables from left to right, and all of them are full before the manager's Load
// runs.
template <class Manager, class... Rows>
void Load() {
    (ReadTable<Rows>(), ...);
    Service<DataManager>().AddData<Manager>().Load();
}

// The tables that the rules read, straight from their sources. It never touches a data folder.
struct Game {
    Game() {
        Require(GameEntry::Config().ParseData(Content("config/DefaultConfig")));
        Load<DataDivision, DRDivision>();
        Load<DataHero, DRHero, DRHeroLv, DRTroop>();
        Load<DataRewardItem, DRRewardItem>();
        Load<DataSkill, DRSkill>();
    }

    // Members are made in this order and before the constructor's body, so the log is quiet by the
    // time the engine starts and the tables load.
    Log::Listener silence{[](Log::Level, std::string_view) {}};
    // The same clock for every run lets a failing input be repeated.
    Engine engine{{.now = 1'800'000'000}};
};

std::string Saved(const UserData& record) { return ToSaveValue(record).ToJson(); }

// Runs the start-up steps on the record in place and returns it as JSON, so that two runs can be
// compared as text.
std::string StartUp(DataPlayer& player) {
    player.InitHeroInfo();
    player.InitHeroSkillTip();
    player.InitBattleData();
    player.CheckHeroSlotUnlock();
    return Saved(player.userData);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Built at the first input and kept for all later ones, since reading the tables each time
    // would be slow.
    static Game game;
    const std::optional<SaveValue> file = SaveValue::FromJson({reinterpret_cast<const char*>(bytes), size});
    // Points into file, which therefore has to stay alive until the record is read.
    const SaveValue* stored = file ? file->Find("userData") : nullptr;
    if (!stored) return 0;

    DataPlayer player;
    player.userData = ReadUserData(*stored);
    const std::string repaired = StartUp(player);
    // What start-up wrote must itself be readable: value() throws if it is not JSON.
    player.userData = ReadUserData(SaveValue::FromJson(repaired).value());
    // A second start-up over the repaired record has to change nothing, or a save would drift a
    // little with each launch.
    Require(StartUp(player) == repaired);

    // From here on the rules run on the repaired record. This relies on start-up having left at
    // least one slot, and the next call on a division that the table knows.
    Require(player.GetHeroSlotIndexByHeroId(player.userData.currentHeroSlotInfos[0].heroId) == 0);
    player.AddPublicRewardItem(GetData<DataDivision>().GetDivisionData(player.userData.divisionId)->BattleAward);
    player.CountAllCombatPower();
    // Goes through every hero in the table, owned or not, and leaves out only those at their
    // highest level.
    for (const auto& [id, hero] : GetData<DataHero>().GetAllHeroData())
        if (player.IsCanUpgradeHero(id) != HeroUpgradeType::LevelMax) player.UpgradeHeroLevel(hero);
    // The engine is shared between inputs, so whatever waits for a frame runs before the next
    // input comes.
    game.engine.RunFrame(0);
    return 0;
}
