/*
 * Picks the app key on waking, marks the ads of the game's start as failed, and answers a request
 * for a rewarded ad with analytics events and a toast.
 */
#include "game/ads/provider/mediation.hpp"

#include "base/strings.hpp"
#include "game/ads/provider/ad_format.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "services/device/device.hpp"
#include "services/settings.hpp"

namespace dm {
namespace {

// Outside iOS, only an Android device that is not a tester's gets "appkeyAndroid"; all others get
// the Android test key.
std::string AppKeyOf(const Device& device) {
    if (device.IsIos()) return device.IsTester() ? Setting("TestAppKeyiOS") : "";
    return Setting(device.IsAndroid() && !device.IsTester() ? "appkeyAndroid" : "TestAppKeyAndroid");
}

}  // namespace

bool Qor_IronSourceCountryDetector::IsIronSourceCountry() {
    const std::string country = ToLower(SPrefs::GetString(Qor_DBKeys::Country));
    // Both sides are lowercased, so "us" in the setting matches a stored "US".
    return std::ranges::any_of(
        Settings::Get().List("IronSourceCountries"), [&](const std::string& each) { return ToLower(each) == country; });
}

void Qor_IronSourceAdsProvider::Awake() {
    Instance = this;
    FinalAppKey = AppKeyOf(Device::Get());
    Qor_GameUtilities::StartBannerAdStatus = Qor_GameUtilities::StartAppOpenAdStatus =
        Qor_GameUtilities::StartAdStatus::Failed;
}

void Qor_IronSourceAdsProvider::RefuseRewardedAd(Qor_WatchAdTypes watchAdType) const {
    using enum AdResultType;
    // The click is recorded before its failure, so a refused request leaves two events, and the
    // second tells offline from online.
    for (const AdResultType result :
        {AdButtonClick, Qor_InternetConnection::IsInternetOff() ? AdFailedShow : ShowFailed}) {
        Qor_ByteBrewEvents::WatchAdEvent({{"AdType", NameOf(AdType::RewardedVideo)}, {"AdResult", NameOf(result)},
            {"AdButtonName", NameOf(watchAdType)}});
    }
    ToastNoAd();
}

}  // namespace dm
