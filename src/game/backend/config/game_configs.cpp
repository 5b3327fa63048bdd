/*
 * Lists the remote tuning values of the game, each with its key, its default text and the function
 * that writes it into a setting. The remote config manager registers the defaults and, after its
 * fetch, calls these functions one by one. They differ in how they meet a text that cannot be
 * read: some keep the current setting silently, others throw and leave the logging to the manager.
 */
#include "base/format.hpp"
#include "base/parse.hpp"
#include "base/run_end.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/backend/config/remote_config_manager.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/global_variables.hpp"
#include "services/config/remote_config.hpp"

namespace dm {
namespace {

/// What the entries write. The next run goes on the values before any fetch until its own fetch, failed or not, has
/// been applied: a value that the device activated before is the service's to keep, a value of another device's or
/// of one that the service does not give is no longer the next run's.
const bool putsBack = RunEnd::PutBack<Qor_AdsMaster::CanShowBannerAd, Globalvariables::DiscountValue,
    Qor_AdsMaster::interstitialshowonpopup, Qor_GameUtilities::CanShowAppOpenStartAd, Qor_AdsMaster::CanShowAppOpenAd,
    Qor_GameUtilities::StartAdsWaitTime, Qor_GameUtilities::greatejobshowintertial,
    Qor_GameUtilities::VideoBalloonAvailable, Qor_GameUtilities::VideoBalloonTime>();

// The exception leaves before the caller assigns anything, so the setting keeps its value while
// the manager logs the text.
template <class T>
T Required(std::optional<T> parsed, const ConfigValue& value) {
    if (!parsed) throw std::invalid_argument("\"" + value.text + "\" cannot be read");
    return *parsed;
}

/// Stores the whole part of the number, if that is above 0. An empty value changes nothing.
template <class T>
void StoreIfPositive(T& setting, const ConfigValue& value) {
    // The default of discount_percentage is empty and ends here, so DiscountValue stays as it was.
    if (value.text.empty()) return;
    // Clamping comes before the cast because converting a double beyond the range of int is
    // undefined. So 12.9 gives 12, a huge number gives INT_MAX, and both 0.5 and -3 give 0, which
    // is then ignored.
    const int whole = static_cast<int>(std::clamp<double>(value.Number(), 0, INT_MAX));
    if (whole > 0) setting = whole;
}

void Qor_BannerAdConfig(const ConfigValue& value) {
    // A text that is no boolean keeps the current setting, without an exception.
    Qor_AdsMaster::CanShowBannerAd = ParseBool(value.text).value_or(Qor_AdsMaster::CanShowBannerAd);
}

void Qor_DiscountPercentageConfig(const ConfigValue& value) {
    StoreIfPositive(Globalvariables::DiscountValue, value);
}

void Qor_InterstialAdShowOnPopupConfig(const ConfigValue& value) {
    Qor_AdsMaster::interstitialshowonpopup = value.Boolean();
    Qor_DebugFile::DebugNormalMsg("RemoteConfig : NativeAdConfig canShowNAtiveAd " + ToText(value.Boolean()));
}

void Qor_InterstialConfig(const ConfigValue& value) {
    const int seconds = Required(ParseInt(value.text), value);
    // Zero or less leaves the pacing as it is; it does not switch the gap off. The default "120"
    // passes 120 on.
    if (seconds > 0) Qor_LevelCompleteAds::SetConfigValue(seconds);
}

void Qor_OpenAppAdAtGameStartConfig(const ConfigValue& value) {
    Qor_GameUtilities::CanShowAppOpenStartAd = ParseBool(value.text).value_or(Qor_GameUtilities::CanShowAppOpenStartAd);
}

void Qor_OpenAppAdConfig(const ConfigValue& value) {
    Qor_AdsMaster::CanShowAppOpenAd = value.Boolean();
}

void Qor_StartAdsWaitTimeConfig(const ConfigValue& value) {
    StoreIfPositive(Qor_GameUtilities::StartAdsWaitTime, value);
}

void GreateJobShowIntertial(const ConfigValue& value) {
    // Unlike the banner's switch, an unreadable text throws here and so shows up in the log.
    Qor_GameUtilities::greatejobshowintertial = Required(ParseBool(value.text), value);
}

void VideoBalloonDisplayConfig(const ConfigValue& value) {
    Qor_GameUtilities::VideoBalloonAvailable = value.Boolean();
    Qor_DebugFile::DebugNormalMsg(
        "RemoteConfig : VideoBalloonDisplayConfig canShowVideoBalloon " + ToText(value.Boolean()));
}

void VideoBalloonTimeConfig(const ConfigValue& value) {
    StoreIfPositive(Qor_GameUtilities::VideoBalloonTime, value);
    // This logs the text received, not the setting: for "0" the log shows 0 while VideoBalloonTime
    // is unchanged.
    Qor_DebugFile::DebugNormalMsg("RemoteConfig : VideoBalloonTimeConfig VideoBalloonTime " + value.text);
}

// Takes the plain key for Android and the one with "_ios" for iOS; the suffix for testers is added
// later, in GetConfigId.
Qor_BaseConfig Entry(const std::string& key, std::string defaultJson, void (*setData)(const ConfigValue&)) {
    return {key, key + "_ios", std::move(defaultJson), setData};
}

}  // namespace

std::vector<Qor_BaseConfig> GameConfigs() {
    // A default goes through the same function as a fetched value, so it must be a text which that
    // function accepts. Entries are applied in this order.
    return {
        Entry("banner_ad", "true", Qor_BannerAdConfig),
        Entry("discount_percentage", "", Qor_DiscountPercentageConfig),
        Entry("interstitial_on_popup", "false", Qor_InterstialAdShowOnPopupConfig),
        Entry("interstitial_gap", "120", Qor_InterstialConfig),
        Entry("app_open_ad_at_start", "true", Qor_OpenAppAdAtGameStartConfig),
        Entry("app_open_ad", "true", Qor_OpenAppAdConfig),
        Entry("start_ads_wait_time", "10", Qor_StartAdsWaitTimeConfig),
        Entry("great_job_interstitial", "false", GreateJobShowIntertial),
        Entry("video_balloon", "true", VideoBalloonDisplayConfig),
        Entry("video_balloon_time", "10", VideoBalloonTimeConfig),
    };
}

}  // namespace dm
