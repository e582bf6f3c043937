#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/engine/component.h"

// Small components that bring a map's scenery to life. Templates carry them; the game's rules know nothing of them.
namespace Orvane {

class ParticleSystem;
class SkeletonRenderer;

// Loops each skeleton's first animation after a wait of its own, so that like things do not move in step.
class SceneSkeletonAnimMananger final : public Component {
public:
    std::vector<Ref<SkeletonRenderer>> skeletonAnimations;

    void Read(Fields& fields) override;

private:
    void OnStart() override;
};

// Plays a particle system every `interval` seconds of the calendar's clock.
class IntervalParticleSystemPlayer final : public Component {
public:
    Ref<ParticleSystem> particleSystemToPlay;
    float interval = 0;

    void Read(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame(float seconds) override;

    double m_NextPlayTime = 0;
};

// Turns its object by the same Euler degrees in every frame, however long the frame is.
class Rotator final : public Component {
public:
    Vector3 rotationSpeed;

    void Read(Fields& fields) override;

private:
    void OnFrame(float seconds) override;
};

}  // namespace Orvane
