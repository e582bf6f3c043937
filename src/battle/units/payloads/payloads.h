/*
 * Holds the starting data of units, shots, effects, number texts, piles of soldiers and fallen
 * heroes. These records build on a base that carries the level control and the place, and a static
 * Create hands them out as pooled handles. The fields are public and unchecked, so whoever creates
 * the entity answers for sensible values.
 */
#pragma once

#include <string>
#include <string_view>

#include "battle/control/battling_unit.h"
#include "battle/units/payloads/entity_data_with_level_control.h"
#include "battle/units/unit/damage_context.h"

// The payloads of units and of the objects around them.
namespace Orvane {

// The sound of one shot.
struct BallisticContext {
    EnumSound HitSfx = EnumSound::None;
};

// A hero, a soldier or a monster.
struct EntityDataUnit final : EntityDataWithLevelControl {
    // Bools and ints convert into each other silently, so a call with side, isHero and
    // belongToHeroId in the wrong order still compiles.
    static Pooled<EntityDataUnit> Create(LevelControl& levelControl, const BattlingUnit& unitData, int side,
                                         bool isHero, int belongToHeroId, bool isMonster, bool isBoss,
                                         Vector2 position);
    // Swaps the stats alone; the side, the camp and the three flags stay as Create set them.
    void SetBattlingUnit(const BattlingUnit& battlingUnit) { UnitData = battlingUnit; }

    int side = 0;
    int BelongToHeroId = 0;  // its camp; a monster has none
    // Read separately: IsHero opens the rage counting in AddAttackCount, and IsBoss by itself
    // decides whether a monster gets an off-screen marker.
    bool IsHero = false, IsMonster = false, IsBoss = false;
    BattlingUnit UnitData;
};

// A shot in flight, carrying the hit it will deal and the sound context beside its speed, blast
// settings and target.
struct EntityDataBallisticObject final : EntityDataWithLevelControl {
    static Pooled<EntityDataBallisticObject> Create(LevelControl& levelControl, int side,
                                                    const DamageContext& damageContext,
                                                    BallisticContext ballisticContext, float speed, bool explodeOnHit,
                                                    float explodeArea, int targetEntityId, Vector2 startPos);

    int side = 0;
    DamageContext damageContext;
    BallisticContext ballisticContext;
    float Speed = 0;
    bool ExplodeOnHit = false;
    float ExplodeArea = 0;
    int TargetEntityId = 0;
};

// A one-shot effect, or the tutorial's circle.
struct EntityDataEffect final : EntityDataWithLevelControl {
    static Pooled<EntityDataEffect> Create(LevelControl& levelControl, Vector2 position);
};

struct EntityDataNumberWords final : EntityDataWithLevelControl {
    static Pooled<EntityDataNumberWords> Create(LevelControl& levelControl, std::string_view text, Color textColor,
                                                Vector2 startPos);

    std::string NumberText;
    Color TextColor;
};

// A pile of free soldiers.
struct EntityDataFreeUnit final : EntityDataWithLevelControl {
    static Pooled<EntityDataFreeUnit> Create(LevelControl& levelControl, bool isFree, int unitNum, Vector2 position);
    // Clears the flag and leaves UnitNum as it was, so the size of the pile can still be read
    // afterwards.
    void BeNotFree() { IsFree = false; }

    bool IsFree = false;
    int UnitNum = 0;
};

// Where a hero fell and whose it was. Side and camp are both plain ints, passed in that order, so
// a swap goes unnoticed by the compiler.
struct EntityDataDeathHero final : EntityDataWithLevelControl {
    static Pooled<EntityDataDeathHero> Create(LevelControl& levelControl, int side, int heroId, Vector2 position);

    int side = 0;
    int HeroId = 0;  // the fallen hero's camp
};

}  // namespace Orvane
