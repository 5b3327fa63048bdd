/*
 * Drives three kinds of watch-ad control: a button's look by ad readiness, a chest cycle whose
 * progress is kept in the preferences, and a button that pays once. The latter two hand themselves
 * to the ads master as reward provider and pay in GiveAdWatchReward.
 */
#include "game/ads/features/watch_ad_controls.hpp"

#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/ui/kit/displays.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {
namespace {

using FreeReward = Qor_FreeRewardWatchAdLogic;

constexpr auto WatchedKey = "wahtchaddData";

int WatchedInCycle() {
    // Keeps a stored value outside the cycle usable: 7 becomes 4, and -1 becomes 0.
    return std::clamp(SPrefs::GetInt(WatchedKey), 0, FreeReward::AdsInCycle - 1);
}

}  // namespace

void Qor_RewardedAdLoadController::OnEnable() {
    Qor_GameDelegates::onRewardedAdLoaded.Add(*this, &Qor_RewardedAdLoadController::CheckAdCallback);
    // The look is set from the present state first, as the event only tells of later changes.
    // Listening starts before the load is requested, so its result is not missed.
    CheckAdCallback(Qor_AdsMaster::IsRewardedVideoAdReady());
    Qor_AdsMaster::LoadRewardedAd();
}

void Qor_RewardedAdLoadController::OnDisable() {
    Qor_GameDelegates::onRewardedAdLoaded.RemoveAll(*this);
}

void Qor_RewardedAdLoadController::CheckAdCallback(bool loaded) {
    const bool ready = loaded && !Qor_InternetConnection::IsInternetOff();
    if (LoadingObject) LoadingObject->SetActive(!ready);
    if (AdObject) AdObject->SetActive(ready);
}

void FreeReward::Open() {
    m_pogress->Show(WatchedInCycle(), AdsInCycle);
    detector->SetActive(true);
}

void FreeReward::Close() {
    detector->SetActive(false);
}

void FreeReward::WatchAds() {
    Qor_AdsMaster::ShowRewardedAd(*this, {}, Qor_WatchAdTypes::DailyQuest);
}

void FreeReward::GiveAdWatchReward() {
    // A stored 3 becomes 4 and pays the usual reward; a stored 4 wraps to 0, which marks the fifth
    // ad and picks the final one.
    const int watched = (WatchedInCycle() + 1) % AdsInCycle;
    SPrefs::SetInt(WatchedKey, watched);
    m_pogress->Show(watched, AdsInCycle);
    Qor_RewardChestClaimUI::SetCanStopAdForOneClose();
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, watched == 0 ? m_finalReward : m_rewards, "Take Your Reward!", {}, false);
}

void Qor_MovesWatchAdd::ShowAd() {
    adButton->SetActive(!isWatchAd);
}
void Qor_MovesWatchAdd::HideAd() {
    adButton->SetActive(false);
}
void Qor_MovesWatchAdd::WatchAds() {
    Qor_AdsMaster::ShowRewardedAd(*this, {}, Qor_WatchAdTypes::Match3SceneExtraMove);
}

void Qor_MovesWatchAdd::GiveAdWatchReward() {
    // Set before the listeners run, so a ShowAd call from one of them leaves the button hidden. It
    // is not saved, so a new instance offers the ad again.
    isWatchAd = true;
    HideAd();
    onRewarded();
}

}  // namespace dm
