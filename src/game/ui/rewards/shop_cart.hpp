#pragma once

#include <vector>

#include "engine/view.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Animator;

/// A cart that drives in and unloads a purchase onto the counters, then destroys itself.
class Qor_ShopcartAnimation : public Component {
public:
    static constexpr int HeartSlot = 7;

    struct Delivery {
        /// In the world.
        Vec2 jumpPosition, heartJumpPosition;
        Rewards purchase;
        Action itemCollectCallback, heartItemCollectCallback, lastItemCollectCallback;
    };

    Ref<Animator> cartAnimator;
    /// A slot's index fixes what it shows. Each holds a `kit::RewardSlot` and `Particles`.
    std::vector<Ref<Node>> Items;
    /// Where each slot jumps to first.
    std::vector<Ref<Node>> points;

    /// -1 for a kind that has no slot.
    static int GetItemId(RewardTypes type);
    static RewardTypes GetRewardType(int slot);
    /// Of the first entry of that kind; -1 when there is none.
    static int GetRewardAmount(RewardTypes type, const Rewards& purchase);

    void StartAnimation(Delivery delivery) { delivery_ = std::move(delivery); }
    /// The entry clip's cue.
    void UnParentItems() { StartRoutine(ItemsCollect()); }

private:
    Routine ItemsCollect();
    void Land(int slot);

    Delivery delivery_;
    size_t landed_ = 0;
};

class Qor_PurchaseAnimationController : public Component {
public:
    static inline Ref<Qor_PurchaseAnimationController> instace;

    Template shopCartPrefab;
    Ref<Qor_ShopcartAnimation> myCart;

    void SpawnShopCartPrefab(Qor_ShopcartAnimation::Delivery delivery);

    void Awake() override;
};

}  // namespace dm
