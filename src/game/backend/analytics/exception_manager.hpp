#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace dm {

/// Words an error for the crash reporter.
class Qor_ExceptionManager : public Component {
public:
    enum class LogType { Error, Assert, Warning, Log, Exception };

    static inline Ref<Qor_ExceptionManager> instance;

    /// The last report.
    std::string errorString;

    /// Only errors and exceptions are reported, and none from staff.
    void LogCaughtException(const std::string& logText, const std::string& stackTrace, LogType type);

    void Awake() override;
};

}  // namespace dm
