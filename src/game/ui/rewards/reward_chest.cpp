/*
 * Credits rewards at once and then plays a chest show for them, one chest at a time from a queue.
 * Open prepares the front chest and starts its drop clip; the clip's cue enables the claim button
 * and starts PopOut; a tap runs Claim, which flies the rewards into the backpack and ends in
 * OnAnimationOver, where the next chest opens. The front entry stays in the queue for its whole
 * show, and most methods read it. Each opened chest gets a number, which ties an ad's payment to
 * the right chest.
 */
#include "game/ui/rewards/reward_chest.hpp"

#include "base/run_end.hpp"
#include "engine/animation/animator.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/effects/text_effects.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/rewards/backpack.hpp"
#include "game/ui/rewards/reward_views.hpp"

namespace dm {
namespace {

// The total with an ad, not the extra: the first share is credited before the chest shows.
constexpr int AdMultiplier = 3;
constexpr int RewardsInARow = 4;
constexpr Vec2 RewardPitch{240, 290};
constexpr float FirstRowHeight = 470;

/// The next chest's close asks for no interstitial. The next run's first asks again, whatever the last run's ad.
bool canStopAdForOneClose = false;
const bool putsBack = RunEnd::PutBack<canStopAdForOneClose>();

void Credit(const Rewards& rewards, int times) {
    for (const RewardDataType& reward : rewards) Qor_MyDB::AddReward(reward.SelectRewardType, reward.Amount * times);
    Qor_GameDelegates::Raise_OnCoinUpdate();
}

/// From the chest: centred rows, one above the other.
Vec2 LandingSpot(int index, int count) {
    // Up to four rewards share one row; more are split in two, the first row taking the odd one.
    // Of 7, four stand below and three above: index 5 is the middle of the upper row, at x = 0 and
    // y = 290 + 470 - 70 = 690.
    const int perRow = count > RewardsInARow ? (count + 1) / 2 : count;
    const int row = index / perRow, inRow = std::min(perRow, count - row * perRow);
    return Vec2(index % perRow - (inRow - 1) / 2.0, row) * RewardPitch +
           Vec2(0, FirstRowHeight - (count > RewardsInARow ? 70 : 0));
}

}  // namespace

void Qor_RewardChestClaimUI::SetCanStopAdForOneClose() {
    canStopAdForOneClose = true;
}

void Qor_RewardChestClaimUI::Awake() {
    ui_hooks::coversEverything.AnswerWith(*this, [this] { return IsActiveAndEnabled(); });
}

void Qor_RewardChestClaimUI::OnDisable() {
    Qor_DebugFile::DebugNormalMsg(
        Format("|=>| Santa Fortune: Play Chest Animation {0} Disabled !!!!!!", GetNode().IsActiveSelf()));
}

void Qor_RewardChestClaimUI::PlayRewardChestAnimation(RewardChestType rewardChestType, Rewards giveRewards,
    std::string headerText, Action actionToCallOnAnimationOver, bool isVisibleWatchAd) {
    if (giveRewards.empty()) return CallIfSet(actionToCallOnAnimationOver);
    Credit(giveRewards, 1);
    chests_.push_back({rewardChestType, std::move(giveRewards), std::move(headerText),
        std::move(actionToCallOnAnimationOver), isVisibleWatchAd});
    // With another chest ahead, OnAnimationOver opens this one later.
    if (chests_.size() == 1) Open();
}

// Rewards beyond the limit are credited but not shown. Needs a chest in the queue.
int Qor_RewardChestClaimUI::ShownCount() const {
    return std::min(static_cast<int>(chests_.front().giveRewards.size()), MostRewardsShown);
}

void Qor_RewardChestClaimUI::Open() {
    const Chest& chest = chests_.front();
    // Numbers start at 1, so the initial 0 in lastTripledChest_ matches no chest.
    ++chestNumber_;
    Qor_UICanvasController::LiftBlocker(true);

    watchAdButton->SetActive(chest.isVisibleWatchAd);
    tapToClaimButton->SetActive(true);
    // Until its lid opens: the second tap of a quick double tap on a claim would take the chest before it was seen.
    tapToClaimButton->SetInteractable(false);
    header->SetTerm(chest.headerText);
    if (headerArch) headerArch->TextSet();
    closedChest->sprite = Qor_SpriteCollection::GetChestSpirte(chest.type);
    openChest->sprite = Qor_SpriteCollection::GetChestSpirte(chest.type, true);
    ShowRewards();
    // The views wait hidden at the chest, which is where their jumps start.
    for (const auto& view : seasonPassInfoPopUpRewards) {
        view->SetActive(false);
        view->GetNode().SetPosition(chestParentTransform->Position());
    }

    SetActive(true);
    santaFortuneChestAnimator->Play(chestDropAnimationId);
    PlaySound(Qor_AudioName::ChestApperClip);
    bgImage->SetAlpha(0);
    tween::Fade(bgImage, 0.9f, 0.5f);
}

void Qor_RewardChestClaimUI::ShowRewards() {
    // Clears all views, not just those in use, as the last chest may have filled more.
    for (const auto& view : seasonPassInfoPopUpRewards) view->ResetViews();
    for (int i = 0; i < ShownCount(); ++i) seasonPassInfoPopUpRewards[i]->ShowView(chests_.front().giveRewards[i]);
}

void Qor_RewardChestClaimUI::OnPlayRewardsEnableAndJumpAnimation() {
    tapToClaimButton->SetInteractable(true);
    RestartRoutine(popOut_, PopOut());
}

Routine Qor_RewardChestClaimUI::PopOut() {
    for (int i = 0; i < ShownCount(); ++i) {
        Node& view = seasonPassInfoPopUpRewards[i]->GetNode();
        view.SetActive(true);
        view.SetScale(0);
        tween::Jump(view, chestParentTransform->ToWorld(LandingSpot(i, ShownCount())), 3, 1, 0.4f).Eased(Ease::InQuad);
        Sequence(view).Append(tween::Scale(view, 1.1f, 0.25f)).Append(tween::Scale(view, 1, 0.05f));
        PlaySound(Qor_AudioName::PowerTrail);
        // A short stagger: the jumps overlap, each lasting 0.4 s.
        co_await Seconds(0.02f);
    }
}

void Qor_RewardChestClaimUI::OnCloseButtonClick() {
    // Both buttons go first, so a second tap cannot start another claim. PopOut is stopped because
    // it would go on shrinking and moving views that are already on their way to the bag.
    tapToClaimButton->SetActive(false);
    watchAdButton->SetActive(false);
    popOut_.Stop();
    StartRoutine(Claim());
}

Routine Qor_RewardChestClaimUI::Claim() {
    tween::Kill(*bgImage);
    tween::Fade(bgImage, 0, 0.5f);
    santaFortuneChestAnimator->Play(chestRemoveAnimationId);
    Qor_DebugFile::DebugNormalMsg(Format("|=>| Reward Move : {0}", ShownCount()));
    backPackAnimation->Play(Qor_BoosterBackPack::backPackIn);

    Tween lastFlight;
    for (int i = 0; i < ShownCount(); ++i) {
        Node& view = seasonPassInfoPopUpRewards[i]->GetNode();
        tween::Kill(view);
        // An early tap may have stopped PopOut before it showed this view.
        view.SetActive(true);
        tween::Scale(view, 0.8f, 0.25f);
        // Ends up holding the flight started last. All take 0.75 s and start 0.05 s apart, so
        // waiting for it waits for all: with 8 rewards it starts at 0.35 s and lands at 1.1 s.
        // There is at least one, since empty lists are never queued.
        lastFlight = tween::Jump(view, EndPosition->Position(), 10, 1, 0.75f)
                         .Eased(Ease::InQuad)
                         .OnComplete(Call(*this, &Qor_RewardChestClaimUI::GiftEndCallBack, i));
        co_await Seconds(0.05f);
    }

    const bool watchAdSuccess = lastTripledChest_ == chestNumber_;
    // The exchange stands first so that the flag is used up by this close even when no
    // interstitial would have been asked for.
    if (!std::exchange(canStopAdForOneClose, false) && !watchAdSuccess && ui_hooks::showsInterstitialsOnPopups())
        ui_hooks::interstitialWanted();

    co_await lastFlight;
    backPackAnimation->Play(Qor_BoosterBackPack::backPackJump);
    co_await RealSeconds(1);
    backPackAnimation->Play(Qor_BoosterBackPack::backPackOut);
    co_await RealSeconds(backPackAnimation->LengthOf(Qor_BoosterBackPack::backPackOut) - 0.2f);
    OnAnimationOver();
}

void Qor_RewardChestClaimUI::GiftEndCallBack(int index) {
    seasonPassInfoPopUpRewards[index]->SetActive(false);
    PlaySound(Qor_AudioName::PowerGoInButton);
}

// The caller comes last: it may well release the blocker, or ask for another chest.
void Qor_RewardChestClaimUI::OnAnimationOver() {
    // Moved out first, because pop_front destroys the entry.
    const Action over = std::move(chests_.front().actionToCallOnAnimationOver);
    chests_.pop_front();
    backPackAnimation->Play(Qor_BoosterBackPack::backPackOut, 1);
    SetActive(false);
    // Comes before Open, which lifts the blocker again for the next chest.
    Qor_UICanvasController::LiftBlocker(false);
    if (!chests_.empty()) Open();
    CallIfSet(over);
}

void Qor_RewardChestClaimUI::WatchAds() {
    // Binds copies of the rewards and the number, as the queue may have moved on by the time the
    // ad pays.
    rewardedAdWanted(
        Call(*this, &Qor_RewardChestClaimUI::GiveAdWatchReward, chests_.front().giveRewards, chestNumber_));
}

// An ad that pays after its chest has been claimed still pays for that chest, and only once.
void Qor_RewardChestClaimUI::GiveAdWatchReward(Rewards rewards, int chestNumber) {
    if (std::exchange(lastTripledChest_, chestNumber) == chestNumber) return;
    // For 50 coins, 50 were credited when the chest was asked for and 100 are added here, 150 in
    // all.
    Credit(rewards, AdMultiplier - 1);
    if (chests_.empty() || chestNumber != chestNumber_) return;

    watchAdButton->SetActive(false);
    // Changes only the amounts on display; the credit is already done.
    for (RewardDataType& reward : chests_.front().giveRewards) reward.Amount *= AdMultiplier;
    ShowRewards();
}

}  // namespace dm
