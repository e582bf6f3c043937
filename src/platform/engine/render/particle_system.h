#pragma once

#include <vector>

#include "platform/base/random.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sprite.h"

namespace Orvane {

// Throws out copies of a sprite that fly, turn, change and vanish. It is only for show, and leaves the game's random
// numbers alone. Each particle takes its own value from a Vector2 that is a range.
class ParticleSystem final : public Renderer {
public:
    const Sprite* sprite = nullptr;
    bool playOnEnable = true;
    bool loop = false;
    float duration = 1;  // of one round of emitting
    int burst = 0;       // at the start of each round
    float rate = 0;      // per second
    int maxParticles = 200;
    // Particles stay behind when the object moves.
    bool worldSpace = false;

    // They start within a box of this size, plus a circle of this radius.
    Vector2 area;
    float radius = 0;
    Vector2 lifetime{1, 1};
    Vector2 speed{1, 1};
    Vector2 direction{0, 360};
    Vector2 gravity;
    float drag = 0;  // the share of speed lost in a second, at first
    Vector2 angle, spin;
    bool faceMotion = false;
    Vector2 scale{1, 1};
    float endScale = 1;  // a factor
    Color startColor, endColor = kWhite.WithAlpha(0);
    float fadeIn = 0;  // as a share of the lifetime

    // Starts a round; particles already out live on.
    void Play();
    // Stops emitting.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Read(Fields& fields) override;
    // Around the particles that are out now, so that a system out of sight is not asked to draw; it runs all the same,
    // and throws its dice as it would on screen. Nothing for particles left in the world, which are where they are.
    std::optional<Rect> LocalBounds() const override;
    void Draw(DrawList& list, const Affine& toScreen) override;

private:
    struct Particle {
        Vector2 position, velocity;
        float angle, spin, scale, lifetime, age;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(float seconds) override;
    void Emit(int count);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    float owed_ = 0;  // the part of a particle that the rate has earned so far
};

}  // namespace Orvane
