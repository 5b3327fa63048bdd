/*
 * Simulates short-lived sprites and draws them. Emitting appends to one list, each frame moves and
 * ages what is in it, and drawing reads scale and opacity from the share of life that has passed.
 * Emission has its own flag, so a stopped emitter still plays out the particles that it has.
 */
#include "engine/animation/particles.hpp"

#include "base/changes.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/time.hpp"

namespace dm {
namespace {

// Its step notes the particles that it moves.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Particles));

}  // namespace

void Particles::Play() {
    clock_ = owed_ = 0;
    // With neither a rate nor loops, the burst below is the whole effect.
    emitting_ = settings.rate > 0 || settings.loops;
    Emit(settings.burst);
}

void Particles::OnEnable() {
    if (settings.playOnEnable) Play();
}

// Stopping alone would leave the living particles in the list, to reappear when the node is
// enabled again.
void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::Emit(int count) {
    const auto draw = [this](ParticleSettings::Between range) { return random_.Range(range.min, range.max); };
    while (count-- > 0) {
        // Spin is drawn ahead because the angle depends on it: a particle without spin starts at 0
        // degrees, any other at a random angle.
        const float heading = Radians(draw(settings.direction)), spin = draw(settings.spin);
        particles_.push_back({
            .position = settings.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
            .velocity = Vec2(std::cos(heading), std::sin(heading)) * draw(settings.speed),
            .angle = spin == 0 ? 0 : draw({0, 360}),
            .spin = spin,
            .size = draw(settings.size),
            .lifetime = draw(settings.lifetime),
            .sprite = random_.Range(0, static_cast<int>(settings.sprites.size())),
            .color = random_.Pick(settings.colors),
        });
    }
}

void Particles::Update() {
    if (!IsPlaying()) return;
    Changes::Note();
    // The exponential makes slowing independent of the frame rate: with a drag of 1, one step of a
    // second or two of half a second both keep about 37% of the speed.
    const float step = Time::Delta(), slowing = std::exp(-settings.drag * step);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + settings.gravity * step) * slowing;
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
        particle.age += step;
    }
    // Runs before the emission below, so new particles are first drawn at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    // Carries the fraction over: a rate of 50 and a step of 0.05 owe 2.5, so 2 come now and 0.5
    // stays, and the next frame owes 3.
    owed_ += settings.rate * step;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    if ((clock_ += step) < settings.duration) return;
    clock_ = 0;
    emitting_ = settings.loops;
    if (emitting_) Emit(settings.burst);
}

void Particles::Draw(DrawList& list) {
    for (const Particle& particle : particles_) {
        const Sprite& sprite = settings.sprites.at(particle.sprite);
        // Dividing by the sprite's width makes `size` the drawn width: 40 for a sprite 80 wide
        // scales it by 0.5, and its height in proportion.
        const float life = particle.age / particle.lifetime,
                    scale = particle.size * settings.scale.Evaluate(life) / sprite.Size().x;
        list.Add(sprite, Rect::FromCenter({}, sprite.Size()),
            particle.color.WithAlpha(particle.color.a * settings.alpha.Evaluate(life)),
            Affine::From(particle.position, particle.angle, Vec2(scale)));
    }
}

}  // namespace dm
