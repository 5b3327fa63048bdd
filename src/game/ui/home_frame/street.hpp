#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace dm {

class Animator;
class Image;
class Qor_TouchAreaDetector;
class Skeleton;

/// Waves and greets the player for as long as they hold it.
class HeldChef : public Component {
public:
    Ref<Qor_TouchAreaDetector> touch;
    Ref<Skeleton> figure;
    /// A saying, which carries a `Qor_MaxWidthConstraint`.
    Ref<Node> greeting;

    void Update() override;

private:
    bool waving = false;
};

/// Hops and purrs at the first stroke of a visit, and pays no heed to the rest.
class StrokedCat : public Component {
public:
    /// A saying, as the cook's greeting is.
    Ref<Node> purr;

    void Stroke();
};

/// A coin dropped on the pavement, which glints out of the shade, turning, each time the street comes up.
class Qor_CollectCoin : public Component {
public:
    static constexpr std::string_view Turning = "CoinCollectAnimation";

    Ref<Animator> CoinAnimator;
    Ref<Image> CoinSpriteRenderer;

    void OnEnable() override;
};

}  // namespace dm
