// What happens to a unit: hits, healing, death, buffs and abnormal states.
#include "battle/control/buff.h"
#include "battle/control/level_control.h"
#include "battle/units/unit/entity_unit_logic_base.h"
#include "core/util/int_string_utility.h"
#include "platform/base/random.h"

namespace Orvane {
namespace {

// Carries a hit from its context to the number on screen, the health bar and, at zero health, the
// removal of the unit. ReceiveDamage works out the damage, and SetHealth stores the result and
// passes it to the camp; healing takes the same way. Stun, immobilize and forced move only set
// fields and start effects, and CheckAbnormalStateTime counts them down later, together with the
// flash of a hit. UnitDie can take the unit off the field, so it comes last in the path of a hit.
constexpr Color kPlayerDamageColor = Color::FromBytes(255, 50, 50), kHealColor = Color::FromBytes(42, 255, 26);
constexpr float kDamageScatter = 0.1f, kHealScatter = 0.5f;
constexpr float kTutorialDamageFactor = 3, kTutorialLeastHealthRate = 0.1f;

// True when the state has just run out.
bool CountDown(bool& state, float& secondsLeft, float seconds) {
    // Time is taken off only while the state is on. With 0.05 seconds left and a frame of 0.1, the
    // rest is -0.05, so the state goes off and the caller hears of it once.
    if (!state || (secondsLeft -= seconds) > 0) return false;
    state = false;
    return true;
}

}  // namespace

void EntityUnitLogicBase::ReceiveDamage(const DamageContext& hit) {
    if (!Available() || health.f <= 0) return;
    ++levelControl->hitCount;
    // The hit belongs to the caller and is const, so this target's own figures go into a copy.
    DamageContext context = hit;
    context.SetTargetInfo(Stats(), health);
    BIorF damage = context.CalculateDamage();
    if (levelControl->IsTutorial()) damage = ApplyTutorialRules(damage, context.SourceSide);
    // Negative damage would add health in the subtraction below, so it counts as none.
    if (damage.f < 0) damage = {};

    // Both countdowns start over even when the damage came out as zero.
    levelControl->ResetSideAutoHealCountdown(context.SourceSide);
    levelControl->ResetSideAutoHealCountdown(sideId_);
    ShowNumber(IntStringUtility::BigIntegerToString02(damage.bi),
               sideId_ == kPlayerSideId ? kPlayerDamageColor : kWhite, kDamageScatter);
    SetHealth(health - damage);
    // A dead unit skips the effects, the flash and the hit count, which would otherwise act on a
    // unit that has been removed.
    if (health.f <= 0) return UnitDie(context.SourceSide);

    for (int i = 0; i < kPreferenceEffectCount; ++i)
        if (const auto effect = static_cast<EnumPreferenceEffect>(i); context.HasEffect(effect))
            effects.PreferenceTrigger(effect);
    if (!isInHit) SetFlash(true);
    AddBeHitCount();
    // Counting the hit can fire a skill that ends this unit, so its presence is tested again.
    if (Available()) SetHealthPreference();
}

void EntityUnitLogicBase::SetHealth(const BIorF& value) {
    health = value;
    // The camp is told by unit number, so nothing is reported until the unit has both a camp and a
    // number.
    if (Available() && camp_ && unitNumber != kNoId) camp_->NoteHealth(unitNumber, health.f);
}

// The player hits hard and cannot lose a unit.
BIorF EntityUnitLogicBase::ApplyTutorialRules(BIorF damage, int sourceSide) const {
    if (sourceSide == kPlayerSideId) damage *= kTutorialDamageFactor;
    // Spares a player's unit that is low already, and any that the blow would finish: with 30 of
    // 100 left, damage of 30 becomes none, while 29 goes through and leaves 1.
    const bool spared =
        sideId_ == kPlayerSideId && (GetCurrentHealthRate() <= kTutorialLeastHealthRate || damage.f >= health.f);
    return spared ? BIorF() : damage;
}

void EntityUnitLogicBase::HealSelf(float healthRate) {
    BIorF amount = healthRate * maxHealth;
    // Healing is cut to what is missing: at 95 of 100 a rate of 0.1 gives 10, so health becomes
    // 100 and the number shown is 5.
    if ((health + amount).f > maxHealth.f) {
        amount = maxHealth - health;
        SetHealth(maxHealth);
    } else {
        SetHealth(health + amount);
    }
    // Judged by its text, so that an amount which would read as 0 does not rise as a number.
    if (const std::string text = IntStringUtility::BigIntegerToString02(amount.bi); text != "0")
        ShowNumber(text, kHealColor, kHealScatter);
    SetHealthPreference();
    if (autoRecoveHealthAni) autoRecoveHealthAni->SetActive(GetCurrentHealthRate() < 1);
}

void EntityUnitLogicBase::ShowNumber(const std::string& text, Color color, float scatter) {
    levelControl->CreateNumberWordsEntity(HitPoint() + Vector2{Random::Range(-scatter, scatter), 0}, text, color);
}

void EntityUnitLogicBase::UnitDie(int /*killerSide*/) {
    // Read before the removal, because the death effect still needs the place afterwards.
    const Vector2 hitPoint = HitPoint();
    if (Data().IsHero) {
        if (side_ && !side_->IsAI) levelControl->RefreshHeroUIInfo(belongToHeroId, 0, 0, 0);
        levelControl->RemoveHero(sideId_, belongToHeroId, Id());
    } else {
        levelControl->RemoveUnit(sideId_, belongToHeroId, Id());
    }
    levelControl->CreateEffectEntity(EnumEntity::EffectDeathUnit, hitPoint);
}

void EntityUnitLogicBase::UpdateBuffEffects() {
    if (!side_) return;
    // Starts from the unbuffed stats each time; building on the present ones would count the same
    // buffs again at every call.
    BattlingUnit stats = Stats().Unbuffed();
    for (const std::unique_ptr<Buff>& buff : side_->SideBuffs)
        for (const BuffEffect& effect : buff->buffEffectList)
            stats.SetEffectValue(effect.type, effect.value, effect.calculateType);
    Data().SetBattlingUnit(stats);
}

void EntityUnitLogicBase::ForceMove(Vector2 targetPos, float moveDuration) {
    if (!Available()) return;
    PlayIdle();
    // A zero duration only makes the unit stand, and must not reach the division below.
    if (moveDuration == 0) return;
    abnormalStates.ForceMove = true;
    abnormalStates.ForceMoveDuration = moveDuration;
    abnormalStates.ForceMoveTargetPos = targetPos;
    // The speed is fixed once, so that the way fills the duration: 6 units in 0.5 seconds gives 12
    // a second.
    abnormalStates.ForceMoveSpeed = Distance(Position(), targetPos) / moveDuration;
}

void EntityUnitLogicBase::BeStun(float duration) {
    if (!Available()) return;
    abnormalStates.Stun = true;
    // A new stun replaces the time left and does not add to it: 0.5 on top of 2 leaves 0.5.
    abnormalStates.StunLastTime = duration;
    effects.PreferenceTrigger(EnumPreferenceEffect::Stun);
    PlayIdle();
}

void EntityUnitLogicBase::BeImmobilize(float duration, EnumPreferenceEffect PEType) {
    if (!Available()) return;
    abnormalStates.Immobilize = true;
    abnormalStates.ImmobilizeLastTime = duration;
    abnormalStates.ImmobilizeEffect = PEType;
    effects.PreferenceTrigger(PEType);
    PlayIdle();
}

void EntityUnitLogicBase::CheckAbnormalStateTime(float seconds) {
    UnitAbnormalStates& states = abnormalStates;
    if (states.ForceMove) {
        const Vector2 next = MoveTowards(Position(), states.ForceMoveTargetPos, states.ForceMoveSpeed * seconds);
        MoveTo(next);
        // Ends on time or on arrival, whichever comes first.
        states.ForceMove = (states.ForceMoveDuration -= seconds) > 0 && next != states.ForceMoveTargetPos;
    }
    if (CountDown(states.Stun, states.StunLastTime, seconds)) effects.PreferenceEnd(EnumPreferenceEffect::Stun);
    if (CountDown(states.Immobilize, states.ImmobilizeLastTime, seconds))
        effects.PreferenceEnd(states.ImmobilizeEffect);
    if (CountDown(isInHit, inHitLastTime, seconds)) SetFlash(false);
}

}  // namespace Orvane
