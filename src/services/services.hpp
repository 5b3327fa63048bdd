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
    /// Once the store has kept what a step of the engine changed: what the step asked to write to the cloud goes.
    void AfterSave();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace dm
