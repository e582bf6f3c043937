#pragma once

#include <string_view>

#include "battle/units/heroes/entity_hero_base.h"

namespace Orvane {

// A hero whose skills wind up: each plays an animation and takes effect on its beat, so one whose animation is replaced
// before then is lost. Its ordinary attacks make no sound.
class EntityCastingHero : public EntityHeroBase {
protected:
    // Whether it goes on deciding what to do meanwhile. A chant ends with its animation, however that ends.
    enum class Cast { Freely, Chanting };

    explicit EntityCastingHero(std::string_view skill3Animation) : skill3Animation_(skill3Animation) {}

    void WindUpSkill1() { WindUp(kSkill1Animation, Cast::Chanting); }
    void WindUpSkill3(Cast cast) { WindUp(skill3Animation_, cast); }
    virtual void Skill1Attack() = 0;
    virtual void Skill3Attack() = 0;

    // A skill that outlasts its animation holds the chant and the last pose, and calls FinishSkill when it is over.
    virtual bool IsChannelling() const { return false; }
    void FinishSkill();

private:
    static constexpr std::string_view kSkill1Animation = "skill_01";

    void OnUnitEvent(const TrackEntry& track, const SkeletonEvent& event) override;
    void OnUnitAnimationComplete(const TrackEntry& track) override;
    void WindUp(std::string_view animation, Cast cast);
    bool IsSkill(const TrackEntry& track) const;

    std::string_view skill3Animation_;
    bool wasWalking_ = false;
};

}  // namespace Orvane
