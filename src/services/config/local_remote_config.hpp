#pragma once

#include <optional>

#include "services/config/remote_config.hpp"

namespace dm {

/// The server's values are the fields of the cloud document "RemoteConfig"/"Values". What was activated is kept in
/// the device's store.
class LocalRemoteConfig final : public RemoteConfig, public Object {
public:
    LocalRemoteConfig();

    void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }
    Task<DateTime> Fetch() override;
    Task<> Activate() override;
    ConfigValue Value(const std::string& key) const override;

private:
    Values defaults_, active_;
    std::optional<Values> fetched_;
};

}  // namespace dm
