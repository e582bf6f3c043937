#pragma once

#include "battle/units/payloads/payloads.h"

// The payloads of the heroes' skill entities. A Create throws when the skill's row lacks a value that it reads.
namespace Orvane {

struct SkillData;

// What they all carry.
struct EntityDataSkillBase : EntityDataWithLevelControl {
    int side = 0;
    BallisticContext ballisticContext;

protected:
    template <class Payload>
    static Pooled<Payload> AcquireSkill(LevelControl& levelControl, int side, BallisticContext ballisticContext,
                                        Vector2 position, Vector3 rotation = {}) {
        Pooled<Payload> payload = Acquire<Payload>(levelControl, position, rotation);
        payload->side = side;
        payload->ballisticContext = ballisticContext;
        return payload;
    }
};

// One blade of the ring.
struct EntityDataSkill301001 final : EntityDataSkillBase {
    static Pooled<EntityDataSkill301001> Create(LevelControl& levelControl, int side, const SkillData& skillData,
                                                const DamageContext& damageContext, BallisticContext ballisticContext,
                                                Vector2 position, Vector3 rotation);

    Vector2 HeroPos;  // where it was cast
    float Length = 0, Width = 0;
    float SingleDuration = 0;  // seconds each way
    DamageContext damageContext;
};

// One bomb.
struct EntityDataSkill301003 final : EntityDataSkillBase {
    static Pooled<EntityDataSkill301003> Create(LevelControl& levelControl, int side, const SkillData& skillData,
                                                const DamageContext& damageContext, BallisticContext ballisticContext,
                                                Vector2 position);

    float BombArea = 0;  // the blast's radius
    DamageContext damageContext;
};

// A stunning area. It stands at the origin unless the caller moves it.
struct EntityDataSkill302001 final : EntityDataSkillBase {
    static Pooled<EntityDataSkill302001> Create(LevelControl& levelControl, int side, const SkillData& skillData,
                                                const DamageContext& damageContext, BallisticContext ballisticContext,
                                                Vector3 rotation);

    float StunDuration = 0;
    DamageContext damageContext;
};

// One snare. The caller sets its position.
struct EntityDataSkill302003 final : EntityDataSkillBase {
    static Pooled<EntityDataSkill302003> Create(LevelControl& levelControl, int side, int targetEntityId,
                                                const SkillData& skillData, const DamageContext& damageContext,
                                                BallisticContext ballisticContext);

    int TargetEntityId = 0;
    float ImmobilizeDuration = 0;
    DamageContext damageContext;
};

// The gale's picture.
struct EntityDataSkill303001 final : EntityDataSkillBase {
    static Pooled<EntityDataSkill303001> Create(LevelControl& levelControl, int side, Vector2 targetPos,
                                                Vector2 position, Vector3 rotation, BallisticContext ballisticContext);

    Vector2 TargetPos;
};

// What the shots that follow their target carry.
struct EntityDataHomingSkill : EntityDataSkillBase {
    int TargetEntityId = 0;
    DamageContext damageContext;
    float Speed = 0;
};

// The bouncing arrow.
struct EntityDataSkill303003 final : EntityDataHomingSkill {
    static Pooled<EntityDataSkill303003> Create(LevelControl& levelControl, int side, int targetEntityId,
                                                const DamageContext& damageContext, BallisticContext ballisticContext,
                                                float speed, const SkillData& skillData, Vector2 position);
    void SetNewTarget(int targetEntityId) { TargetEntityId = targetEntityId; }
    void RicochetHit() { --LastRicochetNum; }

    int LastRicochetNum = 0;  // bounces left
    float RicochetArea = 0;   // how far it looks for the next target
};

// The beam's picture.
struct EntityDataSkill304001 final : EntityDataSkillBase {
    static Pooled<EntityDataSkill304001> Create(LevelControl& levelControl, int side, const SkillData& skillData,
                                                Vector2 position, Vector3 rotation, BallisticContext ballisticContext);

    float Duration = 0;
};

// One missile of the volley.
struct EntityDataSkill304003 final : EntityDataHomingSkill {
    static Pooled<EntityDataSkill304003> Create(LevelControl& levelControl, int side, int targetEntityId,
                                                const DamageContext& damageContext, BallisticContext ballisticContext,
                                                float speed, const SkillData& skillData, Vector2 position);
};

}  // namespace Orvane
