#pragma once

#include "engine/animation/particles.hpp"
#include "engine/scene/node.hpp"

namespace dm {

/// Two reusable bursts for a wrong tap.
class Qor_ClickWrongParticle : public Component {
public:
    static inline Ref<Qor_ClickWrongParticle> instance;

    Ref<Particles> first, second;

    /// At that point of the world; a burst that is still playing starts again.
    void PlayWrongParticleOnBlock(Vec2 position, bool secondToo) const {
        Replay(*first, position);
        if (secondToo) Replay(*second, position);
    }

    void Awake() override {
        if (!instance) instance = this;
    }

private:
    static void Replay(Particles& burst, Vec2 position) {
        burst.Stop();
        burst.GetNode().SetPosition(position);
        burst.Play();
    }
};

}  // namespace dm
