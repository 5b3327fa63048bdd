/*
 * Settles consent at startup, then starts the ads and passes the answer to analytics. Two chains
 * run independently: StartFlow asks where needed and ends by setting ConsentIsGiven, while the
 * Firebase hook calls Init, which sets FirebaseInitialize. Both end in FirebaseConsentGather, and
 * whichever comes second sends the answer, once. The answer itself stays in the consent service
 * and is read afresh through IsGranted.
 */
#include "game/ads/consent.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "game/ads/ads_master.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/prefs.hpp"
#include "services/ads/ad_network.hpp"
#include "services/ads/consent_service.hpp"
#include "services/analytics/analytics.hpp"
#include "services/device/device.hpp"
#include "services/settings.hpp"

namespace dm {
namespace {

using Controller = Qor_GoogleMobileAdsConsentController;
using Qor_DebugFile::DebugMsgWithColor, Qor_DebugFile::DebugNormalMsg;

constexpr auto AskedKey = "ConsentFormOpenOnce";

/// The question is only put on Android; elsewhere consent is not required.
bool IsGranted() {
    // Until the service allows ad requests there is no answer to read, so Android counts as
    // refused and other platforms as granted.
    const ConsentService& service = ConsentService::Get();
    return service.CanRequestAds() ? service.IsGranted() : !Device::Get().IsAndroid();
}

void SetAnalyticsConsent(bool granted) {
    CloudAnalytics::Get().SetConsent({granted, granted, granted, granted});
}

}  // namespace

void Controller::Awake() {
    if (!instance) instance = this;
    TestDeviceIds = Settings::Get().List("TestDeviceIds");
    // A refusal holds from the first event of the run.
    if (ConsentService::Get().CanRequestAds() && !IsGranted()) SetAnalyticsConsent(false);
}

void Controller::OnEnable() {
    Qor_FirebaseInit::AddFirebaseInitAction(*this, &Controller::Init);
}
void Controller::OnDisable() {
    Qor_FirebaseInit::RemoveFirebaseInitAction(*this, &Controller::Init);
}

// The question counts as put only once it has been answered: a player whom a failed step never asked is asked at the
// next start.
Routine Controller::StartFlow() {
    co_await RealSeconds(0.2f);
    if (Device::Get().IsAndroid() && !SPrefs::HasKey(AskedKey)) {
        if (_privacyButton) _privacyButton->SetInteractable(false);
        if (_errorPopup) _errorPopup->SetActive(false);
        const std::string error = co_await GatherConsent();
        if (!error.empty()) {
            DebugMsgWithColor("Show Consent Form Error : " + error);
            UpdateErrorPopup(error);
        } else {
            SPrefs::SetInt(AskedKey, 1);
            co_await ShowPrivacyOptionsForm();
            DebugNormalMsg("Show Consent Form Sucessfully");
        }
    }
    // Reached on every path, also after an error or when nothing was asked, so a failed form does
    // not keep the ads from starting.
    Qor_AdsMaster::MobileAdsInitialize();
    // Means that the flow has finished, not that the player agreed: a refusal sets it too.
    ConsentIsGiven = true;
    FirebaseConsentGather();
}

Task<std::string> Controller::GatherConsent() {
    DebugNormalMsg("Gathering consent.");
    AdNetwork::Get().SetTestDevices(TestDeviceIds);
    // The component may be destroyed during a wait, so after each one its members are touched only
    // through this reference.
    const Ref<Controller> self(*this);
    const Task<> update = ConsentService::Get().UpdateInformation();
    co_await update.Settled();
    if (self) self->UpdatePrivacyButton();
    // A failed update returns its error; one after which ads may already be requested ends here
    // too, without a form.
    if (update.IsFaulted() || ConsentService::Get().CanRequestAds()) co_return update.ErrorText();
    const Task<> form = ConsentService::Get().ShowFormIfRequired();
    co_await form.Settled();
    if (self) self->UpdatePrivacyButton();
    co_return form.ErrorText();
}

Task<> Controller::ShowPrivacyOptionsForm() {
    DebugNormalMsg("Showing privacy options form.");
    const Ref<Controller> self(*this);
    const Task<> form = ConsentService::Get().ShowPrivacyOptionsForm();
    co_await form.Settled();
    // Written before the check on self and whatever the outcome, so opening the options by hand
    // also keeps StartFlow from asking at a later start.
    SPrefs::SetInt(AskedKey, 1);
    if (!self) co_return;
    self->UpdatePrivacyButton();
    if (form.IsFaulted()) {
        self->UpdateErrorPopup(form.ErrorText());
        co_return DebugMsgWithColor("----ShowPrivacyOptionsForm failed------: " + form.ErrorText());
    }
    DebugNormalMsg("----ShowPrivacyOptionsForm succeeded------");
    // A changed answer reaches analytics at once.
    if (self->ConsentEventSent) SetAnalyticsConsent(IsGranted());
}

bool Controller::ArePrivacyOptionsRequired() {
    return ConsentService::Get().ArePrivacyOptionsRequired();
}
bool Controller::CanRequestAds() {
    return ConsentService::Get().CanRequestAds();
}
bool Controller::CheckIsAndoird14() {
    constexpr int Android13 = 33;
    // The comparison is strict: API level 33 gives false, 34 gives true.
    return Device::Get().IsAndroid() && Device::AndroidApiLevel > Android13;
}

void Controller::ResetConsentInformation() {
    ConsentService::Get().Reset();
    UpdatePrivacyButton();
}

void Controller::UpdatePrivacyButton() {
    if (_privacyButton) _privacyButton->SetInteractable(ArePrivacyOptionsRequired());
}

void Controller::UpdateErrorPopup(std::string_view message) {
    if (message.empty()) return;
    if (_errorText) _errorText->SetPlain(std::string(message));
    DebugMsgWithColor(std::string("UpdateErrorPopup Error: ").append(message));
    if (_errorPopup) _errorPopup->SetActive(true);
}

void Controller::Init() {
    FirebaseInitialize = true;
    FirebaseConsentGather();
}

// The player's own answer is passed on, not a blanket yes.
void Controller::FirebaseConsentGather() {
    DebugNormalMsg(Format(
        "==========> FirebaseConsentGather : {0} && {1} && {2}", FirebaseInitialize, ConsentIsGiven, ConsentEventSent));
    // The exchange must stay last: || stops early, so the event is marked as sent only when both
    // flags are set. If Firebase is ready first, Init returns here with ConsentEventSent still
    // false, and the later call from StartFlow gets through.
    if (!FirebaseInitialize || !ConsentIsGiven || std::exchange(ConsentEventSent, true)) return;
    DebugNormalMsg(Format("==========> FirebaseConsentGather Success : {0} ", true));
    CloudAnalytics::Get().SetCollectionEnabled(true);
    SetAnalyticsConsent(IsGranted());
}

}  // namespace dm
