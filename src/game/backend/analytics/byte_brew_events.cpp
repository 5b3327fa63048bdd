/*
 * Passes level progress, custom events, ads and purchases on to ProgressAnalytics. The free
 * functions look up the one handler in Qor_ByteBrewHandler::instance, drop the event if there is
 * none, and build the event and stage names; the handler then decides through Reports whether the
 * event leaves the device. Awake must have run first, as it sets the instance and the staff flag
 * and starts the service. Ad tracking skips the Reports check.
 */
#include "game/backend/analytics/byte_brew_events.hpp"

#include "base/format.hpp"
#include "base/json.hpp"
#include "base/strings.hpp"
#include "game/core/check_staff.hpp"
#include "services/device/device.hpp"

namespace dm {
namespace {

using Progress = ProgressAnalytics::Progress;

constexpr std::pair<std::string_view, Progress> Kinds[] = {
    {"Start", Progress::Started}, {"Complete", Progress::Completed}, {"Fail", Progress::Failed}};

std::optional<Progress> ProgressNamedIn(std::string_view kind) {
    // The first entry whose word occurs anywhere in the kind wins, so "TaskStart" gives Started. A
    // kind with none of the words gives nullopt, which SendProgress drops.
    const auto found = std::ranges::find_if(Kinds, [kind](const auto& entry) { return Contains(kind, entry.first); });
    return found == std::end(Kinds) ? std::nullopt : std::optional(found->second);
}

void SendProgress(std::optional<Progress> status, const std::string& environment, const std::string& stage) {
    if (status && Qor_ByteBrewHandler::instance)
        Qor_ByteBrewHandler::instance->ByteBrewProgressionEvent(*status, environment, stage);
}

}  // namespace

AdPlacementType PlacementTypeOf(AdType type) {
    using enum AdPlacementType;
    // Indexed by the order of AdType, where RewardedVideo comes first, while AdPlacementType
    // starts with Interstitial; a plain cast would swap the two. A new ad type needs an entry
    // here, or at() throws.
    return std::array{Reward, Interstitial, Banner, AppOpen}.at(static_cast<size_t>(type));
}

EventParameters ByteBrewWatchAds::ToDictionary() const {
    // The order is that of AdPlacementType, so a Reward ad with the button "Shop" is sent as
    // "R_Shop".
    const char* prefix = std::array{"I_", "R_", "B_", "A_"}.at(static_cast<size_t>(AdType));
    return {{"AdType", NameOf(AdType)}, {"AdResult", NameOf(AdResult)}, {"AdButton", prefix + AdButton},
        {"ISTester", CheckStaff_STORE::IsTester() ? "1" : "0"}};
}

void Qor_ByteBrewHandler::Awake() {
    if (instance) return DestroyComponent();
    instance = this;
    // A tester's build that is meant to report has a fourth number in its version.
    isStaffDevice = CheckStaff_STORE::IsTester() && std::ranges::count(Device::Get().AppVersion(), '.') < 3;
    // The service starts on staff devices and in the editor too, because WatchAdTrackEvent reports
    // from there as well.
    ProgressAnalytics::Get().Initialize();
}

bool Qor_ByteBrewHandler::Reports() const {
    return !isStaffDevice && !Device::Get().IsEditor();
}

void Qor_ByteBrewHandler::ByteBrewProgressionEvent(
    Progress status, const std::string& environment, const std::string& stage, float value) {
    if (Reports()) ProgressAnalytics::Get().Progression(status, environment, stage, value);
}

void Qor_ByteBrewHandler::ByteBrewCustomEventWithParameters(
    const std::string& name, const EventParameters& parameters) {
    if (Device::Get().IsEditor()) LogInfo("{} {}", name, ToJson(std::map(parameters.begin(), parameters.end())));
    if (Reports()) ProgressAnalytics::Get().Custom(name, parameters);
}

void Qor_ByteBrewHandler::WatchAdTrackEvent(
    AdPlacementType type, const std::string& placement, const std::string& unitId, AdProvider provider) {
    ProgressAnalytics::Get().TrackAd(NameOf(type), placement, unitId, NameOf(provider));
}

void Qor_ByteBrewHandler::ByteBrewInAppTrakingEvent(const ProgressAnalytics::Purchase& purchase) {
    if (Reports()) ProgressAnalytics::Get().TrackPurchase(purchase);
}

namespace Qor_ByteBrewEvents {

void ProgressionEvent(std::string_view kind, int level) {
    for (const auto& [word, status] : Kinds) {
        // The match is exact here, unlike in the two functions below: "LevelStart" sends nothing.
        // Level 7 becomes "Level_07", and level 123 keeps its three digits.
        if (kind == word) SendProgress(status, Format("LevelType_{0}", LevelType), Format("Level_{0:00}", level));
    }
}

void ProgressionTaskEvent(std::string_view kind, int task) {
    // An unknown kind passes this test, since nullopt differs from Failed, and is dropped in
    // SendProgress.
    if (ProgressNamedIn(kind) != Progress::Failed)
        SendProgress(ProgressNamedIn(kind), "Default", Format("Task_{0:0000}", task));
}

void ProgressionTileMatchLevelEvent(std::string_view kind, int level) {
    SendProgress(ProgressNamedIn(kind), "Default", Format("TileMatchLevel_{0:0000}", level));
}

void CustomEvent(const std::string& name, const EventParameters& parameters) {
    if (const auto handler = Qor_ByteBrewHandler::instance)
        handler->ByteBrewCustomEventWithParameters(name, parameters);
}

void WatchAdTrackEvent(
    AdPlacementType type, const std::string& placement, const std::string& unitId, AdProvider provider) {
    const auto handler = Qor_ByteBrewHandler::instance;
    if (!handler) return;
    if (placement.empty())
        return LogError("An ad of {} was shown with no placement name, and goes untracked", NameOf(type));
    handler->WatchAdTrackEvent(type, placement, unitId, provider);
}

}  // namespace Qor_ByteBrewEvents
}  // namespace dm
