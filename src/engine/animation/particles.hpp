#pragma once

#include <vector>

#include "base/random.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/ease.hpp"

namespace dm {

/// Lengths are in the node's units, times in seconds, angles in degrees from the right.
struct ParticleSettings {
    /// Each particle draws its own value from between the two.
    struct Between {
        float min = 0, max = min;
    };

    /// A particle takes one of each at random.
    std::vector<Sprite> sprites;
    std::vector<Color> colors{Color()};

    /// How many come at once at the start, and how many a second for `duration`.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loops = false;
    bool playOnEnable = false;

    /// They start anywhere in a rectangle of this size.
    Vec2 area;
    Between lifetime{1}, size{40}, speed, direction{0, 360}, spin;
    Vec2 gravity;
    /// The share of its speed that a particle loses in a second, continuously.
    float drag = 0;
    /// Over a particle's life from 0 to 1.
    Curve scale{{0, 1}}, alpha{{0.7f, 1}, {1, 0}};
};

/// Mere decoration: it has a generator of its own, so it never changes the course of a run.
class Particles : public Drawable {
public:
    explicit Particles(ParticleSettings settings = {}) : settings(std::move(settings)), random_(InstanceId()) {}

    ParticleSettings settings;

    void Play();
    /// Those that are out live on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    /// From `Play` until the last one has gone.
    float TotalDuration() const { return (settings.rate > 0 ? settings.duration : 0) + settings.lifetime.max; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float angle, spin, size, age, lifetime;
        int sprite;
        Color color;
    };

    void Emit(int count);

    Generator random_;
    std::vector<Particle> particles_;
    float clock_ = 0, owed_ = 0;
    bool emitting_ = false;
};

}  // namespace dm
