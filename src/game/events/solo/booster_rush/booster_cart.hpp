#pragma once

#include "engine/animation/animator.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

/// The props for handing a step's boosters over at the start of a level. The event gives none, so they wait, hidden,
/// in the level scene.
namespace dm {

class Qor_BoosterRushPABasketManager;

class Qor_BoosterRushBoosterAnimation : public Component {
public:
    static inline Ref<Qor_BoosterRushBoosterAnimation> instance;

    Ref<Qor_BoosterRushPABasketManager> boosterRushPaBasketManager;
    Ref<Drawable> BlackBG;

    void Awake() override { instance = this; }

    void FadeInBG(bool status) {
        if (BlackBG) tween::Fade(BlackBG, status ? 0.75f : 0, 1);
    }
    /// Seconds.
    static constexpr int GetBoosterRushExtraTime(int step) { return step >= 1 && step <= 3 ? 10 * step : 0; }
};

/// A basket for each step. Indices count from 1.
class Qor_BoosterRushPABasketManager : public Component {
public:
    std::vector<Ref<Node>> allBasketBoosterParent, allBasketParent;
    Ref<Animator> basketAnimator;

    void OnBasket(int index) {
        for (int each = 1; const auto& basket : allBasketParent) basket->SetActive(each++ == index);
    }
    Ref<Node> GetParent(int index) const { return allBasketBoosterParent.at(index - 1); }
    void PlayAnim(int index) { basketAnimator->Play(ClipOf(index)); }
    float GetAnimationCompleteTime(int index) const { return basketAnimator->LengthOf(ClipOf(index)); }
    void DestroyThis() { GetNode().Destroy(); }

private:
    static std::string ClipOf(int index) { return "Booster_RushBasket" + std::to_string(index); }
};

}  // namespace dm
