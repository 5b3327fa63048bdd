/*
 * Runs the delivery of a purchase after the cart has driven in. Items jump out of the cart one by
 * one, the cart leaves, and the items then fly to the counters. Landings are counted, and the last
 * one destroys the cart and reports the end. The controller creates the cart and hands it the
 * delivery.
 */
#include "game/ui/rewards/shop_cart.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/tween/tween.hpp"
#include "game/ui/kit/displays.hpp"

namespace dm {

int Qor_ShopcartAnimation::GetItemId(RewardTypes type) {
    switch (type) {
        case RewardTypes::Hint: return 1;
        case RewardTypes::MagicWand: return 3;
        case RewardTypes::TimeFreeze: return 4;
        default: return -1;
    }
}

// The inverse of GetItemId for slots 1, 3 and 4; other slots also come out as MagicWand, so
// callers have to check the answer against the slot.
RewardTypes Qor_ShopcartAnimation::GetRewardType(int slot) {
    for (const RewardTypes type : {RewardTypes::Hint, RewardTypes::TimeFreeze}) {
        if (GetItemId(type) == slot) return type;
    }
    return RewardTypes::MagicWand;
}

int Qor_ShopcartAnimation::GetRewardAmount(RewardTypes type, const Rewards& purchase) {
    const auto entry = std::ranges::find(purchase, type, &RewardDataType::SelectRewardType);
    // An entry with amount 0 differs from no entry: 0 still shows its item, -1 hides it.
    return entry == purchase.end() ? -1 : entry->Amount;
}

Routine Qor_ShopcartAnimation::ItemsCollect() {
    const auto between = [](float min, float max) { return Random().Range(min, max); };
    for (int slot = 0; slot < std::ssize(Items); ++slot) {
        const RewardTypes type = GetRewardType(slot);
        const int amount = GetRewardAmount(type, delivery_.purchase);
        Node& item = *Items[slot];
        item.Get<kit::RewardSlot>()->Show({type, amount});
        // Slot 0 yields MagicWand, whose own slot is 3, so it stays hidden. Hidden items keep
        // their place in both loops, because Land counts all slots.
        item.SetActive(GetItemId(type) == slot && amount >= 0);
        const float power = between(0.2f, 1);
        tween::Jump(item, points[slot]->Position(), power, 1, between(0.5f, 0.8f))
            .Eased(Ease::InSine)
            .OnComplete(Call(item.GetInChildren<Particles>(), &Particles::Play));
        co_await Seconds(between(0.1f, 0.2f));
    }

    cartAnimator->Play("ShopCartExit");
    // The cart's drive out takes 0.6 seconds, so it is gone before the items leave.
    co_await Seconds(0.7f);

    for (int slot = 0; slot < std::ssize(Items); ++slot) {
        const float duration = between(0.7f, 0.9f);
        Sequence(*this)
            .Append(tween::Jump(
                Items[slot], slot == HeartSlot ? delivery_.heartJumpPosition : delivery_.jumpPosition, 2, 1, duration))
            .Join(tween::Scale(Items[slot], 0.7f, duration))
            .Eased(Ease::InSine)
            .OnComplete([this, slot] { Land(slot); });
        co_await Seconds(between(0.08f, 0.15f));
    }
}

// The flights differ in length, so the last to land need not be the last that left.
void Qor_ShopcartAnimation::Land(int slot) {
    Items[slot]->SetActive(false);
    // With five items the first four landings call the item callback, and the fifth takes the path
    // below instead.
    if (++landed_ < Items.size()) return CallIfSet(delivery_.itemCollectCallback);
    GetNode().Destroy();
    CallIfSet(delivery_.heartItemCollectCallback);
    CallIfSet(delivery_.lastItemCollectCallback);
}

void Qor_PurchaseAnimationController::Awake() {
    // The first controller to wake keeps the place; later ones do not replace it.
    if (!instace) instace = this;
}

void Qor_PurchaseAnimationController::SpawnShopCartPrefab(Qor_ShopcartAnimation::Delivery delivery) {
    myCart = GetNode().Add(shopCartPrefab()).Get<Qor_ShopcartAnimation>();
    // This just stores the delivery. The entry clip's cue starts the work, so the delivery has to
    // be set before that cue fires.
    myCart->StartAnimation(std::move(delivery));
}

}  // namespace dm
