#include "battle/units/heroes/entity_casting_hero.h"

#include "platform/skeleton/skeleton_renderer.h"

namespace Orvane {

void EntityCastingHero::WindUp(std::string_view animation, Cast cast) {
    const TrackEntry* before = unitSkeleton->State().Current();
    if (!before || !IsSkill(*before)) wasWalking_ = before && before->Name() == "move";
    // Played first: that interrupts any earlier chant, which must not take this one with it.
    unitSkeleton->Play(animation).OnInterrupt(this, [this](const TrackEntry&) {
        if (!IsChannelling()) abnormalStates.ChantingSkill = false;
    });
    if (cast == Cast::Chanting) abnormalStates.ChantingSkill = true;
}

void EntityCastingHero::OnUnitEvent(const TrackEntry& track, const SkeletonEvent& event) {
    if (event.name != "attack") return;
    if (track.Name() == "attack")
        AttackOnBeat();
    else if (track.Name() == kSkill1Animation)
        Skill1Attack();
    else if (track.Name() == skill3Animation_)
        Skill3Attack();
}

void EntityCastingHero::OnUnitAnimationComplete(const TrackEntry& track) {
    if (IsSkill(track) && !IsChannelling()) FinishSkill();
}

void EntityCastingHero::FinishSkill() {
    abnormalStates.ChantingSkill = false;
    // Its states play an animation only when they change, so left alone it would slide about in the skill's last pose.
    const TrackEntry* current = unitSkeleton->State().Current();
    if (current && IsSkill(*current) && current->time >= current->animation->length)
        wasWalking_ ? PlayMove() : PlayIdle();
}

bool EntityCastingHero::IsSkill(const TrackEntry& track) const {
    return track.Name() == kSkill1Animation || track.Name() == skill3Animation_;
}

}  // namespace Orvane
