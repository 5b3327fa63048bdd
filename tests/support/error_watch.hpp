#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/log.hpp"

namespace dm {

/// Collects what is logged as an error while it lives, and fails the test for any that was not expected.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    /// Fails unless an error that holds `text` has been logged; all that do are then forgiven.
    void ExpectError(std::string_view text);

private:
    std::vector<std::string> errors_;
    LogSink outer_;
};

}  // namespace dm
