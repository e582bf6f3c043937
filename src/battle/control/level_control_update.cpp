// The running battle: its frame, its buffs and skills, and its explosions.
#include "battle/control/balance.h"
#include "battle/control/buff.h"
#include "battle/control/camera_control.h"
#include "battle/control/level_control.h"
#include "battle/control/level_manager.h"
#include "battle/units/unit/entity_monster_logic_base.h"
#include "data/managers/data_neuts.h"
#include "platform/base/log.h"
#include "platform/engine/engine.h"

namespace Orvane {

// Its timers run on frame time, whatever the battle's speed.
void LevelControl::BattlingUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    StartRobotsWhenReady();
    Refill(elapseSeconds);
    HealSides(elapseSeconds);
    for (const auto& [id, side] : dicSides) UpdateSide(*side, elapseSeconds);
}

// Waits until no hero is left in heroLoadFlag, then gives the robot armies their state machines
// once. An army that joins later gets none from here.
void LevelControl::StartRobotsWhenReady() {
    if (sideFsmStarted || !heroLoadFlag.IsEmpty()) return;
    for (const auto& [id, side] : dicSides)
        if (side->IsRobotArmy()) side->CreateFsm();
    sideFsmStarted = true;
}

// Each countdown stands still while the map has its fill.
void LevelControl::Refill(float elapseSeconds) {
    // The limit must be tested first: the subtraction sits behind `&&` and is skipped when the map
    // is full. At most one unit comes in a frame, and the next interval starts whole, without the
    // time overrun.
    if (dicFreeUnits.Size() < mapData->FreeUnitLimit && (createFreeUnitDuration -= elapseSeconds) <= 0) {
        createFreeUnitDuration = Balance::WholeSeconds("battle_refresh_troop_interval");
        CreateRandomFreeUnit();
    }
    // Bosses take no place under NeutsLimit, so a living boss does not hold back the ordinary
    // monsters.
    int ordinaryMonsters = 0;
    for (const auto& [id, monster] : dicMonsters) ordinaryMonsters += !monster->Data().IsBoss;
    if (ordinaryMonsters < mapData->NeutsLimit && (createMonsterDuration -= elapseSeconds) <= 0) {
        createMonsterDuration = Balance::WholeSeconds("battle_refresh_monster_interval");
        CreateRandomMonster();
    }
}

void LevelControl::HealSides(float elapseSeconds) {
    // Each key must still have its side in dicSides, because the result of FindSide is used
    // without a test.
    for (auto& [sideId, countdown] : dicSidesAutoHealCountdown) {
        if ((countdown -= elapseSeconds) > 0) continue;
        countdown = Balance::Seconds("battle_recover_interval");
        FindSide(sideId)->AutoHeal();
    }
}

// Monster sides skip all of this, so buffs on them do not run down here. The player's stick is
// copied into dicSideInput first, so that the later steps of the same frame work with fresh input.
void LevelControl::UpdateSide(Side& side, float elapseSeconds) {
    if (side.IsMonster) return;
    if (!side.IsAI) dicSideInput[side.SideId] = cameraControl->movePoint;
    side.UpdateBuff(elapseSeconds);
    side.UpdateSideTarget();
    side.UpdateSideFormationStartAngle(elapseSeconds);
    side.UpdateSideCircle();
    side.CheckSideState();
    AIUpdate(side);
}

Vector2 LevelControl::GetMapSize() const {
    return {static_cast<float>(mapData->Size.first), static_cast<float>(mapData->Size.second)};
}

// The map is centred on the origin. On one of 40 by 60 the limits are 18 and 28, so (25, -30)
// becomes (18, -28). A map must measure at least 4 each way, or the bounds given to std::clamp
// would cross.
Vector2 LevelControl::KeepOnMap(Vector2 pos) const {
    constexpr Vector2 kMargin{2, 2};
    const Vector2 limit = GetMapSize() / 2 - kMargin;
    return {std::clamp(pos.x, -limit.x, limit.x), std::clamp(pos.y, -limit.y, limit.y)};
}

