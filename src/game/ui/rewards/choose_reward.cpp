/*
 * Lets the player take one of two rewards, stores it and shows it travelling to its counter. The
 * options have to be set before the panel opens, and a tap then sends coins as a burst and
 * anything else as a single flying copy. Both ways finish in `OnItemCollect`, which gives input
 * back and reports the choice.
 */
#include "game/ui/rewards/choose_reward.hpp"

#include "engine/tween/tween.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/controls/click_animation.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/item_mover.hpp"

namespace dm {

void Qor_ChooseRewardController::SetMyRewardOptions(
    const RewardDataType& firstReward, const RewardDataType& secondReward) {
    offered_ = {firstReward, secondReward};
    for (size_t i = 0; i < offered_.size(); ++i) myAvalibleRewardItems[i]->Show(offered_[i]);
}

void Qor_ChooseRewardController::OpenChooseRewardPanel(std::function<void(int)> onChosen) {
    endAction = std::move(onChosen);
    isChoosenReward = false;
    choosePanelDetetor->SetActive(true);
}

void Qor_ChooseRewardController::CloseRewardPanel() {
    choosePanelDetetor->SetActive(false);
}

void Qor_ChooseRewardController::ChooseBtnClicked(bool isClickedFirstBtn) {
    // Just the first tap counts until the panel is opened again, so two quick taps cannot take
    // both rewards.
    if (std::exchange(isChoosenReward, true)) return;
    Qor_UICanvasController::BlockInput(true);
    const int index = isClickedFirstBtn ? 0 : 1;
    const auto [type, amount] = offered_[index];
    // Stored before the animation starts, so the reward does not depend on the flight finishing.
    Qor_MyDB::AddReward(type, amount);
    if (type == RewardTypes::Coin)
        Qor_ItemMover::instance->MultipleCoinCollectAnimation(
            amount, Call(*this, &Qor_ChooseRewardController::OnItemCollect, index));
    else
        StartRoutine(FlyToBar(index));
    CloseRewardPanel();
}

Routine Qor_ChooseRewardController::FlyToBar(int index) {
    Qor_ItemMover& mover = *Qor_ItemMover::instance;
    const ItemToMove kind = Qor_ItemMover::RewardTypeToItemMove(offered_[index].SelectRewardType);
    const Vec2 target = mover.GetItemMovePosition(kind);
    // The sign picks the side to which the arc bends: a target higher than the chosen slot gives
    // -7, one level with it or lower gives 7.
    const float power = target.y > myAvalibleRewardItems[index]->GetNode().Position().y ? -7 : 7;
    Node& copy = JumpImage->GetNode();
    JumpImage->Show(offered_[index]);
    copy.SetPosition(mover.Center());

    // The copy pops in after half a second and lands 1.7 seconds from the start (0.5 + 0.4 + 0.8).
    co_await Sequence(*this)
        .Pause(0.5f)
        .Append(tween::Scale(copy, 0.85f, 0.4f).Eased(Ease::OutBack))
        .Append(tween::Jump(copy, target, power, 1, 0.8f).Eased(Ease::InCubic))
        .Join(tween::Scale(copy, 0.5f, 0.6f).Eased(Ease::InSine));

    PlaySound(Qor_AudioName::PowerGoInButton, MyAudioPlayType::Frame);
    mover.GetItemClickAnimation(kind).DoClickAnimation();
    mover.PlayHitParticle(target);
    // Hides the copy and leaves it at 0, from which the next flight grows it.
    copy.SetScale(0);
    OnItemCollect(index);
}

void Qor_ChooseRewardController::OnItemCollect(int index) {
    Qor_GameDelegates::Raise_OnCoinUpdate();
    // Undoes the block set on the tap; both kinds of reward must get here, or the screen stays
    // locked.
    Qor_UICanvasController::BlockInput(false);
    CallIfSet(endAction, index);
}

}  // namespace dm
