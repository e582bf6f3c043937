/*
 * Steers the player's army for one moment at a time. Decide builds a Tactician from the current
 * level, which measures the army once and then goes through its aims by urgency: poison, stronger
 * armies, the fight at hand, and last the best goal in sight, for which Weigh keeps a running
 * best. WayOfThePupil takes a simpler road that reckons no strength. Nothing is remembered between
 * calls, so the answer follows the level as it stands.
 */
#include "drive/tactics.h"

#include "battle/control/level_control.h"
#include "battle/control/level_manager.h"
#include "battle/units/objects/entity_free_unit.h"
#include "battle/units/unit/entity_monster_logic_base.h"
#include "core/game_entry.h"
#include "platform/framework/entity_module.h"

namespace Orvane::Drive {
namespace {

// Odds are our strength over theirs.
constexpr float kOddsToAttack = 1.25f, kOddsToStand = 0.8f, kOddsAgainstMonster = 2.5f;
// Between the edges of two armies.
constexpr float kAlarmGap = 4, kSight = 12;
constexpr float kRoomToBorder = 1;

// Two forces that fight it out are about as strong as the root of their health times their damage.
class Force {
public:
    // Goes by the health that is left and by damage over time, so a wounded army counts for less.
    // A missing unit adds nothing.
    void Add(const EntityUnitLogicBase* unit) {
        if (!unit) return;
        const BattlingUnit& stats = unit->Stats();
        health_ += unit->GetCurrentHealth().f;
        damage_ += stats.AttackBase * stats.AttackRate / stats.AttackInterval;
    }
    // Grows in step with numbers: ten units of health 100 and damage 4 give the root of 1000 * 40,
    // which is 200, and twenty give 400.
    float Strength() const { return std::sqrt(health_ * damage_); }

private:
    float health_ = 0, damage_ = 0;
};

float StrengthOf(const Side& side) {
    Force force;
    for (const auto& [campId, camp] : side.Camps) {
        force.Add(camp->Hero());
        for (const auto& [id, unit] : camp->Units) force.Add(unit);
    }
    return force.Strength();
}

float StrengthOf(const EntityUnitLogicBase& monster) {
    Force force;
    force.Add(&monster);
    return force.Strength();
}

class Tactician {
public:
    // The army's centre is read here without a test; the free Decide makes sure of a main hero
    // first.
    Tactician(const LevelControl& level, const Side& army)
        : level_(level),
          army_(army),
          centre_(*army.GetSideCenter()),
          radius_(army.GetSideRadius()),
          strength_(StrengthOf(army)) {}

    Plan Decide() {
        if (const Vector2 inward = AwayFromPoison(centre_, 0); !inward.IsZero()) return {inward};
        const Vector2 away = AwayFromTheStronger();
        // The push from the poison weighs less than the flight, so the two can't cancel out: (1,
        // 0) against (-1, 0) leaves (0.1, 0). A zero direction would mean to stand.
        if (!away.IsZero() && HasRoomToRun())
            return {away + AwayFromPoison(centre_ + away * kAlarmGap, 0) * 0.9f, true};
        if (!away.IsZero() || WantsItsFight()) return {};
        WeighPiles();
        WeighPrey();
        if (worth_ > 0) return {goal_ - centre_, goalRuns_};
        // With no goal it heads for the origin, until its own circle covers that point.
        return {centre_.Length() > radius_ ? -centre_ : Vector2{}};
    }

private:
    Vector2 Room() const { return level_.levelManager->GetDrugCloudPos() - Vector2{radius_, radius_}; }
    bool HasRoomToRun() const { return Room().x > radius_ + kAlarmGap; }

    // The way back in for an army centred there; none when it is clear of the poison.
    Vector2 AwayFromPoison(Vector2 point, float slack) const {
        // The clear area lies around the origin, less the army's radius. With the cloud at 20 and
        // a radius of 3 the limit is 17, and an army beyond 16 turns back. However far the area
        // closes, a distance of up to 1 from the middle counts as clear.
        const Vector2 room = Room();
        const auto back = [slack](float at, float limit) {
            return std::abs(at) > std::max(limit - kRoomToBorder, kRoomToBorder) + slack ? -std::copysign(1.f, at)
                                                                                         : 0.f;
        };
        return Vector2{back(point.x, room.x), back(point.y, room.y)}.Normalized();
    }

