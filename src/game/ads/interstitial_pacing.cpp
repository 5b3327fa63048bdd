/*
 * Keeps a minimum time between interstitials and loads the next one ahead of it. Start loads at
 * once or waits in WaitAndLoadInterstialAd; TryToShowInterstialShowing shows an ad if the gap has
 * passed, and its close callback restarts both the wait and the gap. The gap, the load time and
 * the last showing are static and shared with callers outside, while the click limit and the
 * running wait belong to the instance.
 */
#include "game/ads/interstitial_pacing.hpp"

#include "base/run_end.hpp"
#include "engine/scene/time.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/economy/offers/offers.hpp"
#include "game/ui/hooks.hpp"

namespace dm {

using Pacing = Qor_LevelCompleteAds;

namespace {

// The variable exists for its initialiser, which registers ForgetRun so that the static times
// return to their defaults when a run ends.
const bool forgets = RunEnd::Forget(Pacing::ForgetRun);

}  // namespace

void Pacing::ForgetRun() {
    ShowInterstialAfter_Seconds = LoadInterstialBefore_Seconds = DefaultGap;
    lastTimeShowed = 0;
}

void Pacing::Awake() {
    instance = this;
    ui_hooks::showsInterstitialsOnPopups.AnswerWith(*this, [] { return Qor_AdsMaster::interstitialshowonpopup; });
    ui_hooks::interstitialWanted.Add(*this, [] { TryToShowInterstial(); });
}

void Pacing::SetConfigValue(int seconds) {
    // The argument's type decides the lead: an int of 60 sets both times to 60, while a float of
    // 60 goes to the overload below and loads from 55.
    ShowInterstialAfter_Seconds = LoadInterstialBefore_Seconds = static_cast<float>(seconds);
    Qor_DebugFile::DebugNormalMsg(Format(
        "RemoteConfig :  SetConfigValue InterstialConfig wait time {0} LoadInterstialBefore_Seconds {0}", seconds));
}
void Pacing::SetConfigValue(float seconds) {
    constexpr float Lead = 5;
    ShowInterstialAfter_Seconds = seconds;
    LoadInterstialBefore_Seconds = seconds - Lead;
    Qor_DebugFile::DebugNormalMsg(
        Format("RemoteConfig :  SetConfigValue InterstialConfig wait time {0} LoadInterstialBefore_Seconds {1}",
            ShowInterstialAfter_Seconds, LoadInterstialBefore_Seconds));
}

void Pacing::LogState(std::string_view line) {
    // The order of these arguments is fixed by the numbered placeholders in the callers' lines.
    Qor_DebugFile::DebugMsgWithColor(
        Format(line, Qor_GameUtilities::IsPurchasedNoAds(), IsTimeToShowAd(), lastTimeShowed, Time::RealNow()));
}

void Pacing::Start() {
    LogState(
        "TryToShowInterstial Start called , IsPurchasedNoAds {0} , IsTimeToShowAd {1} , last Showed Time {2} , time "
        "since start up {3}");
    if (Qor_GameUtilities::IsPurchasedNoAds()) return;
    // The cast to void gives both branches of the conditional the same type.
    IsTimeToShowAd() ? Load_InterstitialAD() : void(waitForLoadAd = StartRoutine(WaitAndLoadInterstialAd()));
}

void Pacing::Load_InterstitialAD() {
    LogState(
        "TryToShowInterstial Load_InterstitialAD called , IsPurchasedNoAds {0} , IsTimeToShowAd {1} , last Showed Time "
        "{2} , time since start up {3}");
    Qor_AdsMaster::LoadInterstialAd("Initial");
}

double Pacing::GetShowInterstialAdTime() {
    // Negative while the gap still runs, positive once it is overdue: with an ad closed at 100, a
    // gap of 60 and the time at 130, it gives -30.
    return Time::RealNow() - lastTimeShowed - ShowInterstialAfter_Seconds;
}
bool Pacing::IsAvailableIntertitialAd() {
    return IsTimeToShowAd() && Qor_AdsMaster::CanShow_InterstitialAd();
}
void Pacing::_Cheat_TimeToShowAd() {
    lastTimeShowed = Time::RealNow() - ShowInterstialAfter_Seconds;
}

void Pacing::PostponeAfterReward() {
    constexpr double Soon = 60;
    constexpr int ExtraTime = 30;
    // Applies when the next interstitial is less than a minute away or overdue: -30 gets the extra
    // time, -90 is left alone.
    if (GetShowInterstialAdTime() > -Soon) AddExtraTimeInAdShow(ExtraTime);
}

Routine Pacing::WaitAndLoadInterstialAd() {
    co_await Until([] { return Time::RealNow() - lastTimeShowed > LoadInterstialBefore_Seconds; });
    Load_InterstitialAD();
}

bool Pacing::TryToShowInterstialShowing() {
    if (!instance) return false;
    LogState(
        "TryToShowInterstial called , IsPurchasedNoAds {0} , IsTimeToShowAd {1} , last Showed Time {2} , time since "
        "start up {3}");
    if (instance->nextClick > Time::RealNow()) return false;
    // Set before the other checks, so a refused attempt also blocks further ones for a second.
    instance->nextClick = Time::RealNow() + 1;
    if (Qor_InternetConnection::IsInternetOff() || !IsAvailableIntertitialAd() || Qor_AdsMaster::IsShowingAds())
        return false;
    Qor_DebugFile::DebugMsgWithColor("TryToShowInterstial IsInterstitialAdReady");
    Qor_AdsMaster::ShowInterstitialAd(Call(instance, &Pacing::OnClose_InterstitialAd));
    return true;
}

// The poll's first look still sees the last close, long past the lead, so the next ad is asked for at once.
void Pacing::OnClose_InterstitialAd() {
    Qor_NoAdsPanelController::IsAutoOpenActive = true;
    SPrefs::SetBool("isAdShowedKey", true);
    // Ends a wait that is still polling, so that two of them do not each request an ad.
    waitForLoadAd.Stop();
    waitForLoadAd = StartRoutine(WaitAndLoadInterstialAd());
    // Must stay after StartRoutine: set earlier, it would make the new poll wait out the load
    // time. The gap thus counts from the close of an ad, not from its opening.
    lastTimeShowed = Time::RealNow();
    if (const Ref<Qor_NoAdsPanelController> offer = Qor_NoAdsPanelController::instance) offer->UpdateButton();
}

}  // namespace dm
