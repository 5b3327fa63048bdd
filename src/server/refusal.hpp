#pragma once

#include <exception>
#include <stdexcept>

#include "services/cloud/cloud_wire.hpp"

namespace dm::server {

/// A request that the server will not carry out, and what the game is told.
struct Refusal : std::runtime_error {
    Refusal(cloud::wire::Failure::Code code, const std::string& text) : runtime_error(text), code(code) {}

    cloud::wire::Failure::Code code;
};

/// What the game is told of a failed request: a refusal as it is, a failure of the database or of the server as a
/// fault of the moment, which is logged.
cloud::wire::Failure FailureOf(const std::exception_ptr& error);

}  // namespace dm::server