    float GapTo(const Side& other) const {
        return Distance(centre_, *other.GetSideCenter()) - radius_ - other.GetSideRadius();
    }
    // Stands first in the conditions that use it, so that centres are read just of armies with a
    // main hero.
    bool IsRival(const Side& other) const { return &other != &army_ && other.MainHero(); }

    Vector2 AwayFromTheStronger() const {
        Vector2 away;
        for (const auto& [id, other] : level_.dicSides)
            if (IsRival(*other) && GapTo(*other) < kAlarmGap && strength_ < kOddsToStand * StrengthOf(*other))
                away += (centre_ - *other->GetSideCenter()).Normalized();
        return away.Normalized();
    }

    bool WantsItsFight() const {
        const SideTarget target = level_.dicSideTarget.ValueOr(army_.SideId);
        const EntityMonsterLogicBase* monster =
            target.type == SideType::Monster ? level_.dicMonsters.ValueOr(target.id) : nullptr;
        return monster ? strength_ > kOddsAgainstMonster * StrengthOf(*monster) : target.type == SideType::NormalSide;
    }

    // A goal is worth the soldiers that it brings for each step of the way.
    void Weigh(Vector2 goal, float soldiers, bool runs) {
        // The way counts from the army's edge, and the 1 keeps a goal within reach from dividing
        // by zero. Ten soldiers at a way of 4 are worth 2 and lose to six at 1, worth 3. The slack
        // gives back the radius that Room took off, for the goal is a point and not an army.
        const float way = std::max(Distance(centre_, goal) - radius_, 0.f);
        if (way > kSight || !AwayFromPoison(goal, radius_).IsZero() || soldiers / (way + 1) <= worth_) return;
        worth_ = soldiers / (way + 1);
        goal_ = goal;
        goalRuns_ = runs;
    }

    void WeighPiles() {
        for (const auto& [id, pile] : level_.dicFreeUnits)
            Weigh(pile->Position(), static_cast<float>(pile->Data().UnitNum), false);
    }

    void WeighPrey() {
        // A fight takes its time, and only some of the fallen change sides.
        constexpr float kYield = 0.3f;
        // With a strength of 100 it hunts rivals below 80 and flees from near ones above 125;
        // between the two it does neither.
        for (const auto& [id, other] : level_.dicSides)
            if (IsRival(*other) && strength_ > kOddsToAttack * StrengthOf(*other))
                Weigh(*other->GetSideCenter(), kYield * static_cast<float>(other->UnitCount), true);
        for (const auto& [id, monster] : level_.dicMonsters)
            if (strength_ > kOddsAgainstMonster * StrengthOf(*monster))
                Weigh(monster->Position(), kYield * static_cast<float>(monster->Stats().KilledFreeUnitsNum), false);
    }

    const LevelControl& level_;
    const Side& army_;
    const Vector2 centre_;
    const float radius_, strength_;
    Vector2 goal_;
    float worth_ = 0;
    bool goalRuns_ = false;
};

}  // namespace

Plan Decide(const LevelControl& level) {
    const Side* army = level.FindSide(kPlayerSideId);
    return army && army->MainHero() ? Tactician(level, *army).Decide() : Plan{};
}

Vector2 WayOfThePupil(const LevelControl& level) {
    const Side* army = level.FindSide(kPlayerSideId);
    if (!army || !army->MainHero()) return {};
    const Vector2 here = army->MainHero()->Position();
    if (const Entity* circle = GameEntry::Entity().GetEntity(level.CurrentGuideCircleId))
        return circle->Logic<EntityLogicWithLevelControl>()->Position() - here;
    if (level.dicSideTarget.ValueOr(kPlayerSideId).type == SideType::NormalSide) return {};

    Vector2 way;
    // Keeps the nearest goal so far, measured from the hero; a zero way means that none was found
    // yet.
    const auto consider = [&](Vector2 goal) {
        if (way.IsZero() || Distance(here, goal) < way.Length()) way = goal - here;
    };
    for (const auto& [id, other] : level.dicSides)
        if (other.get() != army && other->MainHero()) consider(other->MainHero()->Position());
    if (way.IsZero())
        for (const auto& [id, pile] : level.dicFreeUnits) consider(pile->Position());
    return way;
}

}  // namespace Orvane::Drive
