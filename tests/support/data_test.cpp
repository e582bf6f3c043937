/*
 * Brings up the game's data in stages: configuration, managers, preload over several frames, load,
 * and then the player's record. The constructor and both restarts go through LoadData, so a test
 * meets the same stages each time.
 */
#include "support/data_test.h"

#include "platform/base/files.h"
#include "platform/engine/assets.h"
#include "platform/framework/config.h"

namespace Orvane::Test {
namespace {

// Each is appended to "Orvane.Data.Data" to give the type name that MakeData is asked for.
constexpr const char* kManagers[] = {"AssetsPath", "PoolParam", "Scene",    "Setting", "Sound", "UI",    "Entity",
                                     "Item",       "Division",  "Hero",     "Skill",   "Map",   "Neuts", "RewardItem",
                                     "Portrait",   "Robot",     "Function", "Guide",   "Unit",  "Player"};
constexpr int kMostFramesToLoad = 100;

}  // namespace

void DataTest::RestartWithData(std::uint64_t seed) {
    Restart(seed);
    LoadData();
}

void DataTest::RestartWithSave(std::string_view json) {
    // The old game ends before the file is written, so nothing it saves on its way out can replace
    // the new record.
    engine.reset();
    WriteFileSafely(dataFolder / "player.json", json, OldFile::Drop);
    RestartWithData();
}

void DataTest::LoadData() {
    ASSERT_TRUE(GameEntry::Config().ParseData(Assets::ReadBytes("Assets/GameMain/Configs/DefaultConfig.txt")));
    DataManager& data = Service<DataManager>();
    for (const char* name : kManagers) data.AddData(MakeData(std::string("Orvane.Data.Data") + name));
    data.InitAllData();
    data.PreLoadAllData();
    // One budget for all managers together, not one for each; the assertion fails when the count
    // reaches 100.
    int frames = 0;
    for (Data* manager : data.GetAllData())
        for (; !static_cast<DataBase*>(manager)->IsPreloadReady(); RunFrames(1))
            ASSERT_LT(++frames, kMostFramesToLoad) << manager->Name();
    data.LoadAllData();

    DataPlayer& player = Player();
    player.InitOtherDataFromDefaultConfigTable();
    player.InitHeroInfo();
    player.InitHeroSkillTip();
    player.InitBattleData();
    player.CheckHeroSlotUnlock();
}

}  // namespace Orvane::Test
