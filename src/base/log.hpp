#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace dm {

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces where lines go (standard error at first) and returns the sink that it replaced.
LogSink SetLogSink(LogSink sink);
/// Safe on any thread.
void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
/// An error fails every test and journey that did not expect it.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

std::string Describe(const std::exception_ptr& error);

/// Runs `step`; an exception is logged as an error after `prefix`, and the result is false.
template <class Step>
bool Attempt(std::string_view prefix, Step&& step) {
    try {
        step();
        return true;
    } catch (...) {
        Log(LogLevel::Error, std::string(prefix) + Describe(std::current_exception()));
        return false;
    }
}

}  // namespace dm
