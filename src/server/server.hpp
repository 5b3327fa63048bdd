#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include "server/accounts.hpp"
#include "server/fan_out.hpp"
#include "server/rate_limit.hpp"
#include "server/workers.hpp"
#include "services/cloud/cloud_wire.hpp"

namespace dm::server {

class ClientSession;

struct ServerOptions {
    std::string database;
    std::string host = "127.0.0.1";
    uint16_t port = 0;
    Settings settings;
    int workers = 32;
    /// Threads that carry the games' connections.
    int networkThreads = 4;
    /// How often the node reads the change log when nothing has told it to.
    std::chrono::milliseconds pollEvery{10};
    /// What a client may have waiting to be sent before it is dropped.
    size_t queueBytes = size_t{16} << 20;
    /// How far the node's clock runs from the system's: a test's, taken only on loopback.
    TimeSpan clockOffset;
    /// The newest version of the wire that it speaks: an older one for a test of the games that meet an older server.
    int wireVersion = cloud::wire::ProtocolVersion;
};

/// Throws unless the options may be served: a test clock only on loopback.
void RequireServable(const ServerOptions& options);

/// One node of the cloud: games connect to it over WebSocket, and it keeps the documents in the database, which
/// other nodes may share. The thread that calls `Run` holds what the node's connections share (the listeners, the
/// log's reading); the connections run on the strands of network threads, each of which also serves the listeners
/// of its connections, and the database on workers.
class Server {
public:
    /// The commits that write player records that a user makes in 10 seconds at the most: several times what a game
    /// writes of its player's record and of others' at its busiest.
    static constexpr int RecordWritesPerWindow = 100;
    using Strand = boost::asio::strand<boost::asio::io_context::executor_type>;

    explicit Server(ServerOptions options);
    ~Server();

    /// Once listening.
    uint16_t Port() const { return acceptor_.local_endpoint().port(); }
    /// Serves until `Stop`.
    void Run();
    /// Safe on any thread.
    void Stop();

    // For the sessions.

    /// The network's threads, for work of no connection's strand.
    boost::asio::io_context& Network() { return network_; }
    /// The node's own thread, which alone calls the fan-out.
    boost::asio::io_context& Io() { return io_; }
    FanOut& Listeners() { return fanOut_; }
    const Sessions& SessionKeys() const { return sessions_; }
    RateLimit& ChatWriteLimit() { return chatWriteLimit_; }
    RateLimit& RecordWriteLimit() { return recordWriteLimit_; }
    RateLimit& SignInLimit() { return signInLimit_; }
    const ServerOptions& Options() const { return options_; }
    /// Runs `work` on a database worker, and then what it returns on `then`.
    void Perform(boost::asio::any_io_executor then, std::function<std::function<void()>(Postgres&)> work);
    /// Commits `writes` as `who`, together with the commits that wait for the same collections, and hands the
    /// answer to `done` on `then`. Safe on any thread.
    void Commit(Identity who, std::vector<CloudWrite> writes, boost::asio::any_io_executor then,
        std::function<void(cloud::wire::Outcome)> done);
    /// The group of a commit's writes: the names of their collections. Commits of one group are committed in their
    /// order.
    static std::string GroupOf(const std::vector<CloudWrite>& writes);
    /// Reads the change log at once, as after a commit.
    void Kick();
    /// On the node's thread.
    void Forget(ClientSession* session);
    /// What the node stamps and compares times by.
    DateTime Now() const;

private:
    struct Waiting {
        Identity who;
        std::vector<CloudWrite> writes;
        boost::asio::any_io_executor then;
        std::function<void(cloud::wire::Outcome)> done;
    };
    /// Commits that name the same collections, of which one transaction at a time is in the database.
    struct Group {
        std::deque<Waiting> waiting;
        bool busy = false;
    };
    /// Once the commits that have come meanwhile are in their groups.
    void ScheduleFlush();
    /// Hands the groups that wait to the database, many in one transaction as they come together.
    void Flush();
    void Launch(std::vector<std::string> keys, std::vector<Waiting> taken);
    void Accept();
    void StopNetwork();
    void Poll();
    void SchedulePoll();
    void Refresh(const std::string& shared, const CloudQuery& query);

    ServerOptions options_;
    // The connections' sockets belong to the network's context: what the server's own context still holds when it
    // goes, such as a database answer that keeps a connection alive, lets go of them while that context stands.
    boost::asio::io_context network_, io_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> networkWork_;
    std::vector<std::thread> networkThreads_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer pollTimer_;
    Sessions sessions_;
    // New lines in chats, in commits a user; any write into a chat, such as a help or a gift's claim that changes a
    // line, more loosely, past what a person tapping fast sends; commits that write player records.
    RateLimit chatLimit_{10, std::chrono::seconds(10)}, chatWriteLimit_{100, std::chrono::seconds(10)},
        recordWriteLimit_{RecordWritesPerWindow, std::chrono::seconds(10)}, signInLimit_{10, std::chrono::seconds(60)};
    /// The strands of the fan-out's shards, each of which carries the connections whose listeners it serves.
    std::vector<Strand> shards_;
    FanOut fanOut_;
    std::map<ClientSession*, std::weak_ptr<ClientSession>> clients_;
    /// The shard of the next connection.
    size_t nextShard_ = 0;
    std::map<std::string, Group> groups_;
    /// The groups that wait and have no transaction in the database, in the order they came to wait.
    std::deque<std::string> ready_;
    /// The transactions of commits in the database.
    int committing_ = 0;
    bool flushing_ = false;
    bool polling_ = false, kicked_ = false, stopping_ = false, sweeping_ = false;
    bool logUnread_ = false;
    // Last, so that they stop before what their jobs post to.
    Workers workers_, poller_;
};

}  // namespace dm::server
