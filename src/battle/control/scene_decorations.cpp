/*
 * Three independent pieces of scenery: skeletons that start out of step, a particle system on a
 * timer, and a steady turn. Each reads its settings from its template's fields and then runs by
 * itself.
 */
#include "battle/control/scene_decorations.h"

#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/base/service.h"
#include "platform/engine/fields.h"
#include "platform/engine/render/particle_system.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace Orvane {
namespace {

// Redecorating a map must not change how a seeded battle goes.
struct DecorationRandom {
    RandomStream stream;
};

}  // namespace

ORVANE_COMPONENT(SceneSkeletonAnimMananger);
ORVANE_COMPONENT(IntervalParticleSystemPlayer);
ORVANE_COMPONENT(Rotator);

void SceneSkeletonAnimMananger::Read(Fields& fields) { fields.Read("skeletonAnimations", skeletonAnimations); }

void SceneSkeletonAnimMananger::OnStart() {
    for (const Ref<SkeletonRenderer>& skeleton : skeletonAnimations) {
        // Empty references and skeletons without animations are passed over, since front() needs
        // at least one.
        if (!skeleton || !skeleton->Data() || skeleton->Data()->animations.empty()) continue;
        const float delay = Service<DecorationRandom>().stream.Value();
        skeleton->State().AddAnimation(0, skeleton->Data()->animations.front().name, true, delay);
    }
}

void IntervalParticleSystemPlayer::Read(Fields& fields) {
    fields.Read("particleSystemToPlay", particleSystemToPlay);
    fields.Read("interval", interval);
}

// The first play comes after one full interval, not at the start.
void IntervalParticleSystemPlayer::OnStart() { m_NextPlayTime = Clock::Now() + interval; }

void IntervalParticleSystemPlayer::OnFrame(float) {
    const double now = Clock::Now();
    if (!particleSystemToPlay || now < m_NextPlayTime) return;
    particleSystemToPlay->Play();
    // Counted from now, not from the time due, so a long gap brings one play instead of a burst.
    // An interval of 0 plays in each frame.
    m_NextPlayTime = now + interval;
}

void Rotator::Read(Fields& fields) { fields.Read("rotationSpeed", rotationSpeed); }

void Rotator::OnFrame(float) {
    // Whole turns are dropped, or in time a small step would be lost in a large angle.
    const Vector3 sum = Object().LocalRotation() + rotationSpeed;
    // std::fmod keeps the sign, so turning backwards works too: -370 becomes -10.
    Object().SetLocalRotation({std::fmod(sum.x, 360.f), std::fmod(sum.y, 360.f), std::fmod(sum.z, 360.f)});
}

}  // namespace Orvane
