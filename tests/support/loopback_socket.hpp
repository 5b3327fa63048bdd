#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dm {

/// A TCP socket on 127.0.0.1: listening on `port` (0 for a free one), or connected to it.
inline int LoopbackSocket(uint16_t port, bool listening) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const auto* named = reinterpret_cast<const sockaddr*>(&address);
    const bool ready = listening ? bind(socket, named, sizeof address) == 0 && listen(socket, 16) == 0
                                 : connect(socket, named, sizeof address) == 0;
    if (!ready) {
        close(socket);
        throw std::runtime_error("Cannot open a loopback socket");
    }
    return socket;
}

/// The port that a listening socket took.
inline uint16_t PortOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

/// False once the other side has gone.
inline bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

}  // namespace dm
