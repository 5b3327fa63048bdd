#pragma once

#include "game/core/debug_file.hpp"
#include "services/device/device.hpp"

/// The two kinds of privileged run: on a tester's device, and in the editor.
namespace dm::CheckStaff_STORE {

inline bool IsAllowedLocalTime_Test = true;

/// Whether the in-house store's data folder is on the device. The stand-in device answers it from its options.
inline bool StaffStoreFolderExists() {
    return Device::Get().IsAndroid() && Device::Get().IsTester();
}

/// The device's answer is fixed for its life, so asking it again costs a field read.
inline bool Check_Staff_Store_Android() {
    return StaffStoreFolderExists();
}
/// There is no in-house store on iOS.
inline bool Check_Staff_Store_iOS() {
    return false;
}
inline bool Check_Staff_PC() {
    return Device::Get().IsEditor();
}

inline bool IsTester() {
    return Check_Staff_Store_Android() || Check_Staff_Store_iOS();
}
inline bool IsUserFromPelloriSoft() {
    return IsTester() || Check_Staff_PC();
}
inline bool IsTimeChangeAllowed() {
    return IsAllowedLocalTime_Test && IsUserFromPelloriSoft();
}

}  // namespace dm::CheckStaff_STORE

namespace dm::Qor_CheckForTestDevice {

/// Looks again on every call, and logs what it found.
inline bool ISTestDevice() {
    const bool found = CheckStaff_STORE::StaffStoreFolderExists();
    Qor_DebugFile::DebugNormalMsg(found ? "Staff Store Directory Exits" : "Staff Store Directory not Exits");
    return found;
}

}  // namespace dm::Qor_CheckForTestDevice
