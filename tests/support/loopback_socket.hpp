#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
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

/// A connection to `port` on behalf of the socket `from`, or -1, with `from` closed, where nothing listens there.
inline int RelayTo(uint16_t port, int from) {
    try {
        return LoopbackSocket(port, false);
    } catch (const std::runtime_error&) {
        close(from);
        return -1;
    }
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

/// Listens on a free loopback port and hands each connection that arrives to `accepted`, on a thread of its own, until
/// it stops. Whatever serves the connections polls `StopSignal()` beside them, and ends once `Stopping` says so.
class LoopbackAcceptor {
public:
    explicit LoopbackAcceptor(const std::string& owner) : listener_(LoopbackSocket(0, true)) {
        if (pipe2(stop_, O_CLOEXEC) != 0) {
            close(listener_);
            throw std::runtime_error(owner + " cannot make a pipe");
        }
    }
    LoopbackAcceptor(const LoopbackAcceptor&) = delete;
    LoopbackAcceptor& operator=(const LoopbackAcceptor&) = delete;
    ~LoopbackAcceptor() {
        Stop();
        close(stop_[0]);
        close(listener_);
    }

    void Start(std::function<void(int socket)> accepted) {
        accepting_ = std::thread([this, accepted = std::move(accepted)] {
            for (;;) {
                pollfd waits[] = {{stop_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
                if (poll(waits, 2, -1) < 0 || Stopping(waits[0])) return;
                const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (socket >= 0) accepted(socket);
            }
        });
    }
    /// Raises the stop signal and waits for the accepting to end; what serves the connections ends by itself.
    void Stop() {
        if (stop_[1] >= 0) close(std::exchange(stop_[1], -1));
        if (accepting_.joinable()) accepting_.join();
    }

    uint16_t Port() const { return PortOf(listener_); }
    int StopSignal() const { return stop_[0]; }
    static bool Stopping(const pollfd& stop) { return (stop.revents & (POLLIN | POLLHUP)) != 0; }

private:
    int listener_ = -1, stop_[2] = {-1, -1};
    std::thread accepting_;
};

}  // namespace dm
