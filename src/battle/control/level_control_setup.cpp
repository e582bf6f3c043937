// Setting a battle up: the armies, the free soldiers, the monsters and the level around them.
#include "battle/control/balance.h"
#include "battle/control/camera_control.h"
#include "battle/control/level_control.h"
#include "battle/control/level_manager.h"
#include "battle/control/spawn_grid.h"
#include "battle/control/weighted_draw.h"
#include "data/tables/battle_views.h"
#include "data/tables/hero_views.h"
#include "platform/tween/tween.h"

namespace Orvane {
namespace {

// Builds a battle in a fixed order: the old one is cleared, armies are placed on drawn start
// points, then come free soldiers, the level and its monsters' side, and at last the monsters. An
// army is created hero by hero, and each hero's soldiers follow on a timed sequence. An enemy side
// can also be added by itself, with its state machine and camps made before its units. The units
// themselves are requested here and registered on arrival.
constexpr float kSecondsBetweenSoldiers = 0.03f;
// Where the other heroes stand, from the main one.
constexpr Vector2 kHeroOffsets[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

std::vector<Vector2> DrawStartPoints(std::vector<Vector2> free, std::size_t count) {
    std::vector<Vector2> drawn;
    while (drawn.size() < count) {
        // A drawn point is erased from the list, so it cannot be drawn twice. There must be at
        // least count points, because at() throws on an empty list.
        const int index = Random::Range(0, static_cast<int>(free.size()));
        drawn.push_back(free.at(index));
        free.erase(free.begin() + index);
    }
    return drawn;
}

}  // namespace

void LevelControl::InitBattleInfo() {
    BeginBattle();
    const std::vector<Vector2> startPoints =
        DrawStartPoints(SpawnGrid(GetMapSize(), mapData->Player, mapData->SpawnK), battleBaseDataList.size());
    for (std::size_t i = 0; i < battleBaseDataList.size(); ++i) {
        const BattleBaseData& participant = *battleBaseDataList[i];
        // The first participant is the player's side and the others are AI, so the order of
        // battleBaseDataList matters: the camera follows the first one, and its fall ends the
        // battle.
        CreateSide(participant.armsId, i != 0, false, participant.color);
        CreateArmy(participant, startPoints[i], kFirstSoldiersPerHero);
    }
    for (int i = 0; i < mapData->InitFreeUnit; ++i) CreateRandomFreeUnit();
    // Creates the side that the monsters below belong to.
    PrepareLevel(startPoints);
    // Set before any monster is created, because CreateMonster places ordinary ones by the drug
    // cloud's position.
    levelManager->SetDrugCloudRule(*mapData);

    for (const auto& boss : mapData->NenutsDefault) CreateMonster(boss.first, true);
    // InitNeuts is an upper limit, as a draw may bring no monster.
    for (int i = 0; i < mapData->InitNeuts; ++i) CreateRandomMonster();
    Resume(1);
}

void LevelControl::BeginBattle() {
    EndBattle();
    createFreeUnitDuration = Balance::WholeSeconds("battle_refresh_troop_interval");
    createMonsterDuration = Balance::WholeSeconds("battle_refresh_monster_interval");
}

void LevelControl::PrepareLevel(const std::vector<Vector2>& startPoints) {
    cameraControl->ChangeCameraState(true);
    cameraControl->SetCameraMoveEdge(GetMapSize().x, GetMapSize().y);
    levelManager->ChangeLevelBg(mapData->Prefab);
    levelManager->SetBornBottom(startPoints, mapData->BornSprite);
    // Marked as AI so that it is not taken for the player's side. It stands in dicSides next to
    // the armies, which the end rule in RemoveArmy counts on.
    CreateSide(kMonsterSideId, true, true, kWhite);
}

void LevelControl::CreateArmy(const BattleBaseData& participant, Vector2 startPos, int soldiersPerHero) {
    const int sideId = participant.armsId;
    int campNumber = 0, others = 0;
    for (const auto& entry : participant.currentBattleHeroInfoDic) {
        const CurrentBattleHeroInfo* hero = &entry.second;
        // The main hero takes the start point. Others take the corners in turn, and a fifth one
        // shares the first corner. others is only advanced for heroes that are not the main one.
        const Vector2 position =
            startPos + (hero->isMainHero ? Vector2{} : kHeroOffsets[others++ % std::size(kHeroOffsets)]);
        CreateHero(sideId, hero->campId, hero->heroData->Id, *hero, position, campNumber, hero->isMainHero);

        // One sequence per hero, so the troops of different heroes do not wait for each other.
        const Sequence soldiers(battle_);
        for (int i = 0; i < soldiersPerHero; ++i)
            soldiers.Wait(kSecondsBetweenSoldiers).Call([=, this] {
                // The lambda copies the hero pointer and not the data behind it, so participant
                // and its dictionary must stay in place until the sequence has run.
                CreateSoldier(sideId, hero->campId, position, hero->heroData->Id, hero->heroData->TroopId, *hero,
                              campNumber);
            });
        ++campNumber;
    }
}

void LevelControl::CreateEnemySide(Vector2 startPos, const BattleBaseData& battleData, int initSoldierNum) {
    Side& side = CreateSide(battleData.armsId, true, false, battleData.color);
    side.CreateFsm();
    // Camps.Size() is read before the camp is added, which numbers the camps 0, 1, 2 in dictionary
    // order. CreateArmy walks the same dictionary and counts alike. The arriving units then find
    // their camps already founded.
    for (const auto& [campId, hero] : battleData.currentBattleHeroInfoDic)
        side.AddNewCamp(campId, *hero.heroData, side.Camps.Size());
    CreateArmy(battleData, startPos, initSoldierNum);
}

void LevelControl::CreateRandomFreeUnit() {
    const auto [width, height] = mapData->Size;
    // The map is centred on the origin: a width of 40 gives x between -20 and 20.
    CreateFreeUnit({static_cast<float>(Random::Range(-width / 2, width / 2)),
                    static_cast<float>(Random::Range(-height / 2, height / 2))});
}

void LevelControl::CreateRandomMonster() {
    const auto* drawn = DrawByWeight(mapData->NeutsWeight, [](const auto& entry) { return entry.second; });
    // A row with the key kNoId can be drawn too and stands for no monster this time.
    if (drawn && drawn->first != kNoId) CreateMonster(drawn->first, false);
}

}  // namespace Orvane
