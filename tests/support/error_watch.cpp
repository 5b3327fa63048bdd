/*
 * Puts a sink of its own in the log's place, keeps the error lines it receives, and at its end
 * turns those not yet forgiven into test failures.
 */
#include "support/error_watch.hpp"

#include <gtest/gtest.h>

namespace dm {

ErrorWatch::ErrorWatch()
    : outer_(SetLogSink([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) errors_.emplace_back(line);
      })) {}

ErrorWatch::~ErrorWatch() {
    // The sink that was there before returns first, so nothing logged from here on can grow
    // `errors_` while the loop walks it.
    SetLogSink(std::move(outer_));
    for (const std::string& error : errors_) ADD_FAILURE() << "Unexpected error: " << error;
}

void ErrorWatch::ExpectError(std::string_view text) {
    const auto forgiven =
        std::erase_if(errors_, [&](const std::string& error) { return error.find(text) != error.npos; });
    EXPECT_GT(forgiven, 0u) << "No error was logged that holds: " << text;
}

}  // namespace dm
