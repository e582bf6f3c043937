/*
 * Sets up an endless battle for timing and keeps its size steady. The constructor waits for the
 * prepare form, fills the hero slots, starts a battle on an altered copy of a map, and then adds
 * soldiers up to the wanted number and sends the armies against each other. After that, Sustain
 * has to run before each frame to heal heroes and replace lost soldiers. The level is looked up
 * once, before the battle starts, and that pointer serves every later call.
 */
#include "bench/arena.h"

#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "core/events/battle_events.h"
#include "core/game_entry.h"
#include "core/modules/data/data_component.h"
#include "core/ui/form_params.h"
#include "core/ui/ui_extension.h"
#include "core/ui/ui_form.h"
#include "data/managers/data_division.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_map.h"
#include "data/player/data_player.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "platform/base/format.h"
#include "platform/framework/settings.h"

namespace Orvane::Bench {
namespace {

// Muster divides the units by the product of these two, so it has to match the camps that the
// level really creates.
constexpr int kArmies = 12, kHeroes = 5;
constexpr int kLargestMap = 4;
// A soldier takes two frames to arrive; asking again sooner would bring two.
constexpr int kFramesBetweenTopUps = 3;
// The player's camps take turns: frame 90 gives 1 % 5 + 1 = 2, frame 180 gives 3, and frame 450
// comes round to 1.
constexpr int kFramesBetweenSkills = 90;

void FieldEveryHeroInTheTopDivision() {
    UserData& record = GetData<DataPlayer>().userData;
    record.divisionId = GetData<DataDivision>().GetAllDivisionData().All().back()->Id;
    int heroId = 0;
    for (auto& slot : record.currentHeroSlotInfos) {
        slot.heroSlotState = HeroSlotState::Equipped;
        // Heroes are taken by id from 1 up, one for each slot, and the number of level rows serves
        // as the top level.
        slot.heroId = ++heroId;
        record.currentHeroInfoDic.At(heroId).level = GetData<DataHero>().GetAllHeroLvData().Size();
    }
}

// Three pairs across and two down, the two of a pair a little more than their radius apart.
Vector2 PlaceOf(int army, float radius) {
    const int pair = army / 2;
    // Army 0 stands at x -18 and y 13 - 0.8 radius, army 1 at the same x and 13 + 0.8 radius. They
    // are 1.6 radii apart, so their circles overlap and they meet at once. Army 6 opens the lower
    // row, again at x -18.
    return {static_cast<float>(pair % 3 - 1) * 18, (pair < 3 ? 13.f : -13.f) + (army % 2 ? radius : -radius) * 0.8f};
}

}  // namespace

Arena::Arena(Drive::Driver& driver, int units) : driver_(driver), units_(units) {
    GameEntry::Setting().SetBool("Agreement", true);
    driver_.Until("UIBattlePrepareForm");
    level_ = Drive::FindLevel();
    FieldEveryHeroInTheTopDivision();
    StartBattle();
    Muster();
}

void Arena::StartBattle() {
    // A copy, so that the changes below leave the shared map table alone. It is a member because
    // the event and the form are handed its address.
    map_ = *GetData<DataMap>().GetMapData(kLargestMap);
    map_->BattleTime = 1'000'000;
    map_->ShrinkTime.clear();
    map_->NenutsDefault.clear();
    map_->InitNeuts = map_->NeutsLimit = map_->InitFreeUnit = map_->FreeUnitLimit = 0;

    // Side ids are multiples of kSideIdStep, which Muster divides by to get back to the army's
    // place.
    Participants armies;
    for (int number = 1; number <= kArmies; ++number)
        armies.push_back(std::make_shared<BattleBaseData>(
            BattleType::Public, number * kSideIdStep, Format("Army {0}", number), nullptr, nullptr,
            BattleBaseData::PlayerColorDic().At(number), map_->Id, number == 1));
    UIExtension::GetUIForm(GameEntry::UI(), EnumUIForm::UIBattlePrepareForm)->Close();
    GameEntry::Event().Fire<LoadLevelEventArgs>(BattleType::Public, armies, &*map_);
    UIExtension::OpenUIForm(GameEntry::UI(), EnumUIForm::UIBattlingForm,
                            UIBattlingParam::Create(BattleType::Public, armies, &*map_));
    driver_.Until("UIBattlingForm");
    // Muster walks the level's sides and uses each camp's hero unchecked, so both must have
    // arrived by then.
    driver_.Wait(0.5f);
}

void Arena::Muster() {
    const int camps = kArmies * kHeroes, soldiers = units_ - camps;
    int campIndex = 0;
    for (const auto& [sideId, side] : level_->dicSides)
        for (const auto& [campId, camp] : side->Camps) {
            // With 2000 units, 60 are heroes and 1940 soldiers: 32 for each camp, and one more for
            // the first 20. The loop starts from the camp's present count, so it adds only the
            // difference.
            const int share = soldiers / camps + (campIndex++ < soldiers % camps);
            for (int i = camp->UnitCount; i < share; ++i)
                level_->CreateSoldier(sideId, campId, camp->Hero()->Position(), camp->CampHeroDataId,
                                      camp->CampTroopDataId, camp->HeroInfo(), camp->CampNumber);
        }
    driver_.Wait(0.1f);

    for (const auto& [sideId, side] : level_->dicSides)
        if (EntityUnitLogicBase* hero = side->MainHero())
            hero->MoveTo(PlaceOf(sideId / kSideIdStep - 1, side->GetSideRadius()));
    for (const auto& [id, unit] : level_->allUnits) unit->MoveTo(unit->GetPreparePos());
}

void Arena::Sustain() {
    ++frame_;
    int place = 0;
    for (const auto& [sideId, side] : level_->dicSides)
        for (const auto& [campId, camp] : side->Camps) {
            EntityUnitLogicBase* hero = camp->Hero();
            if (!hero) continue;
            if (hero->GetCurrentHealthRate() < 0.7f) hero->HealSelf(1);
            // Spreads the top-ups over three frames: in frame 1 the camps at places 2, 5, 8 and so
            // on have their turn. A camp without a hero is skipped before it is given a place.
            if ((frame_ + ++place) % kFramesBetweenTopUps != 0) continue;
            for (int missing = camp->UnitCount - camp->Units.Size(); missing > 0; --missing)
                level_->RecoverSoldier(sideId, campId, camp->CampHeroDataId, camp->CampTroopDataId, camp->HeroInfo());
        }
    // The robots' heroes fire their skills themselves.
    if (frame_ % kFramesBetweenSkills == 0)
        level_->UseHeroSkill(CampIdOf(kPlayerSideId, frame_ / kFramesBetweenSkills % kHeroes + 1));
}

int Arena::UnitsAlive() const { return level_->allUnits.Size(); }

long Arena::HitsSoFar() const { return level_->hitCount; }

}  // namespace Orvane::Bench
