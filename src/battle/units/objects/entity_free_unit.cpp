/*
 * Lets a pile of free soldiers join an army that comes near and spreads them over its camps. Each
 * step first asks the shared reach index whether any army could be close, and only then measures
 * the sides exactly. Once a side is chosen, the pile is taken out of the battle's lists and hidden
 * before any soldier is created. A single soldier goes to the smallest camp at once, while more
 * are shared out and arrive one by one.
 */
#include "battle/units/objects/entity_free_unit.h"

#include "battle/control/balance.h"
#include "battle/control/level_control.h"
#include "core/sound/sound_extension.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/tween/tween.h"

namespace Orvane {
namespace {

constexpr float kSecondsBetweenRecruits = 0.05f;

// What creates one soldier for the camp; it holds nothing that ends before the battle does.
auto Recruiter(LevelControl& level, const Camp& camp, Vector2 position) {
    return [&level, position, sideId = camp.SideId, campId = camp.CampId, heroDataId = camp.CampHeroDataId,
            troopDataId = camp.CampTroopDataId, hero = &camp.HeroInfo(), number = camp.CampNumber] {
        level.CreateSoldier(sideId, campId, position, heroDataId, troopDataId, *hero, number);
    };
}

}  // namespace

void EntityFreeUnit::OnInit(const Parcel& userData) {
    BattleEntity::OnInit(userData);
    unitSkeleton = &Object().Require<SkeletonRenderer>("unit");
}

void EntityFreeUnit::Begin() {
    unitSkeleton->sortingOrder = SortingOrderAt(Position());
    if (Data().IsFree) levelControl->pileReach.Add(Id(), Position());
}

void EntityFreeUnit::SetClockRate(float rate) { unitSkeleton->timeScale = rate; }

void EntityFreeUnit::Advance(float /*seconds*/) {
    // This coarse test is worked out once a frame for all piles and spares most of them the loop
    // over the sides.
    if (!levelControl->pileReach.MayReach(Id())) return;
    const Vector2 position = Position();
    const Side* nearest = nullptr;
    float least = Balance::Number("battle_magnet_range");
    for (const auto& [id, side] : levelControl->dicSides) {
        const std::optional<Vector2> centre = side->GetSideCenter();
        if (!centre) continue;
        // Measured to the edge of the army, not its centre: a centre 10 away with a radius of 3
        // counts as 7.
        const float distance = Distance(position, *centre) - side->GetSideRadius();
        // A side exactly at the range still counts, but a later side at the same distance does not
        // replace the one already found.
        if (distance > least || (nearest && distance == least)) continue;
        nearest = side.get();
        least = distance;
    }
    if (nearest) SetSide(levelControl->IsTutorial() ? kPlayerSideId : nearest->SideId);
}

void EntityFreeUnit::SetSide(int side) {
    if (!Available() || !Data().IsFree) return;
    const Vector2 position = Position();
    const int count = Data().UnitNum;
    Data().BeNotFree();
    levelControl->dicFreeUnits.Remove(Id());
    levelControl->pileReach.Remove(Id());
    HideSelf();
    if (side == kPlayerSideId) SoundExtension::PlaySound(GameEntry::Sound(), EnumSound::Sound_UI_FreeUnit);
    levelControl->CreateEffectEntity(EnumEntity::EffectSmoke, position);

    const int campId = levelControl->FindMinNumCamp(side);
    // By now the pile is gone and the smoke is shown, so with no camp to take them the soldiers
    // are lost.
    if (campId == kNoId) return;
    const Side& captor = *levelControl->FindSide(side);
    if (count > 1) return ShareOut(captor, count, position);
    Camp& camp = *captor.FindCamp(campId);
    // Counted before the soldier is created, as ShareOut does for its recruits.
    ++camp.PreAddUnitCount;
    Recruiter(*levelControl, camp, position)();
}

void EntityFreeUnit::ShareOut(const Side& side, int count, Vector2 position) {
    std::vector<Camp*> camps;
    for (const auto& [id, camp] : side.Camps)
        if (camp->IsHeroAlive) camps.push_back(camp.get());
    // Smallest first, because the remainder below goes to the front of the list. Camps of equal
    // size keep the side's order.
    std::stable_sort(camps.begin(), camps.end(),
                     [](const Camp* a, const Camp* b) { return a->PromisedUnitCount() < b->PromisedUnitCount(); });

    const int campCount = static_cast<int>(camps.size());
    for (int i = 0; i < campCount; ++i) {
        // 8 soldiers for 3 camps give 3, 3 and 2. With fewer soldiers than camps, the last ones
        // get 0 and their sequences stay empty.
        const int share = count / campCount + (i < count % campCount);
        camps[i]->PreAddUnitCount += share;
        // The pile is gone by the time they come, so they belong to the battle.
        const Sequence recruits(levelControl->Battle());
        for (int n = 0; n < share; ++n)
            recruits.Call(Recruiter(*levelControl, *camps[i], position)).Wait(kSecondsBetweenRecruits);
    }
}

}  // namespace Orvane
