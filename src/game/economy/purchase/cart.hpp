#pragma once

#include <string>
#include <vector>

#include "engine/view.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Animator;

/// A cart that rolls in, lays a purchase out and sends it to where it is kept; then it destroys itself. It only shows.
class Qor_CommonPurchaseCartAnimation : public Component {
public:
    static constexpr const char *InState = "ShopCartIn", *ExitState = "ShopCartExit";

    struct Item {
        RewardTypes type;
        Ref<Node> picture, point;
    };

    Ref<Animator> cartAnimator;
    std::vector<Item> Items;
    Action actionToCallOnAnimationOver;

    // The cues of its two clips.
    void OnPlayAnimation() { StartRoutine(UnloadItems()); }
    /// The coin counter catches up with the purchase only here, once the cart has shown it.
    void OnAnimationOver();

private:
    Routine UnloadItems();
};

/// What a cart may carry besides the goods, for a purchase that gives more than they show. Each is left out when empty.
struct CartBadges {
    /// A picture, such as that of an avatar frame.
    std::string frameBadge;
    int maxLivesCount = 0;
};

class Qor_CommonPurchaseCardAnimationGenerator : public Component {
public:
    static inline Ref<Qor_CommonPurchaseCardAnimationGenerator> Instance;

    /// Holds a `Qor_CommonPurchaseCartAnimation`.
    std::function<View(const Rewards&, const CartBadges&)> cartAnimationsPrefab;

    /// Credits the rewards, times the order's quantity, within this call; then shows them. `Guard` the action.
    static void OnPlayAnimations(
        Rewards rewards, Action actionToCallOnAnimationOver = {}, const CartBadges& badges = {});

    void Awake() override { Instance = this; }
};

}  // namespace dm
