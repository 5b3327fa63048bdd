/*
 * Offers to continue a lost level for coins or an ad, and confirms before giving it up.
 * ShowForFailure() opens the screen for the failure; both kinds of payment end in Grant(), which
 * hides the popup and announces the source. Closing takes two steps: the first shows the progress,
 * the second leaves the level.
 */
#include "game/gameplay/results/out_of_move_popup.hpp"

#include "base/log.hpp"
#include "base/run_end.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/my_db.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/results/in_game_events_handler.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/popups/in_out_pop.hpp"

namespace dm {
namespace {

/// A level given up in one run offers no extra time at the start of the next run's first.
const bool putsBack = RunEnd::PutBack<Qor_TopPanel::IsSHowWatchAd>();

}  // namespace

void Qor_OutOfMovePopUp::Awake() {
    Instance = this;
    Qor_MyDB::RewardTypeAmountChange.Add(*this, &Qor_OutOfMovePopUp::RefreshUi);
}

bool Qor_OutOfMovePopUp::IsShowPopup() {
    return Instance && Instance->Detector->IsActiveSelf();
}

void Qor_OutOfMovePopUp::RefreshUi() {
    _coinNumber->SetNumber(Qor_MyDB::GetRewardData(RewardTypes::Coin));
}

void Qor_OutOfMovePopUp::ShowForFailure(PlayareaFailPopupType popupType) {
    CurrentPopupType = popupType;
    ShowOnly(screens.at(popupType));
    RefreshUi();
    Detector->SetActive(true);
}

void Qor_OutOfMovePopUp::ShowOnly(Ref<Node> screen) {
    for (const auto& [type, each] : screens) each->SetActive(each == screen);
    m_leaveConfirmationScreen->SetActive(m_leaveConfirmationScreen == screen);
}

void Qor_OutOfMovePopUp::PlayOnButtonClicked() {
    if (!IsShowPopup()) return;
    // Exactly 250 coins are enough. With 249 the shop is asked for and the popup stays open, so
    // the player can try again after buying.
    if (Qor_MyDB::GetRewardData(RewardTypes::Coin) < CoinAmount) return ui_hooks::shopWanted();
    // The store itself raises the event for spent coins.
    Qor_MyDB::AddReward(RewardTypes::Coin, -CoinAmount);
    Grant(PlayareaContinueSource::CoinRetry);
}

void Qor_OutOfMovePopUp::WatchAds() {
    Qor_AdsMaster::WatchAdFor(*this, Qor_WatchAdTypes::OutOfMove, Call(*this, &Qor_OutOfMovePopUp::GiveAdWatchReward));
}

void Qor_OutOfMovePopUp::GiveAdWatchReward() {
    // The reward arrives later than the press, and the popup may have closed by then; a grant
    // would come too late.
    if (!IsShowPopup()) return;
    ++Qor_InGameEventsHandler::usage.adsWatched;
    Grant(PlayareaContinueSource::AdRetry);
}

void Qor_OutOfMovePopUp::Grant(PlayareaContinueSource source) {
    // Hides before raising the event, so a listener that opens the popup again is not undone.
    Detector->SetActive(false);
    OnPlayOnRewardGranted(source);
}

void Qor_OutOfMovePopUp::TryToCloseClicked() {
    if (!IsShowPopup()) return;
    LogInfo("|=>| Out Of Move: try to close");
    if (m_leaveConfirmationScreen->IsActiveSelf()) return OnCloseClicked();

    const auto hud = Qor_TopPanel::ActiveInstance;
    const int targets = hud ? hud->TargetCount() : 0;
    // Adds the finds of player and rival, held within the target count: 3 and 4 finds of 5 targets
    // show as 5. Without a panel both numbers are 0.
    const int found = hud ? std::clamp(hud->TotalObjectFind + hud->TotalObjectFindComputer, 0, targets) : 0;
    targetProgress->Show(found, targets);
    ShowOnly(m_leaveConfirmationScreen);
}

void Qor_OutOfMovePopUp::OnCloseClicked() {
    Detector->SetActive(false);
    // The flag is static and so outlives the scene change; the extra time offer reads it when a
    // later level starts.
    Qor_TopPanel::IsSHowWatchAd = true;
    Qor_InGameEventsHandler::GiveUpLevel();
    Report::LevelGivenUp(Qor_GameSession::SelectedLevel, Qor_InGameEventsHandler::usage);
}

}  // namespace dm
