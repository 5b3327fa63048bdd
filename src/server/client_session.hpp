#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "server/accounts.hpp"
#include "server/fan_out.hpp"

namespace dm::server {

class Server;

/// Memory for a connection's writes, of which one at a time is under way. A push's write takes some 1,300 bytes for
/// its operation, above the sizes that the process's allocator keeps for each thread, and so along its slowest paths,
/// once a push; here it takes the same block each time. What does not fit, or comes while the block is in use, takes
/// the allocator's.
class OperationMemory {
public:
    void* Allocate(size_t bytes);
    void Deallocate(void* pointer, size_t bytes);

private:
    alignas(std::max_align_t) std::array<std::byte, 1536> block_;
    /// Freed on whichever network thread completes the operation, and taken again on the connection's strand.
    std::atomic<bool> used_ = false;
};

/// What hands an operation its connection's memory.
template <class T>
class OperationAllocator {
public:
    using value_type = T;

    explicit OperationAllocator(OperationMemory& memory) : memory_(&memory) {}
    template <class U>
    OperationAllocator(const OperationAllocator<U>& other) : memory_(other.memory_) {}

    T* allocate(size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "The block and the allocator align no further");
        return static_cast<T*>(memory_->Allocate(sizeof(T) * count));
    }
    void deallocate(T* pointer, size_t count) { memory_->Deallocate(pointer, sizeof(T) * count); }
    template <class U>
    bool operator==(const OperationAllocator<U>& other) const {
        return memory_ == other.memory_;
    }

private:
    template <class U>
    friend class OperationAllocator;
    OperationMemory* memory_;
};

/// One game's connection. It carries out the game's requests one at a time, in their order, so that they take
/// effect as the game made them; only commits of the same collections follow each other into the node's queue for
/// them before their answers, a few at a time. Pushes go out between replies. It runs on the strand of its shard of
/// the fan-out, with that shard's other connections; what it asks of the node's shared state it posts to the node's
/// own thread.
class ClientSession final : public Hearer, public std::enable_shared_from_this<ClientSession> {
public:
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;
    /// The socket, bound to its shard's strand. Neither a stream with timers of its own nor an executor of any type
    /// stands between a push and the socket: the WebSocket keeps the connection's timeouts itself.
    using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, Strand>;

    /// Its listeners belong to the fan-out's `shard`, whose strand carries its socket.
    ClientSession(Socket socket, Server& server, size_t shard);

    void Start();
    void Hear(std::shared_ptr<const std::string> push) override;
    bool IsGone() const override { return gone_; }
    /// Ends the connection, saying why, as for a slow client or a server that stops. Safe on any thread.
    void Drop(std::string why);

private:
    void ReadNext();
    void Take(std::string text);
    void StartNext();
    /// Decodes a long request on any network thread, and then goes on with it.
    void Decode(std::string text);
    void Carry(cloud::wire::Request request);
    template <class Work>
    void OnDatabase(int64_t id, Work work);
    void Subscribe(int64_t id, std::shared_ptr<FanOut::Listener> listener, const Identity& who);
    void Queue(std::shared_ptr<const std::string> push);
    void Close(const std::string& why);
    /// Runs `step` on this connection's strand.
    template <class Step>
    void OnStrand(Step step);
    /// The reply to the request being carried out, and the next.
    void Answer(int64_t id, cloud::wire::Outcome outcome);
    void Answered(std::shared_ptr<const std::string> reply);
    /// Reads the next request unless enough wait: those read and not yet carried out, or answers not yet sent.
    void ReadOn();
    /// Whether the answers and pushes that wait to be sent are more than the game may have waiting, so that no more
    /// of its requests are carried out until it reads them.
    bool Backlogged() const;
    void Reply(int64_t id, cloud::wire::Outcome outcome);
    void Send(std::shared_ptr<const std::string> text);
    void WriteNext();
    void End();

    /// Before the socket, whose operations it outlasts.
    OperationMemory writeMemory_;
    boost::beast::websocket::stream<Socket> socket_;
    boost::beast::flat_buffer buffer_;
    Server& server_;
    const size_t shard_;
    Identity who_;
    std::deque<std::string> requests_;
    size_t requestBytes_ = 0;
    /// Whether a read of the next request is under way.
    bool reading_ = false;
    /// The first of them, read, while it waits for the commits before it.
    std::optional<cloud::wire::Request> next_;
    /// Whether a request other than a commit is being carried out, and whether the next is being decoded.
    bool busy_ = false, decoding_ = false;
    /// The commits handed to the node and not yet answered, all of one group.
    int commits_ = 0;
    std::string commitGroup_;
    std::deque<std::shared_ptr<const std::string>> outbox_;
    size_t outboxBytes_ = 0;
    bool writing_ = false;
    /// Whether the game takes several messages as one, and how many of the outbox's the write under way sends.
    bool joins_ = false;
    size_t sending_ = 0;
    /// Until the handshake is done the stream is the accept's alone, so a close cuts the connection.
    bool accepted_ = false;
    std::atomic<bool> gone_ = false;
};

}  // namespace dm::server
