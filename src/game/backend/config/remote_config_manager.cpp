/*
 * Fetches the remote configuration once the cloud start has ended and hands each value to the
 * function of its entry. Init registers the defaults, then FetchDataAsync fetches, activates and
 * applies, and sets IsInitlized last. A failed fetch takes the same path, so the settings are then
 * filled from the values at hand. The ad unit ids follow the entries and are taken only from the
 * service itself.
 */
#include "game/backend/config/remote_config_manager.hpp"

#include <nlohmann/json.hpp>

#include "base/json_tree.hpp"
#include "base/run_end.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_delegates.hpp"
#include "services/config/remote_config.hpp"

namespace dm {
namespace {

using Manager = Qor_FirebaseRemoteConfigManager;

/// What the run's config gave; the next run fetches its own.
const bool forgets = RunEnd::Forget([] {
    using namespace Qor_AdsMaster;
    for (std::vector<std::string>* ids : {&admobIntertialIds, &admobRewardIds, &admobAppOpenIds, &admobBannerIds})
        ids->clear();
    Manager::IsInitlized = false;
});

/// A value that cannot be read is logged, and changes nothing.
void Apply(const std::string& key, const std::function<void(const ConfigValue&)>& apply) {
    // The lookup runs inside Attempt too, so a failure in one entry does not keep the next from
    // being applied.
    Attempt("RemoteConfig : " + key + " : ", [&] { apply(RemoteConfig::Get().Value(key)); });
}

// Takes the values of the object and ignores their names; one that is not a string is kept as its
// JSON text. So {"a":"x","b":7} gives "x" and "7".
std::vector<std::string> UnitIdsIn(const std::string& text) {
    const Json ids = ParseJsonTree(text);
    if (!ids.is_object()) throw std::invalid_argument("The ids are not a JSON object");
    std::vector<std::string> list;
    for (const Json& id : ids) list.push_back(id.is_string() ? id.get<std::string>() : id.dump());
    return list;
}

void ApplyUnitIds() {
    using namespace Qor_AdsMaster;
    bool enabled = false;
    // A default, or a value that cannot be read, leaves the flag false.
    Apply("adidflowenable",
        [&](const ConfigValue& value) { enabled = value.source == ConfigValue::Source::Remote && value.Boolean(); });
    if (!enabled) return;
    for (const auto& [key, list] : {std::pair{"intertitialid", &admobIntertialIds}, {"rewardid", &admobRewardIds},
             {"appopenid", &admobAppOpenIds}, {"bannerid", &admobBannerIds}}) {
        Apply(key, [list](const ConfigValue& value) {
            // The list is replaced only after the whole text has been read, so a bad one keeps the
            // old ids. An empty object does empty the list.
            if (value.source == ConfigValue::Source::Remote) *list = UnitIdsIn(value.text);
        });
    }
}

}  // namespace

std::string Qor_BaseConfig::GetConfigId(RemoteConfigType type) const {
    using enum RemoteConfigType;
    // For Ios_Test the entry interstitial_gap has the id interstitial_gap_ios_Test.
    return (type == Ios_Live || type == Ios_Test ? IOSCongfigId : androidCongfigId) +
           (type == Test || type == Ios_Test ? "_Test" : "");
}

void Manager::OnEnable() {
    Qor_GameDelegates::onFirebaseInitialized.Add(*this, &Manager::Init);
    Qor_GameDelegates::onFirebaseInitializedFailed.Add(*this, &Manager::Init);
}

void Manager::OnDisable() {
    Qor_GameDelegates::onFirebaseInitialized.RemoveAll(*this);
    Qor_GameDelegates::onFirebaseInitializedFailed.RemoveAll(*this);
}

// This can run more than once, for instance after an offline attempt and again after a successful
// one; it then registers and fetches anew.
void Manager::Init() {
    if (CheckStaff_STORE::Check_Staff_PC() && !forTestOn) {
        // No value is applied on this path, but code that waits for the flag can go on with the
        // settings as they are.
        IsInitlized = true;
        return;
    }
    RemoteConfig::Values defaults;
    // SetFirebaseData looks the values up under the same ids, so remoteConfigType must be set
    // before this and not change afterwards.
    for (const Qor_BaseConfig& entry : baseConfigs) defaults[entry.GetConfigId(remoteConfigType)] = entry.defaultJson;
    RemoteConfig::Get().SetDefaults(std::move(defaults));
    FetchDataAsync();
}

Task<> Manager::FetchDataAsync() {
    const Task<DateTime> fetch = RemoteConfig::Get().Fetch();
    co_await fetch.Settled();
    if (fetch.IsFaulted()) {
        LogInfo("Fetch encountered an error. {}", fetch.ErrorText());
        // The local service has no throttling, so a failed fetch has no reason to give.
        LogInfo("Fetch failed for unknown reason");
    } else {
        LogInfo("Fetch completed successfully!");
        LogInfo("Remote data loaded and ready (last fetch time {0}).", fetch.Result().ToString());
    }
    co_await RemoteConfig::Get().Activate();
    SetFirebaseData();
    // Set last, so whoever sees it true finds the settings already written.
    IsInitlized = true;
}

void Manager::SetFirebaseData() const {
    for (const Qor_BaseConfig& entry : baseConfigs) Apply(entry.GetConfigId(remoteConfigType), entry.SetData);
    ApplyUnitIds();
}

}  // namespace dm
