#include "game/ads/consent.hpp"

#include "game/ads/ads_master.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/prefs.hpp"
#include "services/ads/consent_service.hpp"
#include "services/analytics/analytics.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

using Controller = Qor_GoogleMobileAdsConsentController;
using Qor_DebugFile::DebugMsgWithColor, Qor_DebugFile::DebugNormalMsg;

constexpr auto AskedKey = "ConsentFormOpenOnce";

/// The question is only put on Android; elsewhere consent is not required.
bool IsGranted() {
    const ConsentService& service = ConsentService::Get();
    return service.CanRequestAds() ? service.IsGranted() : !Device::Get().IsAndroid();
}

void SetAnalyticsConsent(bool granted) {
    CloudAnalytics::Get().SetConsent({granted, granted, granted, granted});
}

}  // namespace

void Controller::Awake() {
    instance = this;
    // A refusal holds from the first event of the run.
    if (ConsentService::Get().CanRequestAds() && !IsGranted()) SetAnalyticsConsent(false);
    Qor_FirebaseInit::AddFirebaseInitAction(*this, &Controller::Init);
}

Routine Controller::StartFlow() {
    co_await RealSeconds(0.2f);
    if (Device::Get().IsAndroid() && !SPrefs::HasKey(AskedKey)) {
        const Task<> gather = GatherConsent();
        co_await gather.Settled();
        if (gather.IsFaulted()) {
            DebugMsgWithColor("Show Consent Form Error : " + gather.ErrorText());
        } else {
            SPrefs::SetInt(AskedKey, 1);
            co_await ShowPrivacyOptionsForm();
            DebugNormalMsg("Show Consent Form Sucessfully");
        }
    }
    Qor_AdsMaster::MobileAdsInitialize();
    ConsentIsGiven = true;
    FirebaseConsentGather();
}

Task<> Controller::GatherConsent() {
    DebugNormalMsg("Gathering consent.");
    co_await ConsentService::Get().UpdateInformation();
    if (!ConsentService::Get().CanRequestAds()) co_await ConsentService::Get().ShowFormIfRequired();
}

Task<> Controller::ShowPrivacyOptionsForm() {
    DebugNormalMsg("Showing privacy options form.");
    const Task<> form = ConsentService::Get().ShowPrivacyOptionsForm();
    co_await form.Settled();
    if (form.IsFaulted()) co_return DebugMsgWithColor("----ShowPrivacyOptionsForm failed------: " + form.ErrorText());
    DebugNormalMsg("----ShowPrivacyOptionsForm succeeded------");
    FirebaseConsentGather();
}

bool Controller::ArePrivacyOptionsRequired() {
    return ConsentService::Get().ArePrivacyOptionsRequired();
}
void Controller::ResetConsentInformation() {
    ConsentService::Get().Reset();
}

void Controller::Init() {
    FirebaseInitialize = true;
    FirebaseConsentGather();
}

void Controller::FirebaseConsentGather() {
    if (!FirebaseInitialize || !ConsentIsGiven) return;
    DebugNormalMsg(Format("==========> FirebaseConsentGather Success : {0} ", IsGranted()));
    CloudAnalytics::Get().SetCollectionEnabled(true);
    SetAnalyticsConsent(IsGranted());
}

}  // namespace dm
