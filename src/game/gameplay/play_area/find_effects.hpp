#pragma once

#include "engine/view.hpp"

namespace dm {

/// The answer to a tap: a comet from a find to its mark in the header, or a cross and a lost heart.
class FindEffects : public Component {
public:
    struct Flight {
        Template missile, hit;
    };

    Flight playerFlight, computerFlight;
    Template _wrongTapParticlePrefab, _lifeDecreaseParticlePrefab;

    /// Flies from a point of the world to `mark`, or to the middle of the view when there is none.
    void PlayFoundIndicatorMissile(Vec2 start, Ref<Node> mark, bool isComputerFind, Action onArrival);
    void PlayWrongTapParticle(Vec2 position);
    void PlayLifeDecreaseParticle(Vec2 position);

private:
    Routine Fly(Flight flight, Vec2 start, Vec2 end, Action onArrival);
};

/// Puts a copy of `effect` under `parent`, at a point of the world.
Node& SpawnEffect(Node& parent, const Template& effect, Vec2 position);

}  // namespace dm
