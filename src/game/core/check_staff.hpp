#pragma once

#include "services/device/device.hpp"

/// The two kinds of privileged run: on a tester's device, and in the editor.
namespace dm::CheckStaff_STORE {

inline bool IsAllowedLocalTime_Test = true;

inline bool Check_Staff_Store_Android() {
    return Device::Get().IsAndroid() && Device::Get().IsTester();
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
