/*
 * Splits a server URL into scheme, host and port by trimming it from both ends, and yields nothing
 * at the first part that does not fit.
 */
#include "services/cloud/server_address.hpp"

#include "base/parse.hpp"

namespace dm::cloud {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view url) {
    ServerAddress address;
    if (url.starts_with("wss://"))
        address.secure = true, url.remove_prefix(6);
    else if (url.starts_with("ws://"))
        url.remove_prefix(5);
    else
        return std::nullopt;
    if (url.ends_with('/')) url.remove_suffix(1);
    // The last colon, as a bracketed IPv6 host has colons of its own: "[::1]:8080" gives the host
    // "::1" and the port 8080.
    const size_t colon = url.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = url.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const std::optional<int> port = ParseInt(url.substr(colon + 1));
    if (host.empty() || host.find_first_of("/?#@[] ") != std::string_view::npos || !port || *port < 1 || *port > 65535)
        return std::nullopt;
    address.host = host;
    address.port = static_cast<uint16_t>(*port);
    return address;
}

}  // namespace dm::cloud
