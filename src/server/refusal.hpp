#pragma once

#include <stdexcept>

#include "services/cloud/cloud_wire.hpp"

namespace dm::server {

/// A request that the server will not carry out, and what the game is told.
struct Refusal : std::runtime_error {
    Refusal(cloud::wire::Failure::Code code, const std::string& text) : runtime_error(text), code(code) {}

    cloud::wire::Failure::Code code;
};

}  // namespace dm::server
