/*
 * Runs the booster bag: it turns a card over, opens and closes the list panel, and plays rewards
 * flying into the bag. Whoever grants rewards comes in through one of the two collect calls, and
 * both end in `RunFlyIn`, which brings the bag in, sends a row of pictures at it and takes it out
 * again. Each picture has its own mover, which reports its landing back through the static
 * `instance`. Nothing here stores a reward.
 */
#include "game/ui/rewards/backpack.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/item_mover.hpp"

namespace dm {
namespace {

// Zero width at full height, so a card face shrinks to a vertical line as if seen edge-on.
constexpr Vec2 Xzero{0, 1};
constexpr float FlipHalf = 0.1f, GapBetweenRewards = 0.4f;

void Play(Qor_AudioName name) {
    PlaySound(name, MyAudioPlayType::Frame);
}

bool IsCoin(const RewardDataType& reward) {
    return reward.SelectRewardType == RewardTypes::Coin;
}

}  // namespace

void Qor_BackPackCard::OnEnable() {
    // A flip cut short could leave both faces partly closed, so it is stopped before the card goes
    // back to its front.
    tween::Kill(*this);
    MainBoosterCard->SetScale(1);
    InfoBoostercard->SetScale(Xzero);
}

void Qor_BackPackCard::Flip(Node& closing, Node& opening) {
    // A tap during a flip is dropped, since a second sequence would scale the same two faces
    // against the first. The flip takes 0.2 seconds, one half for each face.
    if (tween::IsTweening(*this)) return;
    Play(Qor_AudioName::TabSwipeLeft);
    Sequence(*this)
        .Append(tween::Scale(closing, Xzero, FlipHalf))
        .Append(tween::Scale(opening, 1, FlipHalf))
        .Unscaled();
}

void Qor_BoosterBackPack::Awake() {
    // A second bag removes itself and leaves `instance` on the first.
    if (instance) return GetNode().Destroy();
    instance = this;
}

void Qor_BoosterBackPack::OpenPanel(Action closeAction) {
    // Replaced on each opening, so opening without an action also forgets the previous one.
    panelCloseAction = std::move(closeAction);
    panelDetetor->SetActive(true);
}

void Qor_BoosterBackPack::ClosePanel() {
    // The action runs while the panel is still active.
    CallIfSet(panelCloseAction);
    panelDetetor->SetActive(false);
}

bool Qor_BoosterBackPack::IsPanelOpen() const {
    return panelDetetor->instance->IsActiveInHierarchy();
}

// It runs on the bag, so that the backdrop goes again even if whoever waits for it does not last.
Routine Qor_BoosterBackPack::PlayRewardCollectAnimation(Rewards rewards, FlyIn flyIn) {
    co_await StartRoutine(RunFlyIn(std::move(rewards), std::move(flyIn)));
}

// Rewards and options are taken by value because the routine uses them across many frames.
Routine Qor_BoosterBackPack::RunFlyIn(Rewards rewards, FlyIn flyIn) {
    if (flyIn.showBlackBG) BlackBGShow(true);
    backPackAnimation->Play(backPackIn);
    Play(Qor_AudioName::GiftBagReach);
    co_await Seconds(backPackAnimation->LengthOf(backPackIn));

    const Tween jumps = Sequence(*this);
    // The exchange hands out the old time and moves `at` on, so three rewards start at 0, 0.4 and
    // 0.8 seconds. Each takes 1.2 seconds, a wait of 0.4 and a jump of 0.8, so the last lands at
    // 2.0. The pictures are all created here at once and stay at scale 0 until their jump.
    for (float at = 0; const RewardDataType& reward : rewards)
        jumps.Insert(std::exchange(at, at + GapBetweenRewards), JumpToPosition(reward, flyIn));
    co_await jumps;
    Attempt("", [&] { CallIfSet(flyIn.EndCallBack); });
    // The last landing has just started the bag's jump clip, which lasts 0.3 seconds, so this
    // pause lets it finish before the bag leaves.
    co_await Seconds(0.5f);

    backPackAnimation->Play(backPackOut);
    Invoke(0.1f, [] { Play(Qor_AudioName::TabSwipeLeft); });
    if (flyIn.showBlackBG) BlackBGShow(false);
    co_await Seconds(backPackAnimation->LengthOf(backPackOut));
    co_await NextFrame();
    CallIfSet(flyIn.allRewardCollectionEnd);
}

Tween Qor_BoosterBackPack::JumpToPosition(const RewardDataType& reward, const FlyIn& flyIn) {
    Node& item = itemMover->Add(kit::RewardIcon({}, 170).Scaled(0).Children(kit::SparkleBurst()));
    auto& mover = item.Add<Qor_BackPackItemMover>();
    // The references must be set before `SetData` and the jump, which both go through
    // `moveHolder`.
    mover.moveHolder = item.Get<kit::RewardSlot>();
    mover.itemSpawnPs = item.GetInChildren<Particles>();
    mover.SetData(reward, flyIn.start);
    return mover.JumpToPosition(BackPack->Position(), flyIn.startSize, flyIn.endSize);
}

void Qor_BackPackItemMover::SetData(const RewardDataType& reward, Vec2 start) {
    moveHolder->Show(reward);
    moveHolder->amount->SetText("+" + reward.AmountString());
    moveHolder->GetNode().SetPosition(start);
}

Tween Qor_BackPackItemMover::JumpToPosition(Vec2 end, float jumpStartScale, float jumpEndScale) {
    Node& holder = moveHolder->GetNode();
    // The shrink or growth to the end size is joined to the jump and over after its first 0.2
    // seconds; the picture flies the rest at that size.
    return Sequence(holder)
        .Pause(0.4f)
        .Then(Call(*this, &Qor_BackPackItemMover::OnJumpStart, jumpStartScale))
        .Append(tween::Jump(holder, end, 8.5f, 1, 0.8f).Eased(Ease::InCubic))
        .Join(tween::Scale(holder, jumpEndScale, 0.2f))
        .OnComplete(Call(*this, &Qor_BackPackItemMover::OnJumpEnd));
}

void Qor_BackPackItemMover::OnJumpStart(float scale) {
    Play(Qor_AudioName::BellReach);
    moveHolder->GetNode().SetScale(scale);
    itemSpawnPs->Play();
}

void Qor_BackPackItemMover::OnJumpEnd() {
    Qor_BoosterBackPack::instance->PlayItemCollectAnimation();
    // The holder sits on the mover's own node, so this ends the mover too and has to stay the last
    // step.
    moveHolder->GetNode().Destroy();
}

void Qor_BoosterBackPack::PlayItemCollectAnimation() {
    Play(Qor_AudioName::PowerGoInButton);
    backPackCollect->Play();
    backPackAnimation->Play(backPackJump);
}

void Qor_BoosterBackPack::BlackBGShow(bool status) {
    // Stops a fade still under way, so that showing and hiding do not pull the alpha two ways.
    // Taps are caught or let through at once, without waiting for the 0.3 seconds of the fade.
    tween::Kill(*blackBG);
    tween::Fade(blackBG, status ? 0.7f : 0, 0.3f);
    blackBG->raycastTarget = status;
}

void Qor_BoosterBackPack::PlayRewardCollectAnimation_New(Action endAction, Rewards rewards, Node& rewardImage) {
    StartRoutine(ShowGrant(std::move(endAction), std::move(rewards), rewardImage));
}

Routine Qor_BoosterBackPack::ShowGrant(Action endAction, Rewards rewards, Ref<Node> rewardImage) {
    collectAnimationChanged(true);
    // Read before any wait, so the boosters set off from where the picture stood when the grant
    // began, even if coins go first.
    const Vec2 start = rewardImage->Position();
    Rewards boosters = rewards;
    std::erase_if(boosters, IsCoin);

    // Coins play lot by lot, while the first booster met takes all the boosters with it. For 100
    // coins, booster A, 50 coins and booster B the order is a burst, A and B together, then a
    // burst; B finds the list empty and is passed over. Without an item mover the coins are
    // skipped.
    for (const RewardDataType& reward : rewards) {
        if (const Ref<Qor_ItemMover> mover = Qor_ItemMover::instance; mover && IsCoin(reward)) {
            mover->MultipleCoinCollectAnimation(
                reward.Amount, Qor_GameDelegates::Raise_OnCoinUpdate, rewardImage, 0.8f);
            // The check on `mover` ends the wait if it goes away in mid-burst; otherwise the
            // closing event and `endAction` would never come.
            co_await Until([mover] { return !mover || !mover->IsGoldAnimationPlaying(); });
        } else if (!IsCoin(reward) && !boosters.empty()) {
            co_await RunFlyIn(std::exchange(boosters, {}), {.start = start});
        }
    }
    co_await NextFrame();
    collectAnimationChanged(false);
    CallIfSet(endAction);
}

}  // namespace dm
