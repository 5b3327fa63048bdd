#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace dm {

/// Takes the banner away with the connection; brings it back, and starts the cloud services, when that returns.
class Qor_InternetStateChangeWatcher : public Component {
public:
    void onConnected();
    void onDisconnected();
    /// As iOS tells it: "Online", or anything else.
    void OnConnectionChanged(std::string_view status);

    void Start() override;
    void OnApplicationQuit() override;
};

}  // namespace dm
