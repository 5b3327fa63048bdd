/*
 * Brings up what the device and its services lay over the game: consent form, ads, store, sign-in,
 * keyboard, share sheet and permission request. Most screens make one call to a service and return
 * without waiting for an answer; the banner screen only lets time pass.
 */
#include "driver/screens.hpp"
#include "engine/view.hpp"
#include "services/ads/ad_network.hpp"
#include "services/ads/consent_service.hpp"
#include "services/billing/billing.hpp"
#include "services/device/notifications.hpp"
#include "services/device/system_ui.hpp"
#include "services/sign_in/sign_in_service.hpp"

namespace dm::driver {
namespace {

/// Nobody waits for these sheets, and closing one may count as a failure.
void Ignore(const auto& task) {
    // Waits without a limit and reads the error without acting on it, so a purchase or sign-in
    // that is called off is not left with an unread failure.
    task.Then(Forever(), [](const auto& done) { done.Error(); });
}

// Show is called on the loaded ad, so it cannot come before Load has finished. The screen that
// calls this does not wait for it.
Task<> ShowAd(FullScreenAd::Format format) {
    (co_await AdNetwork::Get().Load(format, "screen"))->Show();
}

/// The home page's own banner: a second one would lie over it.
Task<> ShowBanner() {
    // Real seconds, not game time as with Run.
    co_await RealSeconds(2);
}

const Screen consent("device_consent", Scene::Home, [] { ConsentService::Get().ShowPrivacyOptionsForm(); });
const Screen rewarded("device_rewarded_ad", Scene::Home, [] { ShowAd(FullScreenAd::Format::Rewarded); });
const Screen banner("device_banner", Scene::Home, ShowBanner);
const Screen store("device_store", Scene::Home, [] { Ignore(Billing::Get().Purchase("Coinbundle_2")); });
const Screen signIn("device_sign_in", Scene::Home, [] { Ignore(SignInService::Get().SignIn(SignInProvider::Google)); });
const Screen keyboard("device_keyboard", Scene::Home, [] { SystemUi::OpenKeyboard("Good luck, team!", 500); });
const Screen share("device_share", Scene::Home,
    [] { SystemUi::Share({.subject = "Dunmarrow", .text = "Come and find the differences with me!"}); });
const Screen permission("device_permission", Scene::Home, [] { Notifications::Get().RequestPermission(); });

}  // namespace
}  // namespace dm::driver
