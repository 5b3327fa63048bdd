#include "game/ads/interstitial_pacing.hpp"

#include "engine/scene/time.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/prefs.hpp"
#include "game/ui/hooks.hpp"

namespace dm {

using Pacing = Qor_LevelCompleteAds;

void Pacing::Awake() {
    instance = this;
    ui_hooks::showsInterstitialsOnPopups.AnswerWith(*this, [] { return Qor_AdsMaster::interstitialshowonpopup; });
    ui_hooks::interstitialWanted.Add(*this, [] { TryToShowInterstial(); });
}

void Pacing::SetConfigValue(int seconds) {
    ShowInterstialAfter_Seconds = LoadInterstialBefore_Seconds = static_cast<float>(seconds);
    Qor_DebugFile::DebugNormalMsg(Format(
        "RemoteConfig :  SetConfigValue InterstialConfig wait time {0} LoadInterstialBefore_Seconds {0}", seconds));
}

double Pacing::GetShowInterstialAdTime() {
    return Time::RealNow() - lastTimeShowed - ShowInterstialAfter_Seconds;
}
bool Pacing::IsAvailableIntertitialAd() {
    return IsTimeToShowAd() && Qor_AdsMaster::CanShow_InterstitialAd();
}
void Pacing::_Cheat_TimeToShowAd() {
    lastTimeShowed = Time::RealNow() - ShowInterstialAfter_Seconds;
}

void Pacing::PostponeAfterReward() {
    constexpr double Soon = 60, ExtraTime = 30;
    if (GetShowInterstialAdTime() > -Soon) lastTimeShowed += ExtraTime;
}

Routine Pacing::WaitAndLoadInterstialAd() {
    co_await Until([] { return Time::RealNow() - lastTimeShowed > LoadInterstialBefore_Seconds; });
    Qor_AdsMaster::LoadInterstialAd("Initial");
}

bool Pacing::TryToShowInterstialShowing() {
    if (!instance || instance->nextClick > Time::RealNow()) return false;
    instance->nextClick = Time::RealNow() + 1;
    if (Qor_InternetConnection::IsInternetOff() || !IsAvailableIntertitialAd() || Qor_AdsMaster::IsShowingAds())
        return false;
    Qor_DebugFile::DebugMsgWithColor("TryToShowInterstial IsInterstitialAdReady");
    Qor_AdsMaster::ShowInterstitialAd(Call(instance, &Pacing::OnClose_InterstitialAd));
    return true;
}

void Pacing::OnClose_InterstitialAd() {
    SPrefs::SetBool("isAdShowedKey", true);
    lastTimeShowed = Time::RealNow();
    Qor_AdsMaster::LoadInterstialAd("Initial");
}

}  // namespace dm
