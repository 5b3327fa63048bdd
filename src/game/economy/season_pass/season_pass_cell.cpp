/*
 * Draws one step of the pass and handles taps on its two rewards. RefreshUI takes a step and a
 * snapshot of the pass, sets the bar, number and glow, and passes both on to the free and the paid
 * track, which choose between lock, tick and claim button. A claim runs from the track to the
 * claimer, then to the controller, and ends with the tick. The animation methods move parts away
 * from their resting look, and the next refresh puts them back.
 */
#include "game/economy/season_pass/season_pass_cell.hpp"

#include "game/economy/season_pass/season_pass_claimer.hpp"
#include "game/economy/season_pass/season_pass_controller.hpp"
#include "game/economy/season_pass/season_pass_layout.hpp"
#include "game/economy/season_pass/season_pass_panel.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/sprite_collection.hpp"

namespace dm {
namespace {

using Track = Qor_DazirPassUICellRewardInfo;

constexpr float targetInAnimationTime = 0.6f, FadedGlow = 0.28f;

// Animations can leave a node at scale 0, as the lock's does, so showing it again also needs the
// scale restored. Tweens are stopped first, or a running one would overwrite it.
void ShowAtRest(Node& node, bool shown) {
    tween::Kill(node, true);
    node.SetScale(1);
    node.SetActive(shown);
}

}  // namespace

// Only the keys are set back; the purchase flag is the stored one. With 5 keys stored, Current(1)
// gives the state at 4.
Qor_DazirPassPanelUIData Qor_DazirPassPanelUIData::Current(int keysEarlier) {
    const int keys = SeasonPassPlayerData().StateData().totalKeysCollected - keysEarlier;
    return {{Qor_DazirPassData::Get().passRewardData, keys}, SeasonPassPlayerData::IsSeasonPassPurchased()};
}

void Qor_DoubleDazirPassRewardCellView::SetSeasonPassCellReward(const Rewards& rewards) {
    for (const Ref<Text>& text : rewardText) text->SetActive(false);
    if (rewards.empty()) return;
    const bool differ = std::ranges::any_of(
        rewards, [&rewards](const RewardDataType& reward) { return reward.Amount != rewards.front().Amount; });
    // Amounts 5 and 5 need one text, "x5"; amounts 100 and 3 need two, "x100" and "x3". The texts
    // hidden above stay hidden when they are not needed.
    const size_t texts = differ ? std::min(rewardText.size(), rewards.size()) : std::min<size_t>(rewardText.size(), 1);
    for (size_t i = 0; i < texts; ++i) {
        rewardText[i]->SetActive(true);
        rewardText[i]->SetText(Format(RewardAmountTextFormat, rewards[i].Amount));
    }
    // A single reward sets no sprite here, so the images keep the ones they have.
    if (rewards.size() < 2) return;
    for (size_t i = 0; i < rewardImages.size() && i < rewards.size(); ++i)
        rewardImages[i]->sprite = Qor_SpriteCollection::GetRewardSpirteForCollection(rewards[i].SelectRewardType);
}

const Rewards& Track::GetRewards() const {
    return Qor_DazirPassData::Get().passRewardData.Step(step_).GetRewardData(track_);
}

void Track::Show(int step, const Qor_DazirPassPanelUIData& data) {
    // The new step is stored before GetRewards reads it. Views are rebuilt only when the step
    // changes, and the initial -1 makes the first Show of a real step build them.
    if (std::exchange(step_, step) != step) {
        rewardViews->DestroyChildren();
        rewardViews->Add(SeasonPassRewardView(GetRewards()));
    }
    const bool locked = track_ == SeasonPassState::PURCHASED && !data.isSeasonPassPurchased;
    // Taken from the snapshot, while CanClaimReward reads the stored state. If the panel still
    // shows step 3 as reached and step 4 is already stored, the claim button of step 4 stays
    // hidden until a later snapshot.
    const bool reached = step <= data.state.currentSeasonPassRewardIndex;
    ShowAtRest(*lockObject, locked);
    ShowAtRest(*tickObject, !locked && SeasonPassPlayerData::IsRewardClaimed(step, track_));
    ShowAtRest(*rewardClaimButtonObject, !locked && reached && SeasonPassPlayerData().CanClaimReward(step, track_));
}

void Track::OnRewardInfoButtonClick() {
    if (SeasonPassPlayerData().CanClaimReward(step_, track_)) return;
    Qor_RewardInfoPopUp::Information information{.touchCloseDelay = InfoPopUpTouchCloseDelay};
    // The order decides which text wins: a gift box that is still locked shows its contents, not
    // the hint about the lock.
    if (SeasonPassPlayerData::IsRewardClaimed(step_, track_))
        information.text = "This reward has already been collected!";
    else if (IsSeasonPassGiftBox(GetRewards()))
        information.rewards = GetRewards();
    else if (lockObject->IsActiveSelf())
        information.text = "Activate Dora Diro to get this reward!";
    else
        information.text = "Collect more keys to unlock this stage and get this reward!";
    RewardTooltip().OnShowPopUpInformation(information, *rewardClaimButtonObject);
}

// The chest credits the reward and the controller stores the claim, in the same frame.
void Track::OnRewardClaimButtonClick() {
    // This has to come before the chest, which credits at once; the controller's own check runs
    // only after the payment.
    if (!SeasonPassPlayerData().CanClaimReward(step_, track_)) return;
    Qor_DazirPassController::instance->seasonPassPanel->seasonPassRewardsClaimer->OnPlayClaimAnimation(
        GetRewards(), track_ == SeasonPassState::PURCHASED);
    Qor_DazirPassController::instance->OnClaimSeasonPassReward(step_, track_);
    OnPlayTickObjectAnimation();
}

// The lock ends at scale 0 but stays active until the next Show hides it.
void Track::OnPlayLockObjectOutAnimation() {
    tween::PunchRotation(lockObject, 20, 0.5f);
    Sequence(*lockObject).Append(tween::Scale(lockObject, 1.1f, 0.5f)).Append(tween::Scale(lockObject, 0, 0.5f));
}

void Track::OnPlayTargetScaleAnimation() {
    const Ref<Node> track = GetNode();
    Sequence(*this)
        .Append(tween::Scale(track, 0.9f, 0.1f))
        .Append(tween::Scale(track, 1.1f, 0.1f))
        .Append(tween::Scale(track, 1, 0.05f));
    burstParticles->Play();
}

void Track::OnPlayClaimButtonPopAnimation(float delay) {
    if (!SeasonPassPlayerData().CanClaimReward(step_, track_)) return;
    // Set at once, so the button is not visible during the delay.
    rewardClaimButtonObject->SetScale(0);
    tween::Scale(rewardClaimButtonObject, 1, 0.5f).Eased(Ease::OutBack).Delayed(delay);
}

void Track::OnPlayTickObjectAnimation() {
    tickObject->SetActive(true);
    tickObject->SetScale(0);
    tween::Scale(tickObject, 1, 0.5f).Eased(Ease::OutBack);
}

void Qor_DazirPassRewardCellUI::RefreshUI(int step, const Qor_DazirPassPanelUIData& data) {
    const SeasonPassStateData& state = data.state;
    // With a reward index of 3, steps up to 3 are reached and have a full bar, step 4 is in
    // progress, and later steps are empty. In step 4, 2 keys towards a target of 5 fill the bar to
    // 0.4.
    const bool reached = step <= state.currentSeasonPassRewardIndex,
               inProgress = step == state.currentSeasonPassRewardIndex + 1;
    rewardCellIndexText->SetNumber(step);
    // Stops a fill still running from an earlier state, which would overwrite the bar and turn the
    // number green later on.
    tween::Kill(*this);
    RefreshTargetCountBG(reached);
    progressBarFillImage->fillAmount =
        inProgress ? InverseLerp(0, state.nextSeasonPassTarget, state.currentSeasonPassProgress) : reached;
    progressParent->SetActive(inProgress);
    ResetUIAnimations(inProgress);
    free->Show(step, data);
    paid->Show(step, data);
}

void Qor_DazirPassRewardCellUI::RefreshTargetCountBG(bool reached) {
    progressCountBG->sprite = kit::look::Disc(reached ? kit::Tone::Green : kit::Tone::Brown);
}

void Qor_DazirPassRewardCellUI::ResetUIAnimations(bool inProgress) {
    tween::Kill(*glowImage);
    glowImage->SetAlpha(inProgress);
    for (const Ref<Node>& separator : {topSeperatorImage, bottomSeperatorImage}) {
        tween::Kill(*separator);
        separator->SetScale(1);
    }
}

Tween Qor_DazirPassRewardCellUI::FadeGlowAndSeparators(float alpha, float x) {
    return Sequence(*this)
        .Append(tween::Fade(glowImage, alpha, targetInAnimationTime))
        .Join(tween::Scale(topSeperatorImage, {x, 1}, targetInAnimationTime))
        .Join(tween::Scale(bottomSeperatorImage, {x, 1}, targetInAnimationTime));
}

void Qor_DazirPassRewardCellUI::HideTarget() {
    glowImage->SetAlpha(0);
    for (const Ref<Node>& separator : {topSeperatorImage, bottomSeperatorImage}) separator->SetScale({0, 1});
}

Tween Qor_DazirPassRewardCellUI::OnPlayTargetInAnimation() {
    HideTarget();
    return FadeGlowAndSeparators(1, 1);
}

// The glow fades from its present strength to 0.28, not to zero; ResetUIAnimations clears the
// rest.
Tween Qor_DazirPassRewardCellUI::OnPlayTargetOutAnimation() {
    for (const Ref<Node>& separator : {topSeperatorImage, bottomSeperatorImage}) separator->SetScale(1);
    return FadeGlowAndSeparators(FadedGlow, 0);
}

void Qor_DazirPassRewardCellUI::OnPlayProgressFillAnimation(float from) {
    progressBarFillImage->fillAmount = from;
    RefreshTargetCountBG(false);
    // The number turns green a third of the way through the one-second fill, before the bar is
    // full.
    Sequence(*this).Append(tween::Fill(progressBarFillImage, 1, 1)).At(1.f / 3, [this] { RefreshTargetCountBG(true); });
}

}  // namespace dm
