/*
 * Carries the load and show cycle that the full-screen formats share, along with their timers and
 * counters. Request drops the held ad and starts a load; on success Keep wires the new ad's events
 * to the format's virtual methods, and Show presents it. Closing or failing goes through EndShow,
 * which drops the ad, so each show needs a fresh Request. The status board is updated along the
 * way.
 */
#include "game/ads/provider/ad_format.hpp"

#include "game/ads/provider/ads_provider.hpp"
#include "game/backend/analytics/firebase_event.hpp"
#include "game/backend/analytics/user_session.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/core/waits.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

// The stored total rises even when there is no Firebase instance to report it: a saved 4 becomes
// 5, and 5 is sent only if the instance exists.
void CountOnIos(const char* key, void (Qor_FirebaseEvent::*report)(int)) {
    if (!Device::Get().IsIos()) return;
    const int total = SPrefs::GetInt(key) + 1;
    SPrefs::SetInt(key, total);
    if (Qor_FirebaseEvent::instance) (*Qor_FirebaseEvent::instance.*report)(total);
}

}  // namespace

RoutineHandle AdFormat::After(float realSeconds, Action action) const {
    // A format is not a component, so its timers run as routines of the provider.
    return provider_.StartRoutine(Qor_GameUtilities::WaitAndCallAction(realSeconds, std::move(action)));
}

bool AdFormat::IsShortOfMemory(const std::string& doing) {
    if (!Qor_GameUtilities::CheckIsNotEnoughtMemory()) return false;
    const auto details = Qor_GameUtilities::GetDeviceDetails(doing);
    Qor_ByteBrewEvents::NotEnoughMemory({details.begin(), details.end()});
    return true;
}

void AdFormat::AddByteBrewEvent(AdResultType result, const std::string& button) const {
    const AdPlacementType kind = PlacementTypeOf(type_);
    Qor_ByteBrewEvents::WatchAdEvent(ByteBrewWatchAds{kind, result, button}.ToDictionary());
    // A show is also tracked under the built-in id, even if a remote id was used for the load.
    if (result == AdResultType::AdShow)
        Qor_ByteBrewEvents::WatchAdTrackEvent(kind, button, unit_.BuiltInId(), AdProvider::Admob);
}

void AdFormat::CountInSession(std::string_view kind) {
    if (Qor_UserSessionEvents::instance) Qor_UserSessionEvents::instance->IncrementAdCount(kind);
}

void AdFormat::CountImpression() {
    CountOnIos(Qor_DBKeys::TotalAdImpression, &Qor_FirebaseEvent::LogEvent_TotalAdImpression);
}
void AdFormat::CountReward() {
    CountOnIos(Qor_DBKeys::TotalRewardWatchedCounter, &Qor_FirebaseEvent::LogEvent_TotalRewardWatchAdCount);
}

void FullScreenFormat::Request(FullScreenAd::Format format) {
    ad_.reset();
    loading_ = true;
    status_ = AdStatus::Requested;
    AdNetwork::Get().Load(format, unit_.Id()).Then(*this, [this](const auto& load) {
        // Cleared before the callbacks, because a retry from OnLoadFailed is refused while a load
        // still counts as running.
        loading_ = false;
        status_ = load.IsFaulted() ? AdStatus::LoadFailed : AdStatus::LoadSuccess;
        if (load.IsFaulted()) return OnLoadFailed();
        unit_.Reset();
        Keep(load.Result());
        OnLoaded();
    });
}

void FullScreenFormat::Keep(std::shared_ptr<FullScreenAd> ad) {
    ad_ = std::move(ad);
    ad_->opened.Add(*this, [this] { OnOpened(); });
    ad_->earned.Add(*this, [this] { OnEarned(); });
    ad_->clicked.Add(*this, [this] {
        Record(AdResultType::AdClick);
        OnClicked();
    });
    ad_->paid.Add(*this, [this] { Record(AdResultType::AdPaid); });
    ad_->closed.Add(*this, [this] {
        // The show must end first: OnClosed may load again, and the app-open load is refused while
        // any ad counts as showing.
        EndShow(AdStatus::ShowSuccess);
        OnClosed();
    });
    ad_->failedToShow.Add(*this, [this](const std::string& error) {
        EndShow(AdStatus::ShowFailed);
        OnShowFailed(error);
    });
}

void FullScreenFormat::Show() {
    showing_ = true;
    status_ = AdStatus::Show;
    try {
        ad_->Show();
    } catch (const std::exception& error) {
        // A throw from Show ends the same way as the failedToShow event; otherwise the format
        // would go on counting as showing and block the others.
        EndShow(AdStatus::ShowFailed);
        OnShowFailed(error.what());
    }
}

void FullScreenFormat::EndShow(AdStatus outcome) {
    showing_ = false;
    status_ = outcome;
    ad_.reset();
}

void ToastNoAd() {
    const bool offline = Qor_InternetConnection::IsInternetOff();
    if (!offline) Qor_DebugFile::DebugMsgWithColor("AdsNotReady");
    Qor_ToastMessageController::ShowToastMessage(offline ? online_texts::Offline : "Ads Not Ready. Please try again.");
}

}  // namespace dm
