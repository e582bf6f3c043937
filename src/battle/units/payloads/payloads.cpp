/*
 * Draws records from the pool and fills them with what a new entity starts from. A Create first
 * calls Acquire, which sets the level control, position and rotation, then writes the fields its
 * own type declares and returns the pooled handle. Nothing is left to the defaults in the header,
 * so a field added to a payload needs its own line here as well.
 */
#include "battle/units/payloads/payloads.h"

namespace Orvane {

Pooled<EntityDataUnit> EntityDataUnit::Create(LevelControl& levelControl, const BattlingUnit& unitData, int side,
                                              bool isHero, int belongToHeroId, bool isMonster, bool isBoss,
                                              Vector2 position) {
    auto payload = Acquire<EntityDataUnit>(levelControl, position);
    // The record keeps a BattlingUnit of its own, assigned from the caller's; SetBattlingUnit can
    // replace it whole later.
    payload->UnitData = unitData;
    payload->side = side;
    payload->IsHero = isHero;
    payload->BelongToHeroId = belongToHeroId;
    payload->IsMonster = isMonster;
    payload->IsBoss = isBoss;
    return payload;
}

Pooled<EntityDataBallisticObject> EntityDataBallisticObject::Create(LevelControl& levelControl, int side,
                                                                    const DamageContext& damageContext,
                                                                    BallisticContext ballisticContext, float speed,
                                                                    bool explodeOnHit, float explodeArea,
                                                                    int targetEntityId, Vector2 startPos) {
    auto payload = Acquire<EntityDataBallisticObject>(levelControl, startPos);
    payload->side = side;
    // The attacker's half holds finished numbers, worked out when SetSourceInfo ran, so a buff
    // that the attacker gains during the flight does not alter this hit.
    payload->damageContext = damageContext;
    payload->ballisticContext = ballisticContext;
    payload->Speed = speed;
    payload->ExplodeOnHit = explodeOnHit;
    payload->ExplodeArea = explodeArea;
    // Kept as an id and not a pointer: whoever steers the shot must look the unit up again and may
    // find it gone.
    payload->TargetEntityId = targetEntityId;
    return payload;
}

Pooled<EntityDataEffect> EntityDataEffect::Create(LevelControl& levelControl, Vector2 position) {
    // An effect adds no fields of its own, so the base's level control, position and default
    // rotation are the whole record.
    return Acquire<EntityDataEffect>(levelControl, position);
}

Pooled<EntityDataNumberWords> EntityDataNumberWords::Create(LevelControl& levelControl, std::string_view text,
                                                            Color textColor, Vector2 startPos) {
    auto payload = Acquire<EntityDataNumberWords>(levelControl, startPos);
    // Copies the characters into the record's own string, so the caller's buffer may go as soon as
    // this returns.
    payload->NumberText = text;
    payload->TextColor = textColor;
    return payload;
}

Pooled<EntityDataFreeUnit> EntityDataFreeUnit::Create(LevelControl& levelControl, bool isFree, int unitNum,
                                                      Vector2 position) {
    auto payload = Acquire<EntityDataFreeUnit>(levelControl, position);
    payload->IsFree = isFree;
    payload->UnitNum = unitNum;
    return payload;
}

Pooled<EntityDataDeathHero> EntityDataDeathHero::Create(LevelControl& levelControl, int side, int heroId,
                                                        Vector2 position) {
    auto payload = Acquire<EntityDataDeathHero>(levelControl, position);
    payload->side = side;
    payload->HeroId = heroId;
    return payload;
}

}  // namespace Orvane
