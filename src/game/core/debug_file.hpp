#pragma once

#include <string_view>

#include "base/format.hpp"
#include "base/log.hpp"

/// Diagnostic lines, which are written only while one of the two switches is on.
namespace dm::Qor_DebugFile {

inline bool IsDebuggablePlatform = false;
inline bool forceEnabled = false;

inline void Write(LogLevel level, std::string_view msg) {
    if (IsDebuggablePlatform || forceEnabled) Log(level, msg);
}

inline void DebugNormalMsg(std::string_view msg) {
    Write(LogLevel::Info, msg);
}
inline void DebugErrorMsg(std::string_view msg) {
    Write(LogLevel::Error, msg);
}
inline void DebugErrorMsg(const std::exception& error) {
    Write(LogLevel::Error, error.what());
}
inline void DebugMsgWithColor(std::string_view msg, std::string_view color = "red") {
    DebugNormalMsg(Format("<color={0}>{1}</color>", color, msg));
}

}  // namespace dm::Qor_DebugFile
