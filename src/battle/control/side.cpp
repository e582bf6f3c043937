/*
 * Runs one army, made of camps that each have a hero and soldiers. The main camp's hero anchors
 * it: the centre, the circle and the health bar all go through MainHero, which is looked up anew
 * in the level's dicHeroes and can be null. Speed follows the slowest hero, and health is summed
 * over the camps on request. LevelControl::UpdateSide drives the buffs, the formation's turn and
 * the circle in each frame.
 */
#include "battle/control/side.h"

#include "battle/control/balance.h"
#include "battle/control/buff.h"
#include "battle/control/camera_control.h"
#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "data/tables/hero_views.h"

namespace Orvane {

Side::Side(LevelControl& levelControl, int id, bool isAI, bool isMonster, Color sideColor)
    : levelControl(levelControl), SideId(id), IsAI(isAI), IsMonster(isMonster), SideColor(sideColor) {}

// Defined here, where buff.h is included, because deleting the buffs needs their complete type.
Side::~Side() = default;

Camp* Side::FindCamp(int campId) const {
    const std::unique_ptr<Camp>* camp = Camps.Find(campId);
    return camp ? camp->get() : nullptr;
}

EntityUnitLogicBase* Side::MainHero() const { return levelControl.dicHeroes.ValueOr(MainCampId); }

std::optional<Vector2> Side::GetSideCenter() const {
    const EntityUnitLogicBase* hero = MainHero();
    if (!hero) return std::nullopt;
    // The main hero stands off the centre by the formation's offset for place 0, so taking that
    // away gives the centre: a hero at (3, 2) with an offset of (0, 0.8) gives (3, 1.2).
    return hero->Position() - levelControl.CalculateHeroFormation(0, Camps.Size());
}

float Side::GetSideRadius() const { return levelControl.CalculateSideRadius(Camps.Size(), UnitCount); }

Camp& Side::AddNewCamp(int campId, const HeroData& heroData, int number) {
    // Zero means that no camp has set a speed yet. After that the slower one wins: 3 and then 2.5
    // gives 2.5.
    if (SideMoveSpeed == 0 || SideMoveSpeed > heroData.MoveSpeed) SideMoveSpeed = heroData.MoveSpeed;
    return *Camps.Set(campId, std::make_unique<Camp>(*this, campId, heroData.Id, heroData.TroopId, number));
}

void Side::AddNewUnit(int campId, EntityUnitLogicBase& unit) {
    Camps.At(campId)->AddNewUnit(unit);
    // Must come before the camera call, since GetSideRadius depends on UnitCount.
    ++UnitCount;
    if (!IsAI) levelControl.cameraControl->SetSizeByPlayerRadius(GetSideRadius());
    RefreshHealthBar();
}

void Side::RecoverUnit(int campId, EntityUnitLogicBase& unit) { Camps.At(campId)->RecoverUnit(unit); }

// Takes the first other camp whose hero lives. If there is none, MainCampId stays as it was.
void Side::ChangeMainCamp() {
    for (const auto& [campId, camp] : Camps) {
        if (campId == MainCampId || !camp->IsHeroAlive) continue;
        MainCampId = campId;
        camp->Hero()->UpdateBuffIcon();
        UpdateSideCircle();
        return;
    }
}

// The main camp gets 0, then camps with a living hero, then the rest. With one fallen and one
// living camp beside the main one, the living gets 1 and the fallen 2, whatever their order in
// Camps.
void Side::ResetCampNumber() {
    if (Camp* main = FindCamp(MainCampId)) main->CampNumber = 0;
    int number = 1;
    for (bool withHero : {true, false})
        for (const auto& [campId, camp] : Camps)
            if (campId != MainCampId && camp->IsHeroAlive == withHero) camp->CampNumber = number++;
}

// Summed from zero on each call. The result refers to a member, so the next call overwrites it;
// copy it to compare two moments.
const BIorF& Side::GetAllSideMaxHealth() {
    CurrentMaxHealth = {};
    const float soldierWeight = Camps.IsEmpty() ? 0 : Camp::SoldierWeight();
    for (const auto& [campId, camp] : Camps) CurrentMaxHealth += camp->GetAllCampMaxHealth(soldierWeight);
    return CurrentMaxHealth;
}

const BIorF& Side::GetAllSideCurrentHealth() {
    CurrentHealth = {};
    const float soldierWeight = Camps.IsEmpty() ? 0 : Camp::SoldierWeight();
    for (const auto& [campId, camp] : Camps) CurrentHealth += camp->GetAllCampCurrentHealth(soldierWeight);
    return CurrentHealth;
}

void Side::AutoHeal() {
    for (const auto& [campId, camp] : Camps) camp->AutoHeal();
    RefreshHealthBar();
}

void Side::RefreshHealthBar() const {
    if (EntityUnitLogicBase* hero = MainHero()) hero->SetHealthPreference();
}

// Uses the heroes' current stats, so changes to MoveSpeedRate count, unlike in AddNewCamp. With no
// hero alive the old speed stays.
void Side::UpdateSideMoveSpeed() {
    std::optional<float> slowest;
    for (const auto& [campId, camp] : Camps) {
        if (!camp->IsHeroAlive) continue;
        const BattlingUnit& stats = camp->Hero()->Stats();
        const float speed = stats.MoveSpeedBase * stats.MoveSpeedRate;
        slowest = std::min(speed, slowest.value_or(speed));
    }
    SideMoveSpeed = slowest.value_or(SideMoveSpeed);
}

void Side::UpdateSideCircle() {
    if (EntityUnitLogicBase* hero = MainHero())
        hero->SetSideCircle(-levelControl.CalculateHeroFormation(0, Camps.Size()),
                            GetSideRadius() + Balance::Number("battle_magnet_range"));
}

void Side::UpdateBuff(float deltaTime) {
    // CheckTrigger must not add or remove buffs of this side, as that would break the loop. A buff
    // that runs out in this frame still gets its last check.
    for (const std::unique_ptr<Buff>& buff : SideBuffs) {
        buff->duration -= deltaTime;
        if (buff->buffTriggerType == BuffTriggerType::Interval) buff->CheckTrigger();
    }
    for (auto next = SideBuffs.begin(); next != SideBuffs.end();) {
        if ((*next)->duration > 0) {
            ++next;
            continue;
        }
        // The buff leaves the list before its remove trigger runs, so whatever the trigger
        // recalculates no longer finds it there. `next` is kept across that call, so the trigger
        // must not change the list.
        const std::unique_ptr<Buff> expired = std::move(*next);
        next = SideBuffs.erase(next);
        expired->BuffRemoveTrigger(*this);
    }
}

// Turning and resting take turns: rotationTime counts the turn down and rotationDuration the rest.
// A frame of 0.1 seconds turns the ring by 4.5 degrees. With both at zero it stands still until
// one is set elsewhere.
void Side::UpdateSideFormationStartAngle(float elapseSeconds) {
    constexpr float kDegreesPerSecond = 45, kRestSeconds = 2;
    if (rotationDuration > 0 && (rotationDuration -= elapseSeconds) <= 0) rotationTime = kRingTurnSeconds;
    if (rotationTime <= 0) return;
    currentFormationAngle = std::fmod(currentFormationAngle + kDegreesPerSecond * elapseSeconds, 360.f);
    if ((rotationTime -= elapseSeconds) <= 0) rotationDuration = kRestSeconds;
}

}  // namespace Orvane
