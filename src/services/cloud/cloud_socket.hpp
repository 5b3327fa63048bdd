#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "services/cloud/cloud_wire.hpp"
#include "services/cloud/server_address.hpp"

namespace dm::cloud {

/// One WebSocket to the cloud server, kept on a thread of its own: it connects while it is wanted, says `hello`
/// first on every connection, and reconnects after a drop, waiting longer after each failed try. What it hears is
/// decoded on that thread and waits in order for `Take`, on whichever thread. What waits is bounded: once it holds
/// more than `holdLimit` bytes of messages, the connection is dropped, to be made again, as a server drops a client
/// that falls behind.
class CloudSocket {
public:
    /// A connection, numbered from 1.
    struct Up {
        int link = 0;
    };
    /// The connection has gone, or a try to make one has failed.
    struct Down {
        int link = 0;
        std::string reason;
    };
    /// `message` is the reason when it did not decode.
    struct Heard {
        int link = 0;
        std::variant<wire::ServerMessage, std::string> message;
    };
    using Event = std::variant<Up, Down, Heard>;

    /// `caFile` names the certificates that a secure server's must chain to; empty for the system's.
    CloudSocket(ServerAddress address, std::string caFile = {}, size_t holdLimit = wire::MaxReplyBytes);
    /// Closes the connection at once.
    ~CloudSocket();

    /// While wanted, it keeps a connection; otherwise it closes the one that it has.
    void Want(bool wanted);
    /// Tries to connect now rather than after its wait.
    void Hurry();
    /// What it says first on every connection.
    void SetHello(std::string text);
    /// Sent on connection `link` only; dropped if that one has gone.
    void Send(int link, std::string text);

    /// The events since the last call, in order.
    std::vector<Event> Take();
    /// Waits for an event for at most `patience`; false if none came.
    bool WaitForEvent(std::chrono::milliseconds patience);

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
    /// As last asked, so that asking again costs nothing.
    bool wanted_ = false;
};

}  // namespace dm::cloud
