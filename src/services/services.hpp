#pragma once

#include <filesystem>
#include <memory>

#include "base/ambient.hpp"
#include "services/cloud/server_address.hpp"
#include "services/device/device.hpp"

namespace dm {

/// Owns the local implementation of everything outside the game. It needs the `Clock`, the `KeyValueStore` and the
/// `Engine`; the game reaches each service through its own interface.
class Services : public Ambient<Services> {
public:
    Services(const DeviceOptions& device, const CloudPlace& cloud);
    ~Services();

    /// Before each step of the engine.
    void Update();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace dm
