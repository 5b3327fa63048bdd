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

inline bool CheckIsNotEnoughtMemory() {
    constexpr int64_t TooLittle = 100 << 20;
    const int64_t available = GetAvailableMemory();
    if (!CheckStaff_STORE::IsTester()) {
        Qor_DebugFile::DebugNormalMsg(Format("Available Memory: {0}", available));
        Qor_DebugFile::DebugNormalMsg(Format("Total Memory: {0}", GetTotalMemory()));
    }
    return available <= TooLittle;
}

}  // namespace dm::Qor_AndroidMemoryChecker
