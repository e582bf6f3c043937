/*
 * Prepares a player's record with filled hero slots in the last division and starts a real battle
 * from it, trying seed after seed until the wanted map comes up. WriteTopRecord makes the record
 * once, in a game of its own, and keeps its bytes. StartBattleOn then puts them back for each try,
 * starts a new game and taps its battle button. The driver of the try that succeeds stays in place
 * for Play and the queries.
 */
#include "bench/match.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "battle/control/battle_base_data.h"
#include "battle/control/level_control.h"
#include "core/game_entry.h"
#include "core/modules/data/data_component.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_map.h"
#include "data/player/data_player.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "platform/base/format.h"
#include "platform/framework/settings.h"

namespace fs = std::filesystem;

namespace Orvane::Bench {
namespace {

// The seeds to try for a map; each of the top division's maps is drawn far sooner than this.
constexpr int kSeedsToTry = 64;
constexpr int kFramesToStart = 600;
constexpr char kRecordFile[] = "player.json";

std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that can not be opened gives an empty string, which WriteTopRecord reports as a
    // record that was not saved.
    return text.str();
}

// Grown through every level, as upgrades grow them, and every slot filled.
void FieldEveryHeroInTheTopDivision() {
    UserData& record = GetData<DataPlayer>().userData;
    record.divisionId = GetData<DataDivision>().GetAllDivisionData().All().back()->Id;
    const int topLevel = GetData<DataHero>().GetAllHeroLvData().Size();
    int heroId = 0;
    // The braces are evaluated from left to right, so the id is raised before it is compared, and
    // only the first slot gets true.
    for (auto& slot : record.currentHeroSlotInfos) slot = {HeroSlotState::Equipped, ++heroId, heroId == 1};
    // heroId is now the number of slots, so the last argument is true for just the heroes that
    // were given one. With five slots, those are heroes 1 to 5.
    for (auto& [id, hero] : record.currentHeroInfoDic)
        hero = CurrentHeroInfo(topLevel, *GetData<DataHero>().GetAllHeroData().Find(id), false, false, id <= heroId);
}

bool SameName(std::string_view a, std::string_view b) {
    // The form with both ends compares the lengths too, so the beginning of a map's name does not
    // match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

Match::Match(Options options, const std::string& mapName) : options_(std::move(options)) {
    options_.seed = options_.seed.value_or(1);
    WriteTopRecord();
    for (int tries = 0; !StartBattleOn(mapName); ++tries) {
        // Checked before the seed is raised: from seed 5, the last try is seed 68 with tries at
        // 63, and 68 - 63 names the first seed again.
        if (tries + 1 == kSeedsToTry)
            throw std::runtime_error(
                Format("No seed from {0} on draws the map '{1}'.", *options_.seed - tries, mapName));
        options_.seed = *options_.seed + 1;
    }
}

// Defined here, where Driver is a complete type, because the unique_ptr must be able to delete it.
Match::~Match() = default;

// Through a game of its own, so that the match is one that a player with this record would meet from launch.
void Match::WriteTopRecord() {
    {
        // The inner block ends this game before its record is read and before StartBattleOn starts
        // another in the same folder.
        Drive::Driver driver(options_);
        GameEntry::Setting().SetBool("Agreement", true);
        driver.Until("UIBattlePrepareForm");
        FieldEveryHeroInTheTopDivision();
        GetData<DataPlayer>().SaveData();
    }
    record_ = ReadWhole(fs::path(options_.dataFolder) / kRecordFile);
    if (record_.empty()) throw std::runtime_error("The top record was not saved.");
}

bool Match::StartBattleOn(const std::string& mapName) {
    // The old game has to end first. Assigning the new driver directly would construct it while
    // the old one still lived.
    driver_.reset();
    // Each try begins from the same bytes, whatever the game before it saved. The stream is a
    // temporary, so the file is closed before the driver starts.
    std::ofstream(fs::path(options_.dataFolder) / kRecordFile, std::ios::binary | std::ios::trunc) << record_;
    driver_ = std::make_unique<Drive::Driver>(options_);
    driver_->Until("UIBattlePrepareForm");
    driver_->Tap("UIBattlePrepareForm/battle_btn");
    driver_->Until("UIBattlingForm");
    // IsOver is also true before the fighting begins, so this loop waits for the battle to start.
    for (int frames = 0; IsOver(); ++frames) {
        if (frames > kFramesToStart) throw std::runtime_error("The battle does not start.");
        driver_->Frame();
    }
    const LevelControl* level = Drive::FindLevel();
    if (!level || level->battleBaseDataDic.IsEmpty()) throw std::runtime_error("The battle has no armies.");
    const MapData* map = GetData<DataMap>().GetMapData(level->battleBaseDataDic.begin()->second->mapId);
    return mapName.empty() || (map && SameName(map->Name, mapName));
}

void Match::Play(int frames) { Drive::Autoplay(*driver_, static_cast<float>(frames) * Drive::Driver::kFrame); }

bool Match::IsOver() const {
    const LevelControl* level = Drive::FindLevel();
    // No level counts as over. The two queries below do not check for one, so they may be called
    // only while a level exists.
    return !level || level->State() != BattleState::Battling;
}

int Match::UnitsAlive() const { return Drive::FindLevel()->allUnits.Size(); }

long Match::HitsSoFar() const { return Drive::FindLevel()->hitCount; }

}  // namespace Orvane::Bench
