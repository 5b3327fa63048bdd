/*
 * Takes values through two stages: Fetch reads the cloud document into a pending set, and Activate
 * turns that set into the active one and stores it for the next start. Value looks only at the
 * active set and then at the defaults.
 */
#include "services/config/local_remote_config.hpp"

#include "base/clock.hpp"
#include "base/json.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/later.hpp"
#include "services/store/key_value_store.hpp"

namespace dm {
namespace {

constexpr char ActiveKey[] = "device.remoteConfig";

}  // namespace

LocalRemoteConfig::LocalRemoteConfig()
    : active_(FromJson<Values>(KeyValueStore::Get().ValueOr<std::string>(ActiveKey, "{}")).value_or(Values())) {}

Task<DateTime> LocalRemoteConfig::Fetch() {
    co_await Reach("config", "The remote configuration");
    const CloudSnapshot document = co_await CloudDatabase::Get().Collection("RemoteConfig").Document("Values").Get();
    // Starts an empty set, so that a key gone from the document does not linger from an earlier
    // fetch.
    fetched_.emplace();
    for (const auto& [key, value] : document.fields) fetched_->emplace(key, value.ToString());
    co_return Clock::Get().TrueUtcNow();
}

Task<> LocalRemoteConfig::Activate() {
    co_await Later();
    if (!fetched_) co_return;
    // Emptying the pending set makes a second Activate without a new Fetch do nothing.
    active_ = *std::exchange(fetched_, std::nullopt);
    KeyValueStore::Get().Set(ActiveKey, ToJson(active_));
}

ConfigValue LocalRemoteConfig::Value(const std::string& key) const {
    if (active_.contains(key)) return {active_.at(key), ConfigValue::Source::Remote};
    if (defaults_.contains(key)) return {defaults_.at(key), ConfigValue::Source::Default};
    return {};
}

}  // namespace dm
