/*
 * Shows and hides the looks attached to a unit. The value of EnumPreferenceEffect indexes both the
 * table of looks and the slots, so the two must keep the enum's order. FindBelow fills the slots
 * and has to come first; until then they are null and the other calls pass over them.
 */
#include "battle/units/unit/effect_slots.h"

#include "platform/engine/scene_object.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace Orvane {
namespace {

struct Look {
    std::string_view child;
    std::string_view animation;  // none for a plain sprite
    // A plain sprite has no animation whose end could hide it, so it needs true here for
    // PreferenceEnd to take it away.
    bool lasts = false;
};

// In the order of EnumPreferenceEffect.
constexpr Look kLooks[kPreferenceEffectCount] = {
    {},
    {"skill_2003_effect", "", true},
    {"stun_effect", "touyun", true},
    {"red_buff_effect", "buff"},
    {"yellow_buff_effect", "buff"},
    {"blue_buff_effect", "buff"},
    {"normal_hit_effect", "effect"},
    {"skill_4001_effect", "affect"},
    {"skill_202_effect", "effect", true},
    {"recovery_effect", "effect", true},
};

int IndexOf(EnumPreferenceEffect effect) { return static_cast<int>(effect); }

}  // namespace

void EffectSlots::FindBelow(const SceneObject& effects) {
    // Starts at 1 because entry 0 names no child; its slot stays null, and triggering it does
    // nothing.
    for (int i = 1; i < kPreferenceEffectCount; ++i)
        slots_[i] = {effects.Find(kLooks[i].child), effects.Find<SkeletonRenderer>(kLooks[i].child)};
}

void EffectSlots::HideAll() {
    for (const Slot& slot : slots_)
        if (slot.object) slot.object->SetActive(false);
}

void EffectSlots::SetTimeScale(float rate) {
    // Makes a call in every frame cheap. It also means that a rate set before FindBelow does not
    // reach the skeletons when the same rate is set again.
    if (rate == timeScale_) return;
    timeScale_ = rate;
    for (const Slot& slot : slots_)
        if (slot.skeleton) slot.skeleton->timeScale = rate;
}

void EffectSlots::PreferenceTrigger(EnumPreferenceEffect effect) {
    const auto [object, skeleton] = slots_[IndexOf(effect)];
    const Look& look = kLooks[IndexOf(effect)];
    if (!object) return;
    object->SetActive(true);
    if (!skeleton) return;
    EntryHandlers& playing = skeleton->Play(look.animation, look.lasts);
    // The pointer is captured by value, since the handler runs long after this function has
    // returned.
    if (!look.lasts) playing.OnComplete(object, [slot = object](const TrackEntry&) { slot->SetActive(false); });
}

void EffectSlots::PreferenceLast(EnumPreferenceEffect effect, bool isMoving) {
    const SceneObject* object = slots_[IndexOf(effect)].object;
    // Acts when the aura's state differs from the movement, so calls in every frame do not restart
    // the animation. Other looks are left alone.
    if (effect != EnumPreferenceEffect::Skill_202 || !object || object->IsActive() == isMoving) return;
    isMoving ? PreferenceTrigger(effect) : PreferenceEnd(effect);
}

void EffectSlots::PreferenceEnd(EnumPreferenceEffect effect) {
    SceneObject* object = slots_[IndexOf(effect)].object;
    // A look that plays once is not cut short here; its completion handler hides it.
    if (object && kLooks[IndexOf(effect)].lasts) object->SetActive(false);
}

}  // namespace Orvane
