/*
 * Attaches the ad components to the node tree in three steps. InstallAds puts the consent, pacing,
 * app-open and margin components on one node under a parent that lasts, while the home and level
 * functions add their controls and a banner request to the scene they are given.
 */
#include "game/ads/install.hpp"

#include "game/ads/ads_layout.hpp"
#include "game/ads/app_open.hpp"
#include "game/ads/banner_room.hpp"
#include "game/ads/consent.hpp"
#include "game/ads/features/watch_ad_controls.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/ads/open_popups.hpp"
#include "game/platform/tester/tester_gates.hpp"
#include "game/ui/home_frame/home_frame.hpp"
#include "game/ui/rewards/reward_chest.hpp"

namespace dm {
namespace {

/// A scene asks again a little later, in case the first load failed.
View BannerRequest() {
    // The request with its delay sits on a node of the scene, so each scene that is installed asks
    // anew.
    return View("Banner").With<Qor_BannerAdDisplay>(BannedAdPopupTypes::Initial, 5);
}

}  // namespace

void InstallAds(Node& parent) {
    Node& ads = parent.Add(View("Ads")
            .With<Qor_GoogleMobileAdsConsentController>()
            .With<Qor_LevelCompleteAds>()
            .With<Qor_AppOpenShowOnStart>()
            .With<Qor_AppOpenAdShow>()
            .Set<Qor_BannerAdMarginSpace>([](Qor_BannerAdMarginSpace& margin) { margin.registersRootCanvases = true; })
            .With<Qor_OpenPopupDetailHandler>());
    // The chest screen only raises an event and hands over what to run as payment; this handler
    // connects it to a rewarded ad and passes that action on.
    Qor_RewardChestClaimUI::rewardedAdWanted.Add(
        ads, [](const Action& pay) { Qor_AdsMaster::WatchAdFor(Forever(), Qor_WatchAdTypes::DailyQuest, pay); });

    parent.Add(AdCheckerLayout().With<Qor_RemoveIFReleseBuild>());
}

void InstallHomeAds(Node& scene) {
    HomeFrame& frame = HomeFrame::In(scene);
    // The layout must carry this component, as the side button below calls Open on it.
    const auto chest = frame.GetNode().Add(FreeRewardLayout()).Get<Qor_FreeRewardWatchAdLogic>();
    frame.AddSideButton(HomeFrame::Side::Right,
        kit::SideButton("Chest", "chest/bronze", Call(chest, &Qor_FreeRewardWatchAdLogic::Open)).Named("FreeChest"));
    scene.Add(BannerRequest());
}

void InstallLevelAds(Node& scene) {
    scene.Add(BubblesLayout());
    scene.Add(CountdownLayout());
    scene.Add(BannerRequest());
}

}  // namespace dm
