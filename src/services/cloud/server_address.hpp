#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dm::cloud {

/// Where a cloud server listens: `ws://HOST:PORT`, or `wss://HOST:PORT` for TLS.
struct ServerAddress {
    bool secure = false;
    std::string host;
    uint16_t port = 0;

    /// None for a text that is no such address.
    static std::optional<ServerAddress> Parse(std::string_view url);
};

}  // namespace dm::cloud

namespace dm {

/// The cloud that a game plays on: a file that the games of this machine share, or a server.
using CloudPlace = std::variant<std::filesystem::path, cloud::ServerAddress>;

}  // namespace dm
