#pragma once

#include <array>

#include "battle/units/unit/preference_effect.h"

namespace Orvane {

class SceneObject;
class SkeletonRenderer;

// The looks that a unit carries with it, each a child that is hidden until it is wanted: stun stars, flashes, marks and
// auras. One that loops stays until it is ended; one that plays once hides itself. A template may leave any out.
class EffectSlots {
public:
    void FindBelow(const SceneObject& effects);
    void HideAll();
    void SetTimeScale(float rate);

    void PreferenceTrigger(EnumPreferenceEffect effect);
    // Each frame while a buff with this look lasts: the aura shows only on the move.
    void PreferenceLast(EnumPreferenceEffect effect, bool isMoving);
    void PreferenceEnd(EnumPreferenceEffect effect);

private:
    struct Slot {
        SceneObject* object = nullptr;
        SkeletonRenderer* skeleton = nullptr;
    };

    std::array<Slot, kPreferenceEffectCount> slots_;
    float timeScale_ = 1;
};

}  // namespace Orvane
