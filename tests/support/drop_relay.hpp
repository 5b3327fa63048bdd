#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace dm {

/// Between games and a cloud server, on loopback: it passes on every byte both ways, until `Drop` cuts every
/// connection at once, as a network that goes away does. A game that connects again is passed on afresh, and one that
/// connects while the server is down is cut at once.
class DropRelay {
public:
    explicit DropRelay(uint16_t serverPort);
    DropRelay(const DropRelay&) = delete;
    ~DropRelay();

    /// `ws://127.0.0.1:PORT`, for a game's `--cloud`.
    std::string Address() const;
    /// Resets every open connection, at whatever point of a message it is.
    void Drop();
    /// The connections cut so far.
    int Dropped() const;
    /// While on, from its return, reads nothing from the server, whose messages then wait for the games in the server.
    void Stall(bool on);

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace dm
