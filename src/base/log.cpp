#include "base/log.hpp"

#include <cstdio>
#include <mutex>

namespace dm {
namespace {

void WriteToStandardError(LogLevel level, std::string_view line) {
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    fmt::print(stderr, "{}{}\n", prefixes[static_cast<int>(level)], line);
}

struct Logger {
    std::recursive_mutex mutex;
    LogSink sink = WriteToStandardError;
};

/// Never destroyed, since statics may log while the program exits.
Logger& TheLogger() {
    static Logger& logger = *new Logger;
    return logger;
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    const std::scoped_lock lock(TheLogger().mutex);
    return std::exchange(TheLogger().sink, std::move(sink));
}

void Log(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(TheLogger().mutex);
    TheLogger().sink(level, line);
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::runtime_error& failure) {
        return failure.what();
    } catch (const std::exception& mistake) {
        // What goes wrong outside the program is a `runtime_error`; anything else is a mistake within it.
        return std::string("Internal error: ") + mistake.what();
    } catch (...) {
        return "Internal error";
    }
}

}  // namespace dm
