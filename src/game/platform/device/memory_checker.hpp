#pragma once

#include "game/core/check_staff.hpp"
#include "game/core/debug_file.hpp"

/// Spares a device that is short of memory the loading of ads. Figures are in bytes.
namespace dm::Qor_AndroidMemoryChecker {

inline int64_t GetAvailableMemory() {
    return Device::Get().AvailableMemory();
}
inline int64_t GetTotalMemory() {
    return Device::Get().TotalMemory();
}

/// At 100 MiB or less, in single precision: a few bytes above it still count as 100.
inline bool CheckIsNotEnoughtMemory() {
    constexpr float TooLittle = 100, BytesPerMebibyte = 1 << 20;
    const int64_t available = GetAvailableMemory();
    if (!CheckStaff_STORE::IsTester()) {
        Qor_DebugFile::DebugNormalMsg(Format("Available Memory: {0}", available));
        Qor_DebugFile::DebugNormalMsg(Format("Total Memory: {0}", GetTotalMemory()));
    }
    return static_cast<float>(available) / BytesPerMebibyte <= TooLittle;
}

}  // namespace dm::Qor_AndroidMemoryChecker
