/*
 * Drives the full game to its level scene and stages fights there between the armies a test
 * describes. EnterLevel leaves a pointer to the level and a private copy of map 1, which Stage
 * later hands to the level together with the participants. Sides are numbered in steps of
 * kSideIdStep, and that numbering ties together the participants, their camps, Place and the
 * lookups. Frames run through the driver between the steps, since the level does part of its work
 * over frames.
 */
#include "support/battle_test.h"

#include "core/game_entry.h"
#include "core/modules/data/data_component.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_map.h"
#include "data/player/user_data.h"
#include "drive/autoplay.h"
#include "platform/base/files.h"
#include "platform/widgets/canvas.h"

namespace Orvane::Test {

BattleTest::BattleTest() {
    // Must come before EnterLevel, whose first driver step starts the game.
    WriteFileSafely(dataFolder / "settings.json", R"({"Agreement": true})");
    EnterLevel();
}

void BattleTest::Restart() {
    driver.Restart();
    EnterLevel();
}

void BattleTest::EnterLevel() {
    driver.Until("UIMainForm");
    driver.Wait(0.1f);
    level = Drive::FindLevel();
    Scene::Root().Walk([](SceneObject& object) {
        if (object.Get<Canvas>()) object.SetActive(false);
    });

    // The optional holds a copy of the row, so the changes below stay out of the loaded table.
    map = *GetData<DataMap>().GetMapData(1);
    map->NenutsDefault.clear();
    map->InitNeuts = map->NeutsLimit = map->InitFreeUnit = map->FreeUnitLimit = 0;
}

Participants BattleTest::ParticipantsFor(const std::vector<Army>& armies) {
    Participants participants;
    for (const Army& army : armies) {
        BattleBaseData& participant = *participants.emplace_back(std::make_shared<BattleBaseData>());
        // Taken after the insertion, so numbers start at 1: the first army gets kSideIdStep as its
        // side, the second twice that, which is kRobot.
        const int number = static_cast<int>(participants.size());
        participant.armsId = number * kSideIdStep;
        participant.color = BattleBaseData::PlayerColorDic().At(number);
        for (int heroId : army.heroes) {
            const CurrentHeroInfo hero(army.level, *GetData<DataHero>().GetHeroData(heroId), false, false, false);
            const int campId = CampIdOf(participant.armsId, heroId);
            participant.currentBattleHeroInfoDic.Set(campId, {campId, hero, heroId == army.heroes.front()});
        }
    }
    return participants;
}

void BattleTest::Stage(const std::vector<Army>& armies) {
    Participants participants = ParticipantsFor(armies);
    for (auto& participant : participants) participant->mapId = map->Id;
    level->BattlingStartInit(BattleType::Public, *map, participants);
    level->SetBattlingForm({&hud, hud});
    driver.Wait(0.25f);
    int sideId = 0;
    for (const Army& army : armies) {
        Side& side = SideOf(sideId += kSideIdStep);
        side.DestroyFsm();
        side.StopInput();
        // Tops each camp up to the wanted number: with 2 soldiers present and 5 asked for, 3 are
        // created. A camp that already has more keeps them.
        for (const auto& [campId, camp] : side.Camps)
            for (int i = camp->UnitCount; i < army.soldiers; ++i)
                level->CreateSoldier(sideId, campId, camp->Hero()->Position(), camp->CampHeroDataId,
                                     camp->CampTroopDataId, camp->HeroInfo(), camp->CampNumber);
    }
    // Place moves the units it finds in allUnits, so the new soldiers get some frames before it
    // runs.
    driver.Wait(0.1f);
    sideId = 0;
    for (const Army& army : armies) Place(sideId += kSideIdStep, army.at);
}

void BattleTest::Place(int sideId, Vector2 centre) const {
    const Side& side = SideOf(sideId);
    // The offset of the first formation slot is added so that the army's centre, not its main
    // hero, lands on the point. The other positions are read after this move.
    side.MainHero()->MoveTo(centre + level->CalculateHeroFormation(0, side.Camps.Size()));
    for (const auto& [id, unit] : level->allUnits)
        if (unit->SideId() == sideId) unit->MoveTo(unit->GetPreparePos());
}

EntityMonsterLogicBase& BattleTest::AddMonster(int neutsId, Vector2 at) {
    const int before = level->dicMonsters.Size();
    level->CreateMonster(neutsId, false);
    RunUntil([&] { return level->dicMonsters.Size() > before; }, 1);
    // Takes the key at the old count: with 2 monsters before, the new one is at index 2. This
    // relies on new keys going to the end.
    EntityMonsterLogicBase& monster = *level->dicMonsters.At(level->dicMonsters.Keys().at(before));
    monster.MoveTo(monster.bornPos = at);
    return monster;
}

DamageContext BattleTest::Blow(float damage, int fromSide) {
    DamageContext blow;
    blow.AddTag(DamageTag::BySkill);
    blow.sourceAtk = damage;
    blow.damageRate = 1.f;
    blow.SourceSide = fromSide;
    return blow;
}

bool BattleTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each frame and once more at the end, so one met by the last
    // frame still counts. It must bear being asked repeatedly; with zero seconds no frame runs.
    for (; seconds > 0 && !condition(); seconds -= Drive::Driver::kFrame) driver.Frame();
    return condition();
}

}  // namespace Orvane::Test
