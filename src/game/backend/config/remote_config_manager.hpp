#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace dm {

struct ConfigValue;

enum class RemoteConfigType { Live, Test, Ios_Live, Ios_Test };

/// One remote value, and the setting that it fills.
struct Qor_BaseConfig {
    std::string androidCongfigId, IOSCongfigId, defaultJson;
    /// Throws for a value that cannot be read.
    std::function<void(const ConfigValue&)> SetData;

    std::string GetConfigId(RemoteConfigType type) const;
};

/// The entries that the game has.
std::vector<Qor_BaseConfig> GameConfigs();

/// Fetches the tuning values once the cloud services have started, or have failed to, and applies them.
class Qor_FirebaseRemoteConfigManager : public Component {
public:
    /// The values have been applied, fresh or not.
    static inline bool IsInitlized = false;

    RemoteConfigType remoteConfigType = RemoteConfigType::Live;
    std::vector<Qor_BaseConfig> baseConfigs = GameConfigs();
    /// Fetches in the editor too.
    bool forTestOn = false;

    void Init();

    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> FetchDataAsync();
    void SetFirebaseData() const;
};

}  // namespace dm
