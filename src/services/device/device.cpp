/*
 * Answers the game's questions about its phone from the options, the test overrides and the host
 * machine, and passes changes of connection and focus on to listeners and the engine. Memory and
 * disk figures take an override first where there is one, then a constant under a virtual clock,
 * then a measurement.
 */
#include "services/device/device.hpp"

#include <fstream>

#include "base/clock.hpp"
#include "base/log.hpp"
#include "base/strings.hpp"
#include "engine/engine.hpp"
#include "services/settings.hpp"

namespace dm {
namespace {

constexpr int64_t Megabyte = 1 << 20, Gigabyte = 1 << 30;

std::string MachineId() {
    std::string id;
    std::ifstream("/etc/machine-id") >> id;
    return id;
}

// Scans the file word by word for the label and takes the number after it, in kilobytes:
// "MemTotal: 2048 kB" gives 2097152 bytes. `fixed` also serves when the label is not found.
int64_t MemoryFigure(std::string_view label, int64_t fixed) {
    if (Clock::Get().IsVirtual()) return fixed;
    std::ifstream file("/proc/meminfo");
    for (std::string word; file >> word;) {
        if (int64_t kilobytes = 0; word == label && file >> kilobytes) return kilobytes * 1024;
    }
    return fixed;
}

}  // namespace

Device::Device(DeviceOptions options) : options_(std::move(options)) {
    // The folder must exist before the next line, since canonical fails on a missing path.
    std::filesystem::create_directories(DataDir());
    id_ = Md5(MachineId() + std::filesystem::canonical(DataDir()).string());
}

std::string Device::SystemDescription() const {
    if (IsAndroid()) return fmt::format("Android OS 14 / API-{}", AndroidApiLevel);
    return IsIos() ? "iOS 17" : "Editor";
}

const std::string& Device::AppVersion() const {
    return Setting("AppVersion");
}

int64_t Device::AvailableMemory() const {
    return availableMemoryOverride ? *availableMemoryOverride : MemoryFigure("MemAvailable:", 2 * Gigabyte);
}

int64_t Device::TotalMemory() const {
    return MemoryFigure("MemTotal:", 4 * Gigabyte);
}

int64_t Device::FreeDiskMegabytes() const {
    if (freeDiskMegabytesOverride) return *freeDiskMegabytesOverride;
    if (Clock::Get().IsVirtual()) return 16 * Gigabyte / Megabyte;
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(DataDir(), error);
    // A failed query reports no free space.
    return error ? 0 : static_cast<int64_t>(space.available / Megabyte);
}

void Device::SetOnline(bool online) {
    // The new state is stored before the event, so handlers that ask IsOnline see it; setting the
    // same state again raises nothing.
    if (std::exchange(online_, online) != online) Attempt("", [&] { onlineChanged(online); });
}

void Device::EnterBackground() {
    // The flag is set before the handlers run, so a repeated call neither raises the event nor
    // suspends twice.
    if (std::exchange(inBackground_, true)) return;
    Attempt("", [&] { homePressed(); });
    Engine::Get().Suspend();
}

void Device::EnterForeground() {
    if (std::exchange(inBackground_, false)) Engine::Get().Resume();
}

}  // namespace dm