bool LevelControl::CheckIsInDrug(Vector2 pos) const {
    if (IsTutorial()) return false;
    // The exchange stores this frame's number and yields the last one seen, so the clouds are
    // measured once a frame however many units ask.
    if (std::exchange(borderFrame_, Time::Frame()) != Time::Frame()) border_ = levelManager->GetDrugCloudPos();
    return std::abs(pos.x) > border_.x || std::abs(pos.y) > border_.y;
}

// Puts off the next heal by the start time, after which HealSides goes on at the recover interval.
// A side without a countdown is left alone.
void LevelControl::ResetSideAutoHealCountdown(int side) {
    if (float* countdown = dicSidesAutoHealCountdown.Find(side))
        *countdown = Balance::Seconds("battle_recover_start_time");
}

// An unknown buff id is logged, while a missing side is passed over in silence, as it may have
// been wiped out in the meantime.
void LevelControl::SetBuff(int targetSide, int buffId) {
    const Buff::Factory make = Buff::BuffID2Class().ValueOr(buffId);
    const BattleBuffData* row = dataNeuts->GetBattleBuffData(buffId);
    if (!make || !row) return Log::Error("There is no buff '{0}'.", buffId);
    Side* side = FindSide(targetSide);
    if (!side) return;
    // The side owns the buff before its trigger runs. The reference is to the buff itself, not to
    // its place in the list, so it holds even if the list grows.
    Buff& buff = *side->SideBuffs.emplace_back(make(row));
    buff.BuffAddTrigger(*side);
    if (buff.buffSourceType == BuffSourceType::Monster && !side->IsAI && uIBattlingForm)
        uIBattlingForm->AddBuff(buffId);
}

// A use is counted for a hero that is still there; a camp without one leaves rageSkillsFired
// untouched.
void LevelControl::UseHeroSkill(int campId) {
    EntityUnitLogicBase* hero = dicHeroes.ValueOr(campId);
    if (!hero) return;
    hero->UseSkill1();
    ++rageSkillsFired[campId];
}

void LevelControl::UseArmySkill(int /*skillId*/) {
    for (const auto& [sideId, side] : dicSides) {
        if (side->IsAI || side->IsMonster) continue;
        SetBuff(sideId, kArmySkillBuffId);
        // Without a main hero the side has no centre: the buff still works, but no effect is
        // shown.
        if (const std::optional<Vector2> centre = side->GetSideCenter())
            CreateEffectEntity(EnumEntity::EffectArmySkill, *centre);
        return;
    }
}

// Targets are gathered before the first hit, since a hit may change allUnits. struck_ serves as a
// stack for explosions set off by explosions: if the outer one holds entries 0 to 2, an inner one
// starts at 3 and cuts back to 3 when done. The loop goes by index because an inner call may move
// the storage.
template <class Test>
void LevelControl::DamageAll(int fromSide, const DamageContext& damageContext, Test isHit) {
    const std::size_t first = struck_.size();
    for (const auto& [id, unit] : allUnits)
        if (unit->SideId() != fromSide && isHit(*unit)) struck_.emplace_back(unit);
    // A hit can wipe out a whole army, so later targets may be gone by their turn.
    for (std::size_t i = first; i < struck_.size(); ++i)
        if (EntityUnitLogicBase* unit = struck_[i].Get()) unit->ReceiveDamage(damageContext);
    struck_.resize(first);
}

// Measures to the edge of each unit and leaves out the one at the centre.
void LevelControl::ExplodeOnHit(int fromSide, const EntityUnitLogicBase& centerEntity, float explodeSize,
                                const DamageContext& damageContext) {
    const Vector2 centre = centerEntity.Position();
    DamageAll(fromSide, damageContext, [&](const EntityUnitLogicBase& unit) {
        return &unit != &centerEntity && explodeSize >= unit.EdgeDistanceFrom(centre);
    });
}

// Here a unit's ignoreBodyDistance is taken off the distance to its hit point: with a size of 2, a
// unit 2.3 away with 0.4 to ignore counts as 1.9 and is hit.
void LevelControl::ExplodeOnHit(int fromSide, Vector2 centerPos, float explodeSize,
                                const DamageContext& damageContext) {
    DamageAll(fromSide, damageContext, [&](const EntityUnitLogicBase& unit) {
        return explodeSize >= Distance(centerPos, unit.HitPoint()) - unit.ignoreBodyDistance;
    });
}

}  // namespace Orvane
