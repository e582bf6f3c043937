/*
 * Simulates short-lived sprite copies and draws them. A frame ages and moves what is out, drops
 * the expired, then emits what the rate has earned, so a new particle takes its first step in the
 * next frame. Emit fixes a particle's random values at birth, and Draw works out its size, colour
 * and turn from them and its age. Emit, LocalBounds and Draw must agree on the space that
 * worldSpace selects for positions.
 */
#include "platform/engine/render/particle_system.h"

#include "platform/base/service.h"
#include "platform/engine/fields.h"
#include "platform/engine/render/camera.h"

namespace Orvane {
namespace {

struct ParticleDice : RandomStream {
    float Within(Vector2 range) { return Range(range.x, range.y); }
};

// Past the pictures' reach, so that rounding never hides a particle that touches the view.
constexpr float kBoundsSlack = 0.1f;

// The farthest a corner of the rectangle is from the origin, about which it turns.
float ReachOf(const Rect& rect) {
    // A rectangle from (-0.5, -1) of size 2 by 3 gives (1.5, 2), so a reach of 2.5.
    const Vector2 far{std::max(std::abs(rect.x), std::abs(rect.x + rect.width)),
                      std::max(std::abs(rect.y), std::abs(rect.y + rect.height))};
    return far.Length();
}

}  // namespace

ORVANE_COMPONENT(ParticleSystem);

void ParticleSystem::Read(Fields& fields) {
    Renderer::Read(fields);
    fields.Read("sprite", sprite);
    fields.Read("playOnEnable", playOnEnable);
    fields.Read("loop", loop);
    fields.Read("duration", duration);
    fields.Read("burst", burst);
    fields.Read("rate", rate);
    fields.Read("maxParticles", maxParticles);
    fields.Read("worldSpace", worldSpace);
    fields.Read("area", area);
    fields.Read("radius", radius);
    fields.Read("lifetime", lifetime);
    fields.Read("speed", speed);
    fields.Read("direction", direction);
    fields.Read("gravity", gravity);
    fields.Read("drag", drag);
    fields.Read("angle", angle);
    fields.Read("spin", spin);
    fields.Read("faceMotion", faceMotion);
    fields.Read("scale", scale);
    fields.Read("endScale", endScale);
    fields.Read("startColor", startColor);
    fields.Read("endColor", endColor);
    fields.Read("fadeIn", fadeIn);
}

// The fraction in owed_ is kept, so what one round has earned counts towards the next.
void ParticleSystem::Play() {
    emitting_ = true;
    time_ = 0;
    Emit(burst);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::OnFrame(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Without the clamp, strong drag in a long frame would turn particles back: drag 3 over
        // 0.5 seconds gives -0.5, taken as 0.
        particle.velocity = (particle.velocity + gravity * seconds) * Clamp01(1 - drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Before emitting, so that the expired make room under maxParticles.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    // Only time within the round earns particles: at 0.95 of a duration of 1, a frame of 0.1
    // counts as 0.05.
    owed_ += rate * std::min(seconds, duration - time_);
    Emit(static_cast<int>(owed_));
    // Owing 2.7 emits 2 and keeps 0.7. The whole part goes even when maxParticles held some back,
    // so no backlog bursts out later.
    owed_ -= std::floor(owed_);
    time_ += seconds;
    if (time_ >= duration) loop ? Play() : Stop();
}

void ParticleSystem::Emit(int count) {
    ParticleDice& dice = Service<ParticleDice>();
    // World-space particles are placed once, at birth, which is why later moves of the object
    // leave them behind.
    const Affine place = worldSpace ? Object().LocalToWorld() : Affine{};
    for (; count > 0 && ParticleCount() < maxParticles; --count) {
        const Vector2 inBox{dice.Value() - 0.5f, dice.Value() - 0.5f};
        const Vector2 heading = Rotated({1, 0}, dice.Within(direction));
        // Braces evaluate from left to right, so the order of these throws is fixed; reordering
        // them changes which values a particle gets.
        particles_.push_back({place.Point(inBox * area + dice.InsideUnitCircle() * radius),
                              place.Direction(heading * dice.Within(speed)), dice.Within(angle), dice.Within(spin),
                              dice.Within(scale), dice.Within(lifetime), 0});
    }
}

std::optional<Rect> ParticleSystem::LocalBounds() const {
    if (worldSpace) return std::nullopt;
    if (particles_.empty()) return Rect{};
    // Starts at a real particle, since starting at zero would stretch the box to the origin.
    Vector2 lowest = particles_[0].position, highest = lowest;
    float largestScale = 0;
    for (const Particle& particle : particles_) {
        lowest = {std::min(lowest.x, particle.position.x), std::min(lowest.y, particle.position.y)};
        highest = {std::max(highest.x, particle.position.x), std::max(highest.y, particle.position.y)};
        // A particle of scale 2 counts as 2 with an endScale of 0.5, and as 6 with an endScale of
        // 3.
        largestScale = std::max(largestScale, std::abs(particle.scale));
    }
    // A particle's picture turns about its place, and its size goes from its scale towards the end scale.
    const float size = largestScale * std::max(1.f, std::abs(endScale));
    const float reach = ReachOf((sprite ? *sprite : Sprite::White()).WorldRect()) * size + kBoundsSlack;
    return Rect::Between(lowest - Vector2{reach, reach}, highest + Vector2{reach, reach});
}

void ParticleSystem::Draw(DrawList& list, const Affine& toScreen) {
    if (particles_.empty()) return;
    const Sprite& picture = sprite ? *sprite : Sprite::White();
    const Rect rect = picture.WorldRect();
    // World positions need the camera alone, as toScreen would apply the object's place again.
    // Stage draws renderers only while there is a main camera.
    const Affine space = worldSpace ? Camera::Main()->WorldToScreen() : toScreen;
    const Shading shading = material.ForPictures();
    for (const Particle& particle : particles_) {
        const float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float size = particle.scale * Lerp(1.f, endScale, t);
        const float turn = particle.angle + (faceMotion ? SignedAngle({1, 0}, particle.velocity) : 0);
        const Affine place = space * Affine::From(particle.position, turn, {size, size});
        // The bounds cover the whole cloud, so single particles may still lie outside the clip.
        if (!place.Bounds(rect).Overlaps(list.Clip())) continue;
        Color color = Lerp(startColor, endColor, t);
        // With a fadeIn of 0 this is not entered, so nothing divides by zero. At t 0.1 and fadeIn
        // 0.25 alpha is multiplied by 0.4.
        if (t < fadeIn) color.a *= t / fadeIn;
        list.AddQuad(picture.region, place, rect, color, shading);
    }
}

}  // namespace Orvane
