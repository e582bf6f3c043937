#pragma once

#include "battle/control/level_control.h"
#include "battle/units/payloads/skill_payloads.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/tween/tween.h"

// The bases of what the heroes' skills put on the map.
namespace Orvane {

// A skill's object, whose skeleton and tweens follow the battle's pause and speed. Its tweens end when it is hidden.
template <class OwnData>
class SkillEntity : public BattleEntity<OwnData> {
protected:
    using BattleEntity<OwnData>::BattleEntity;

    void OnInit(const Parcel& userData) override {
        BattleEntity<OwnData>::OnInit(userData);
        SceneObject& picture = this->Object().Require("skill_skeleton");
        skillSkeleton = &picture.Require<SkeletonRenderer>();
        lift_ = picture.LocalPosition();
    }

    void Begin() override {
        this->SetPaused(this->levelControl->pause);
        // The template holds the picture above the ground, and up stays up however the entity is turned.
        skillSkeleton->Object().SetPosition(this->Position() + lift_);
    }

    void SetClockRate(float rate) override {
        skillSkeleton->timeScale = rate;
        Tween::SetTimeScaleOfAll(this, rate);
    }

    // From its tail to its tip, as it is turned now.
    Vector2 Axis() const {
        return this->Object().Require("end_point").Position() - this->Object().Require("start_point").Position();
    }

    // A skill's hits are heard where it was cast.
    void PlayHitSound() const { this->PlaySoundAt(this->Data().ballisticContext.HitSfx, this->Data().Position.XY()); }

    SkeletonRenderer* skillSkeleton = nullptr;

private:
    Vector2 lift_;
};

// A shot that follows its target until it reaches its body, and vanishes when the target falls first.
template <class OwnData>
class HomingSkillEntity : public SkillEntity<OwnData> {
protected:
    using SkillEntity<OwnData>::SkillEntity;

    virtual Vector2 AimPointOn(const EntityUnitLogicBase& target) const = 0;
    virtual void SkillHit(EntityUnitLogicBase& target) = 0;

private:
    void OnInit(const Parcel& userData) override {
        SkillEntity<OwnData>::OnInit(userData);
        baseV = this->Axis();
    }

    void Advance(float seconds) override {
        const EntityDataHomingSkill& shot = this->Data();
        EntityUnitLogicBase* target = this->levelControl->allUnits.ValueOr(shot.TargetEntityId);
        if (!target) return this->HideSelf();
        const Vector2 from = this->Position(), goal = AimPointOn(*target);
        this->skillSkeleton->Object().SetLocalAngle(SignedAngle(baseV, goal - from));
        // Never past the goal: on long frames it would swing to and fro across the body without ever being inside.
        const Vector2 next = MoveTowards(from, goal, shot.Speed * seconds);
        this->Object().SetPosition(next);
        if (Distance(next, goal) <= target->ignoreBodyDistance) SkillHit(*target);
    }

    Vector2 baseV;  // the way its picture points when it is not turned
};

}  // namespace Orvane
