// Whom an army fights, and whether it stands or flees.
#include "battle/control/balance.h"
#include "battle/control/level_control.h"
#include "battle/control/side.h"
#include "battle/units/unit/entity_monster_logic_base.h"
#include "platform/base/random.h"

namespace Orvane {
namespace {

// Keeps the target that was offered with the least measure; of equals, the first.
struct Least {
    // The first offer is taken whatever its value, since measure means nothing while the target's
    // type is None. Offers of 5, 3 and 3 leave the second one.
    void Offer(SideType type, int id, float value) {
        if (target.type != SideType::None && value >= measure) return;
        target = {type, id};
        measure = value;
    }

    SideTarget target;
    float measure = 0;
};

}  // namespace

void Side::UpdateSideTarget() {
    // The entry is reset before anything else, so a side without a main hero ends up with no
    // target instead of its old one.
    SideTarget& target = levelControl.dicSideTarget.Set(SideId, {});
    const EntityUnitLogicBase* hero = MainHero();
    if (!hero) return;
    // The centre can be dereferenced because it is missing only without a main hero, which was
    // ruled out above.
    const SideTarget attacker = WeakestAttacker(*GetSideCenter());
    target = attacker.type != SideType::None ? attacker : NearestEnemy(*hero);
}

// Among those that are after this side and already inside its circle.
SideTarget Side::WeakestAttacker(Vector2 centre) const {
    const float radius = GetSideRadius();
    Least weakest;
    for (const auto& [sideId, target] : levelControl.dicSideTarget) {
        // The type is compared along with the id, so a side that is after a monster with the same
        // number does not count.
        if (target != SideTarget{SideType::NormalSide, SideId}) continue;
        const Side* other = levelControl.FindSide(sideId);
        const std::optional<Vector2> theirs = other ? other->GetSideCenter() : std::nullopt;
        // Only this side's radius is subtracted, so the other's centre has to lie inside the
        // circle: at distance 6 and radius 5 it is not yet an attacker. Weakness goes by absolute
        // health, not by rate.
        if (theirs && Distance(centre, *theirs) - radius <= 0)
            weakest.Offer(SideType::NormalSide, sideId, other->CurrentHealth.f);
    }
    for (const auto& [id, monster] : levelControl.dicMonsters)
        if (monster->GetEnemySide() == SideId &&
            Distance(centre, monster->Position()) - radius - monster->ignoreBodyDistance <= 0)
            weakest.Offer(SideType::Monster, id, monster->GetCurrentHealth().f);
    return weakest.target;
}

// Measures the gap between edges, which is negative when circles overlap: 10 apart with radii 4
// and 7 gives -1. If nothing was offered, the target is still None, so the range check cannot
// produce a false one.
SideTarget Side::NearestEnemy(const EntityUnitLogicBase& mainHero) const {
    const Vector2 position = mainHero.Position();
    const float radius = GetSideRadius();
    Least nearest;
    for (const auto& [sideId, other] : levelControl.dicSides)
        if (const EntityUnitLogicBase* theirs = sideId == SideId ? nullptr : other->MainHero())
            nearest.Offer(SideType::NormalSide, sideId,
                          Distance(position, theirs->Position()) - radius - other->GetSideRadius());
    for (const auto& [id, monster] : levelControl.dicMonsters)
        nearest.Offer(SideType::Monster, id,
                      Distance(position, monster->Position()) - radius - monster->ignoreBodyDistance);
    return nearest.measure <= mainHero.Stats().SearchEnemyRange ? nearest.target : SideTarget{};
}

// Works from the target stored by UpdateSideTarget. DecideOnEscape comes first and sees
// IsInbattling as the previous call left it, so a fight that begins in this call can lead to
// flight in the next one at the earliest.
void Side::CheckSideState() {
    const SideTarget target = levelControl.dicSideTarget.ValueOr(SideId);
    DecideOnEscape(target);
    IsInbattling = target.type != SideType::None && !shouldEscape;
    // Leaving the fight, by flight too, renews the chance for the next one.
    if (!IsInbattling) hasCheckedEscape = false;

    if (const EntityUnitLogicBase* hero = IsAI ? nullptr : MainHero())
        levelControl.UpdateLeaveDrugArrow(IsAnyoneInPoison(), hero->Position());
}

// An army that is losing gets one chance in each fight to run, and runs until it has healed enough.
void Side::DecideOnEscape(SideTarget target) {
    const float health = HealthRate(), threshold = Balance::Number("battle_ai_escape_k");
    // The tutorial stays in this branch, so no flight begins there. If k were 0.3 and kstop 2, an
    // army could take flight at 0.3 and would stop fleeing at 0.6.
    if (!IsInbattling || levelControl.IsTutorial()) {
        if (health >= threshold * Balance::Number("battle_ai_escape_kstop")) shouldEscape = false;
    } else if (health < HealthRateOf(target) && health <= threshold && !hasCheckedEscape) {
        // Set before the draw, so that a draw against fleeing is not repeated on every call until
        // it succeeds.
        hasCheckedEscape = true;
        shouldEscape = Random::Value() <= Balance::Number("battle_ai_escape_p");
    }
}

// A monster that is gone counts as 0, so nobody flees from it; a side that is gone counts as 1, as
// if in full health.
float Side::HealthRateOf(SideTarget target) const {
    if (target.type == SideType::Monster) {
        const EntityMonsterLogicBase* monster = levelControl.dicMonsters.ValueOr(target.id);
        return monster ? monster->GetCurrentHealthRate() : 0;
    }
    const Side* other = levelControl.FindSide(target.id);
    return other ? other->HealthRate() : 1;
}

bool Side::IsAnyoneInPoison() const {
    for (const auto& [campId, camp] : Camps) {
        if (const EntityUnitLogicBase* hero = camp->Hero(); hero && hero->isInDrug) return true;
        for (const auto& [id, unit] : camp->Units)
            if (unit->isInDrug) return true;
    }
    return false;
}

}  // namespace Orvane
