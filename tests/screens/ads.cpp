/*
 * Registers the screens of the ad features by name, each with the scene it belongs to and the
 * action that brings it up, along with a seed that counts the consent form as answered.
 */
#include "driver/screens.hpp"
#include "game/ads/ads_layout.hpp"
#include "game/ads/features/ad_checker_view.hpp"
#include "game/ads/features/bubbles.hpp"
#include "game/ads/features/countdown.hpp"
#include "game/ads/features/watch_ad_controls.hpp"
#include "game/core/prefs.hpp"

namespace dm::driver {
namespace {

// An answer already stored on the device is kept; "accepted" fills in only where there is none.
const Seed consented([] {
    SPrefs::SetInt("ConsentFormOpenOnce", 1);
    if (!SPrefs::HasKey("device.adConsent")) SPrefs::SetString("device.adConsent", "accepted");
});

const Screen freeChest(
    "ad_free_chest", Scene::Home, [] { Find<Qor_FreeRewardWatchAdLogic>().Open(); },
    [] { SPrefs::SetInt("wahtchaddData", 3); });
const Screen bubble("ad_bubble", Scene::Level, [] { Find<Qor_BubbleAdController>().ShowAdBubble(); });
const Screen countdown("ad_countdown", Scene::Level, [] { Find<ScreenCountdownProgress>().PlayCountdown(3); });
// A tester's device has one already.
const Screen checker("ad_checker", Scene::Home, [] {
    // The layout is added only when the search finds no view, so that a second one never joins the
    // first.
    Ref<Qor_AdCheckerView> view = World::Get().Root().GetInChildren<Qor_AdCheckerView>();
    if (!view) view = World::Get().Add(AdCheckerLayout()).GetInChildren<Qor_AdCheckerView>();
    view->Toggle();
});

}  // namespace
}  // namespace dm::driver
