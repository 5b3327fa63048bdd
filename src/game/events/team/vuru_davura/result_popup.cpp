/*
 * Fills the window that ends a duel and passes a won prize on to be paid. `SetUI` reads both
 * scores from `Duel::instance` and keeps the outcome in `isWin`, which `OnButtonClick_Continue`
 * later uses to choose its path. After a loss the closing step runs at once. After a win the
 * claimer waits a second, takes the claim, plays the chest, waits another second and only then
 * runs that step.
 */
#include "game/events/team/vuru_davura/result_popup.hpp"

#include "engine/animation/animator.hpp"
#include "engine/text/text.hpp"
#include "game/events/team/vuru_davura/duel.hpp"
#include "game/events/team/vuru_davura/duel_popup.hpp"
#include "game/events/team/vuru_davura/entry_points.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/reward_chest.hpp"

namespace dm {
namespace {

using Result = Qor_MeowBattle_WinPopup;
using Duel = Qor_MeowBattleController;
using Claimer = Qor_MeowBattleRewardsClaimer;

}  // namespace

void Result::OpenPopUp() {
    ShowMenu();
    SetUI();
}

void Result::ShowMenu() {
    Detector->SetActive(true);
}

void Result::HideMenu() {
    Detector->SetActive(false);
}

// `PlayParticles` only switches nodes on, so without this a second showing would still carry the
// last duel's confetti.
void Result::ResetUI() {
    CurrentUserCrownObject->SetActive(false);
    OpponentCrownObject->SetActive(false);
    ResetParticles();
}

void Result::ResetParticles() {
    for (const auto* particles : {&PlayersParticles, &OpponentParticles})
        for (const auto& node : *particles) node->SetActive(false);
}

// 0 is the player and 1 the opponent, as `AddCrowning` passes them; another index does nothing.
void Result::PlayParticles(int index) {
    const auto* particles = index == 0 ? &PlayersParticles : index == 1 ? &OpponentParticles : nullptr;
    if (!particles) return;
    for (const auto& node : *particles) node->SetActive(true);
}

void Result::SetUI() {
    ResetUI();
    const Duel& duel = *Duel::instance;
    // The opponent may be null, and then the picture and name keep what they showed before.
    const UserRecord player = Duel::GetUser(), opponent = duel.GetOpponentUser();
    CurrentName->SetText(player->DisplayName);
    if (opponent) {
        OpponentProfilePictureController->SetLook(opponent->AvtarPic, opponent->AvtarFrame);
        OpponentName->SetText(opponent->DisplayName);
    }
    CurrentScore->SetText(std::to_string(duel.CurrentScore));
    OpponentScore->SetText(std::to_string(duel.OppponentScore));
    // The player needs strictly more points: 5 against 5 is shown and handled as a loss.
    isWin = duel.OppponentScore < duel.CurrentScore;
    ClaimButtonText->SetTerm(isWin ? "Claim" : "Play Again");
    QuoteText->SetTerm(isWin ? Qor_MeowBattle_PlayerAreaPopup::WinnerQuote : Qor_MeowBattle_PlayerAreaPopup::LossQuote);
    CurrentUserCrownObject->SetActive(isWin);
    OpponentCrownObject->SetActive(!isWin);
    // The old tween must stop before its handle is replaced, or two would move the same slider.
    balance_.Kill();
    balance_ = MoveBalance(*this, *slider, duel.CurrentScore, duel.OppponentScore, 0.35f);
    winPopUpAnimator->Play(isWin ? playerWinAnimation : opponentWinAnimation);
}

void Result::OnButtonClick_Continue() {
    HideMenu();
    // After a win this runs seconds later, so it looks the duel up again instead of capturing it.
    const Action afterStep = [this] {
        if (const auto duel = Duel::instance) {
            duel->ClearDataKey();
            duel->CheckForPanelOpen();
        }
        EventInfoUpdate();
    };
    const auto duel = Duel::instance;
    if (!isWin || !duel) return afterStep();
    // The duel is forgotten in the frame that pays, so a prize is paid once whenever the game stops.
    const auto takeClaim = [] {
        const auto duel = Duel::instance;
        return duel && duel->TakeWonClaim();
    };
    Claimer::Instance->OnClaimRewards(duel->Data().EventRewardsList, takeClaim, afterStep);
}

void Result::EventInfoUpdate() {
    if (const auto conditions = Qor_MeowBattleEventConditions::instance) conditions->RiseInfoEventCollected();
}

void Claimer::OnClaimRewards(
    Rewards rewardDataTypes, std::function<bool()> takeClaim, Action actionToCallOnRewardsClaimed) {
    // Kept in a field because the chest reports back through `OnClaimComplete`, when `Claim` has
    // already ended.
    this->actionToCallOnRewardsClaimed = std::move(actionToCallOnRewardsClaimed);
    StartRoutine(Claim(std::move(rewardDataTypes), std::move(takeClaim)));
}

// The parameters are taken by value since the coroutine outlives its caller's arguments across the
// wait.
Routine Claimer::Claim(Rewards rewards, std::function<bool()> takeClaim) {
    {
        // The window has gone: until the chest comes, a second tap of the claim would reach the page beneath.
        const Qor_UICanvasController::InputBlock block;
        co_await RealSeconds(1);
    }
    // Without a claim the chest is skipped, but the closing step still runs.
    if (!takeClaim()) {
        OnRewardsClaimedFinished();
        co_return;
    }
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, std::move(rewards), "Take Your Reward!", Call(*this, &Claimer::OnClaimComplete), true);
}

void Claimer::OnClaimComplete() {
    StartRoutine(AfterASecond());
}

Routine Claimer::AfterASecond() {
    co_await RealSeconds(1);
    OnRewardsClaimedFinished();
}

void Claimer::OnRewardsClaimedFinished() {
    // The field is emptied before the call, so a second finish does nothing and the callback may
    // start a new claim.
    if (actionToCallOnRewardsClaimed) std::exchange(actionToCallOnRewardsClaimed, {})();
}

}  // namespace dm
