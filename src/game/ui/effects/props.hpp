#pragma once

#include <vector>

#include "base/random.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Particles;
class SpriteRenderer;

/// Mirrors a ball at random, so that a heap of them looks less regular, and keeps its highlight in front of it. Its
/// chance is its own, as decoration's is, so that it never changes the course of a run.
class Qor_RandomColorBallEnable : public Component {
public:
    Ref<SpriteRenderer> SuperRenderer, TopImage;

    void Start() override;

private:
    Generator random_{static_cast<uint64_t>(InstanceId())};
};

/// Stacks pictures into one, each from the lower left corner and the later over the earlier.
class Qor_MySpriteMerger : public Component {
public:
    static constexpr int Side = 500;

    std::vector<Ref<SpriteRenderer>> SpritesToMerge;
    Ref<SpriteRenderer> MyFinalSprite;
    /// Turns the result grey whenever this is enabled.
    bool MergeReady = false;

    /// Passes over sprites that have no pixels to read.
    void Merge();
    void DoGrayScale();

    void OnEnable() override;
};

/// Switches effects off a while after they have begun.
class Qor_AutoOffParticleContainer : public Component {
public:
    std::vector<Ref<Node>> AllParticles;
    float Duration = 1;
    bool _onEnableCall = false;

    void TurnOffAllParticles();

    void OnEnable() override;
};

/// Lists the particles on and below its node.
class Qor_ParticleParentScript : public Component {
public:
    std::vector<Ref<Particles>> particleSystems;
    bool arrayCollected = false;

    void Start() override;
};

}  // namespace dm
