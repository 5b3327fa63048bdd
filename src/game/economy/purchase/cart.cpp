/*
 * Credits a purchase and plays the cart that shows it. `OnPlayAnimations` stores the rewards first
 * and then spawns the cart, so the balance does not depend on the animation. Cues in the cart's
 * clips drive the rest: the entry cue starts `UnloadItems`, and the exit cue runs
 * `OnAnimationOver`. `UnloadItems` lays the items out, starts the exit clip, sends the items off
 * and destroys the node. Its waits and tweens use real time, so a paused game does not hold them
 * up.
 */
#include "game/economy/purchase/cart.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/economy/purchase/purchases.hpp"
#include "game/ui/rewards/item_mover.hpp"

namespace dm {
namespace {

constexpr float DisplaySeconds = 1.5f;

}  // namespace

Routine Qor_CommonPurchaseCartAnimation::UnloadItems() {
    for (const Item& item : Items) {
        const float power = Random().Range(0.2f, 1.f), seconds = Random().Range(0.5f, 0.8f);
        const Ref<CanvasGroup> fade = item.picture->Get<CanvasGroup>();
        if (fade) fade->alpha = 0;
        // A picture without a `CanvasGroup` gets an idle delay of the same length in place of the
        // fade.
        Sequence(*this)
            .Append(tween::Jump(item.picture, item.point->Position(), power, 1, seconds).Eased(Ease::InSine))
            .Join(tween::Scale(item.picture, 1, seconds))
            .Join(fade ? tween::Fade(fade, 1, seconds) : tween::Delay(*this, seconds, {}))
            .Then(Call(item.picture->GetInChildren<Particles>(), &Particles::Play))
            .Unscaled();
        co_await RealSeconds(Random().Range(0.1f, 0.2f));
    }
    // Counted from the pause after the last launch, not from its landing: with a jump of 0.8 s and
    // a pause of 0.1 s, the last item rests for about 0.8 s.
    co_await RealSeconds(DisplaySeconds);
    cartAnimator->Play(ExitState);

    for (const Item& item : Items) {
        const auto mover = Qor_ItemMover::instance;
        const float seconds = Random().Range(0.7f, 0.9f);
        const Ref<CanvasGroup> fade = item.picture->Get<CanvasGroup>();
        // Without an item mover the pictures fly to the zero position, so the cart still finishes.
        Sequence(*this)
            .Append(tween::Jump(item.picture, mover ? mover->GetItemMovePosition(item.type) : Vec2(), 2, 1, seconds)
                    .Eased(Ease::InSine))
            .Join(tween::Scale(item.picture, 0.7f, seconds))
            .Join(fade ? tween::Fade(fade, 0, seconds) : tween::Delay(*this, seconds, {}))
            .Then([item] {
                item.picture->SetActive(false);
                PlaySound(
                    item.type == RewardTypes::Coin ? Qor_AudioName::UiCoinCollect : Qor_AudioName::PowerGoInButton,
                    MyAudioPlayType::Frame);
            })
            .Unscaled();
        co_await RealSeconds(Random().Range(0.08f, 0.15f));
    }
    // Waits for the clip as well as the tweens, because the exit clip's cue calls
    // `OnAnimationOver`; destroying the node earlier could lose that call.
    co_await Until([this] { return !tween::IsTweening(*this) && !cartAnimator->IsPlaying(); });
    GetNode().Destroy();
}

void Qor_CommonPurchaseCartAnimation::OnAnimationOver() {
    Qor_GameDelegates::Raise_OnCoinUpdate();
    CallIfSet(actionToCallOnAnimationOver);
}

void Qor_CommonPurchaseCardAnimationGenerator::OnPlayAnimations(
    Rewards rewards, Action actionToCallOnAnimationOver, const CartBadges& badges) {
    for (RewardDataType& reward : rewards) {
        // `rewards` is this call's own copy, so the product's data stays unchanged. With a
        // quantity of 3, a reward of 500 is credited and shown as 1500.
        reward.Amount *= Qor_IAP_PurchaseHelper::PurchaseQuantity();
        Qor_MyDB::AddReward(reward.SelectRewardType, reward.Amount);
    }
    const Node& cart = Instance->GetNode().Add(Instance->cartAnimationsPrefab(rewards, badges));
    cart.Get<Qor_CommonPurchaseCartAnimation>()->actionToCallOnAnimationOver = std::move(actionToCallOnAnimationOver);
}

}  // namespace dm
