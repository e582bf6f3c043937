/*
 * Turns a skill's table row and the details of a cast into pooled records for the skill's
 * entities. AcquireSkill sets the place, the side and the sound context; the Create then adds the
 * hit, the target or the numbers that its skill needs. Those numbers come from EffectSubValue by
 * position, and the same index means different things in different skills: index 2 is a width, a
 * blast radius or a snare's duration. Reordering a row's values therefore changes the skill
 * without any error, while a row that is too short throws.
 */
#include "battle/units/payloads/skill_payloads.h"

#include "data/tables/hero_views.h"

namespace Orvane {
namespace {

// Fills the three fields that homing shots share. Side and sound context are not touched here, so
// AcquireSkill must have run before.
void SendAt(EntityDataHomingSkill& shot, int targetEntityId, const DamageContext& damageContext, float speed) {
    shot.TargetEntityId = targetEntityId;
    shot.damageContext = damageContext;
    shot.Speed = speed;
}

}  // namespace

Pooled<EntityDataSkill301001> EntityDataSkill301001::Create(LevelControl& levelControl, int side,
                                                            const SkillData& skillData,
                                                            const DamageContext& damageContext,
                                                            BallisticContext ballisticContext, Vector2 position,
                                                            Vector3 rotation) {
    auto payload = AcquireSkill<EntityDataSkill301001>(levelControl, side, ballisticContext, position, rotation);
    // Starts equal to the payload's Position but is a separate copy, so it still tells the place
    // of the cast if Position is changed later.
    payload->HeroPos = position;
    // Index 0 is not read here, yet the row must hold at least four values: with three, Length and
    // Width are set, then at(3) throws and the caller gets no payload.
    payload->Length = skillData.EffectSubValue.at(1);
    payload->Width = skillData.EffectSubValue.at(2);
    payload->SingleDuration = skillData.EffectSubValue.at(3);
    payload->damageContext = damageContext;
    return payload;
}

Pooled<EntityDataSkill301003> EntityDataSkill301003::Create(LevelControl& levelControl, int side,
                                                            const SkillData& skillData,
                                                            const DamageContext& damageContext,
                                                            BallisticContext ballisticContext, Vector2 position) {
    auto payload = AcquireSkill<EntityDataSkill301003>(levelControl, side, ballisticContext, position);
    // Values 0 and 1 of the row are passed over here, but they must be present for index 2 to
    // exist.
    payload->BombArea = skillData.EffectSubValue.at(2);
    payload->damageContext = damageContext;
    return payload;
}

Pooled<EntityDataSkill302001> EntityDataSkill302001::Create(LevelControl& levelControl, int side,
                                                            const SkillData& skillData,
                                                            const DamageContext& damageContext,
                                                            BallisticContext ballisticContext, Vector3 rotation) {
    // The empty braces stand in for the position, the origin, so that the rotation can be given
    // after it.
    auto payload = AcquireSkill<EntityDataSkill302001>(levelControl, side, ballisticContext, {}, rotation);
    payload->StunDuration = skillData.EffectSubValue.at(0);
    payload->damageContext = damageContext;
    return payload;
}

Pooled<EntityDataSkill302003> EntityDataSkill302003::Create(LevelControl& levelControl, int side, int targetEntityId,
                                                            const SkillData& skillData,
                                                            const DamageContext& damageContext,
                                                            BallisticContext ballisticContext) {
    // No place is known here, so the record starts at the origin with the default rotation, and
    // the position must be set before the entity is made from it.
    auto payload = AcquireSkill<EntityDataSkill302003>(levelControl, side, ballisticContext, {});
    payload->TargetEntityId = targetEntityId;
    payload->ImmobilizeDuration = skillData.EffectSubValue.at(2);
    payload->damageContext = damageContext;
    return payload;
}

// Takes no skill row and no hit, so it cannot fail on a short row. Both points are Vector2 with
// the target first; swapping them compiles and turns the cast around.
Pooled<EntityDataSkill303001> EntityDataSkill303001::Create(LevelControl& levelControl, int side, Vector2 targetPos,
                                                            Vector2 position, Vector3 rotation,
                                                            BallisticContext ballisticContext) {
    auto payload = AcquireSkill<EntityDataSkill303001>(levelControl, side, ballisticContext, position, rotation);
    // A fixed point and not an entity's id, so it does not follow a unit that walks away.
    payload->TargetPos = targetPos;
    return payload;
}

Pooled<EntityDataSkill303003> EntityDataSkill303003::Create(LevelControl& levelControl, int side, int targetEntityId,
                                                            const DamageContext& damageContext,
                                                            BallisticContext ballisticContext, float speed,
                                                            const SkillData& skillData, Vector2 position) {
    auto payload = AcquireSkill<EntityDataSkill303003>(levelControl, side, ballisticContext, position);
    SendAt(*payload, targetEntityId, damageContext, speed);
    // The cast drops the fraction: 2.9 in the table gives 2 bounces. RicochetHit then takes one
    // away with no floor, 2, 1, 0, -1, so the count has to be compared with zero by whoever calls
    // it.
    payload->LastRicochetNum = static_cast<int>(skillData.EffectSubValue.at(0));
    payload->RicochetArea = skillData.EffectSubValue.at(1);
    return payload;
}

Pooled<EntityDataSkill304001> EntityDataSkill304001::Create(LevelControl& levelControl, int side,
                                                            const SkillData& skillData, Vector2 position,
                                                            Vector3 rotation, BallisticContext ballisticContext) {
    auto payload = AcquireSkill<EntityDataSkill304001>(levelControl, side, ballisticContext, position, rotation);
    // Index 0 is the sole value read, so a row with one entry is enough.
    payload->Duration = skillData.EffectSubValue.at(0);
    return payload;
}

// The row is accepted but not read. The parameter list thus matches that of EntityDataSkill303003,
// and a short row does no harm here.
Pooled<EntityDataSkill304003> EntityDataSkill304003::Create(LevelControl& levelControl, int side, int targetEntityId,
                                                            const DamageContext& damageContext,
                                                            BallisticContext ballisticContext, float speed,
                                                            const SkillData& /*skillData*/, Vector2 position) {
    auto payload = AcquireSkill<EntityDataSkill304003>(levelControl, side, ballisticContext, position);
    SendAt(*payload, targetEntityId, damageContext, speed);
    return payload;
}

}  // namespace Orvane
