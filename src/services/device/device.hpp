#pragma once

#include <filesystem>
#include <string>

#include "base/ambient.hpp"
#include "base/event.hpp"

namespace dm {

enum class Platform { Android, iOS, Editor };

struct DeviceOptions {
    /// One device: its store, caches and logs. It is created if need be.
    std::filesystem::path dataDir;
    Platform platform = Platform::Android;
    bool tester = false;
};

/// The phone that the game believes it runs on. Its clocks are `Clock`, its clipboard is `Clipboard`, and what it
/// shows above the game is in system_ui.hpp.
class Device : public Ambient<Device> {
public:
    static constexpr int AndroidApiLevel = 34;

    explicit Device(DeviceOptions options);

    Platform GetPlatform() const { return options_.platform; }
    bool IsAndroid() const { return GetPlatform() == Platform::Android; }
    bool IsIos() const { return GetPlatform() == Platform::iOS; }
    bool IsEditor() const { return GetPlatform() == Platform::Editor; }
    bool IsTester() const { return options_.tester; }
    const std::filesystem::path& DataDir() const { return options_.dataDir; }

    /// The same for a data folder on one machine even after it has been emptied, as after a reinstallation. On a
    /// cloud server it is the guest that the device's secret proves, and goes with the secret.
    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    std::string Name() const { return "Test phone"; }
    std::string Model() const { return "Dunmarrow stand-in"; }
    /// On Android the API level follows its first "-".
    std::string SystemDescription() const;
    std::string CultureName() const { return "en-US"; }
    const std::string& AppVersion() const;

    // Figures are the machine's; under a virtual clock they are fixed, so that a run can be replayed.

    int64_t AvailableMemory() const;
    int64_t TotalMemory() const;
    int64_t FreeDiskMegabytes() const;
    /// For tests: stands in for the measured figure.
    std::optional<int64_t> availableMemoryOverride, freeDiskMegabytesOverride;

    bool IsOnline() const { return online_; }
    void SetOnline(bool online);
    Event<bool> onlineChanged;

    /// The home button, or minimising: suspends the game.
    void EnterBackground();
    void EnterForeground();
    bool IsInBackground() const { return inBackground_; }
    /// Raised just before the game is suspended.
    Event<> homePressed;

private:
    DeviceOptions options_;
    std::string id_;
    bool online_ = true, inBackground_ = false;
};

}  // namespace dm
