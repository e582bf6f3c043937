// Whom a unit goes for, and where it stands: heroes on a small circle around the side's centre, and soldiers on rings
// around them, each camp in a sector of its own.
#include "battle/control/level_control.h"
#include "battle/control/level_manager.h"
#include "battle/units/unit/entity_monster_logic_base.h"

namespace Orvane {
namespace {

// Works out targets and places without changing the state of the battle. Target lookups go from a
// unit's side to the target recorded for that side, then to one monster or to the nearest of
// another side's victims. The formation methods return offsets, made by turning a direction
// through an angle and stretching it. The soldiers' places and the side's radius rest on the same
// ring count.
constexpr Vector2 kUp{0, 1};

// Rings hold `firstRing` places, then twice as many, three times as many, and so on.
int RingsFor(int count, int firstRing) {
    // Smallest whole r for which r(r+1)/2 * firstRing reaches count. With firstRing 6, 6 units
    // give (3 - 1) / 2 = 1 ring, while 7 give 1.11, rounded up to 2.
    return static_cast<int>(
        std::ceil((std::sqrt(8.f * static_cast<float>(count) / static_cast<float>(firstRing) + 1) - 1) / 2));
}

// Where the camp's sector begins. Four camps are turned so that their heroes stand in a diamond.
float SectorAngle(float campNumber, int campCount) {
    return 360.f / static_cast<float>(campCount) * (campNumber - (campCount == 4 ? 0.5f : 0));
}

}  // namespace

Bearing LevelControl::CalculateVector2BetweenEntities(const EntityUnitLogicBase& sourceEntity,
                                                      const EntityUnitLogicBase* targetEntity) {
    if (!targetEntity) return {};
    const Vector2 source = sourceEntity.Position();
    return {(targetEntity->Position() - source).Normalized(), targetEntity->EdgeDistanceFrom(source)};
}

EntityUnitLogicBase* LevelControl::FindNearestTargetEntity(const EntityUnitLogicBase& sourceUnit) const {
    const SideTarget target = dicSideTarget.ValueOr(sourceUnit.SideId());
    // The target belongs to the whole side, so all its units get the same monster, however far off
    // it is.
    if (target.type == SideType::Monster) return dicMonsters.ValueOr(target.id);
    return target.type == SideType::NormalSide ? FindNearestSideEntity(sourceUnit, target.id) : nullptr;
}

EntityUnitLogicBase* LevelControl::FindNearestSideEntity(const EntityUnitLogicBase& sourceUnit, int targetSide) const {
    Side* side = FindSide(targetSide);
    return side ? side->victims.NearestTo(sourceUnit.Position(), *side) : nullptr;
}

int LevelControl::FindMinNumCamp(int sideId) const {
    const Side* side = FindSide(sideId);
    if (!side) return kNoId;
    // Camps without a living hero are passed over. The strict < keeps the earlier camp on a tie:
    // promised counts of 4, 3, 3 give the second camp.
    const Camp* smallest = nullptr;
    for (const auto& [campId, camp] : side->Camps)
        if (camp->IsHeroAlive && (!smallest || camp->PromisedUnitCount() < smallest->PromisedUnitCount()))
            smallest = camp.get();
    return smallest ? smallest->CampId : kNoId;
}

int LevelControl::PlacesOnFirstRing(int campCount) const {
    return campCount == 5 ? levelManager->_baseCircleNumFor5Camp : levelManager->_baseCircleNum;
}

Vector2 LevelControl::CalculateHeroFormation(int campNumber, int campCount) const {
    if (campCount <= 1) return {};
    return Rotated(kUp, SectorAngle(static_cast<float>(campNumber) + 0.5f, campCount)) *
           levelManager->_heroCenterDistance;
}

Vector2 LevelControl::CalculateCircleFormation(float startAngle, int campNumber, int campCount, int unitNumber) const {
    // RingsFor divides by ownPlaces, so a camp gets at least one place even with more camps than
    // places. campCount must not be 0.
    const int places = PlacesOnFirstRing(campCount), ownPlaces = std::max(places / campCount, 1);
    const int ring = RingsFor(unitNumber + 1, ownPlaces);
    // Takes off the places on the camp's inner rings. With 12 places and 3 camps a camp owns 4, so
    // unitNumber 5 is on ring 2 at place 5 - 4 = 1, turned 360 / 24 * 1.5 = 22.5 degrees into its
    // sector.
    const int placeOnRing = unitNumber - ring * (ring - 1) / 2 * ownPlaces;
    const float angle = 360.f / static_cast<float>(places * ring) * (static_cast<float>(placeOnRing) + 0.5f) +
                        SectorAngle(static_cast<float>(campNumber), campCount) + startAngle;
    return Rotated(kUp, angle) *
           (levelManager->_heroCircleRadius + (static_cast<float>(ring) - 0.5f) * levelManager->_unitDiameter);
}

float LevelControl::CalculateSideRadius(int campCount, int unitCount) const {
    const int rings = RingsFor(unitCount, PlacesOnFirstRing(campCount));
    // Reaches the outer edge of the last ring, half a diameter beyond the centres of its soldiers.
    return levelManager->_heroCircleRadius + static_cast<float>(rings) * levelManager->_unitDiameter;
}

Vector2 LevelControl::CalculateSearchEnemyFormation(Vector2 pointV, int unitCount, int unitNumber, float distance) {
    if (unitCount == 0) return {};
    // Spreads the units over the half circle facing pointV: one unit goes straight ahead, two go
    // at 45 and -45 degrees.
    return Rotated(pointV.Normalized(),
                   90 - 180.f / static_cast<float>(unitCount) * (static_cast<float>(unitNumber) + 0.5f)) *
           distance;
}

}  // namespace Orvane
