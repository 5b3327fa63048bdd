// Loads a cloud server as many players would, on loopback, beside the plain commit rate of its own PostgreSQL:
// how many sockets one network thread holds, how many writing calls it carries and how fast, and how many pushes it
// fans out to players in groups. The server runs as its own process, so that its processor time is its own, and in a
// session of its own, as a server runs apart from its players.

#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <unordered_map>

#include <CLI/CLI.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "base/format.hpp"
#include "server/cluster.hpp"
#include "server/document_store.hpp"
#include "server/postgres.hpp"
#include "server/query_answer.hpp"
#include "services/cloud/cloud_wire.hpp"

namespace {

using namespace dm;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace wire = cloud::wire;
using Clock = std::chrono::steady_clock;

/// The system's clock, which the server stamps its commits by, in nanoseconds since 1970.
int64_t NowNs() {
    // The wall clock and not the steady `Clock` above, because these times are compared with
    // stamps made in the server's process.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// A server's time stamp, in the same nanoseconds.
int64_t NsOf(DateTime utc) {
    // A tick is 100 ns: one second after 1970 is 10,000,000 ticks and becomes 1,000,000,000 ns.
    return (utc - DateTime::FromUnixSeconds(0)).ticks * 100;
}

/// What a process's threads have spent so far: seconds on a core, and seconds that they were ready to run and waited
/// for one, in all and by the threads' names.
struct ThreadTimes {
    double ran = 0, waited = 0;
    // Seconds run and seconds waited, in that order; threads that share a name are summed.
    std::map<std::string, std::pair<double, double>> byName;

    // Reads `schedstat` of each thread the process has now, whose first two numbers are
    // nanoseconds run and nanoseconds waited in the run queue. A thread that ends before it is
    // read gives no numbers and is left out, and a process that is gone gives zeros.
    static ThreadTimes Of(int pid) {
        ThreadTimes times;
        const std::filesystem::path tasks = fmt::format("/proc/{}/task", pid);
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
            std::ifstream in(task.path() / "schedstat"), named(task.path() / "comm");
            std::string name;
            std::getline(named, name);
            int64_t ran = 0, waited = 0;
            if (in >> ran >> waited) {
                times.ran += static_cast<double>(ran) / 1e9;
                times.waited += static_cast<double>(waited) / 1e9;
                auto& [ranBy, waitedBy] = times.byName[name];
                ranBy += static_cast<double>(ran) / 1e9;
                waitedBy += static_cast<double>(waited) / 1e9;
            }
        }
        return times;
    }
    /// A second at a time, since `before`; with `named`, each name's threads too.
    std::string Since(const ThreadTimes& before, double seconds, bool named = false) const {
        // 12 s of running gained over 10 s reads as 1.20 cores. The waiting is summed over all
        // threads, so it can exceed one second a second.
        std::string said = fmt::format("ran on {:.2f} cores and waited for one {:.2f} s a second",
            (ran - before.ran) / seconds, (waited - before.waited) / seconds);
        if (!named) return said;
        for (const auto& [name, times] : byName) {
            // A name that was not there at the first reading counts from zero.
            const auto earlier = before.byName.find(name);
            const auto [ranBefore, waitedBefore] =
                earlier == before.byName.end() ? std::pair(0.0, 0.0) : earlier->second;
            said += fmt::format("; {} {:.2f} and {:.2f} s", name, (times.first - ranBefore) / seconds,
                (times.second - waitedBefore) / seconds);
        }
        return said;
    }
};

/// The server under load, and what it has spent.
class ServerProcess {
public:
    // Starts the server and returns once it has printed its first line, which tells the port.
    // Throws if the server ends before that.
    ServerProcess(const std::string& database, const std::filesystem::path& data, int workers, int networkThreads,
        bool ownSession) {
        // Looked for beside the bench's own executable, so that the working directory does not
        // matter.
        const std::string program =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dunmarrow-cloud").string();
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("No pipe");
        pid_ = fork();
        if (pid_ == 0) {
            // The server's standard output becomes the pipe, from which the parent reads the port.
            dup2(pipe[1], 1);
            // The kernel shares the cores out among sessions first, and then among the threads of each: in the
            // players' session the node's threads would take turns with theirs for one session's share.
            if (ownSession) setsid();
            // It ends with the bench, whatever ends the bench.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // `execl` takes bare pointers, so the strings need names that live until the call.
            const std::string count = std::to_string(workers), threads = std::to_string(networkThreads);
            // Port 0 lets the system choose a free one.
            execl(program.c_str(), program.c_str(), "--data", data.c_str(), "--database", database.c_str(), "--listen",
                "127.0.0.1:0", "--workers", count.c_str(), "--network-threads", threads.c_str(), nullptr);
            // Reached only if `execl` failed. The child leaves at once, without running the
            // destructors and exit handlers copied from the bench.
            _exit(127);
        }
        // While the parent held its own writing end open, `fgets` below would wait for ever on a
        // server that ended without a word.
        close(pipe[1]);
        FILE* output = fdopen(pipe[0], "r");
        char line[256] = {};
        if (!fgets(line, sizeof line, output)) throw std::runtime_error("The server did not start");
        const std::string said(line);
        port = static_cast<uint16_t>(std::stoi(said.substr(said.rfind(':') + 1)));
    }
    // Waits until the server is gone. In `main` the cluster is declared before it and so is
    // stopped after it, which keeps the database up while the server closes.
    ~ServerProcess() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    /// Seconds of processor time so far.
    double Cpu() const {
        std::ifstream in(fmt::format("/proc/{}/stat", pid_));
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // The second field is the program's name in parentheses and may hold spaces, so the split
        // begins after the last parenthesis, at field 3.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int at = 3; fields >> field && at <= 15; ++at) {
            // Fields 14 and 15 are the ticks spent in user and in kernel mode. With 100 ticks a
            // second, 250 and 50 make 3 s.
            if (at == 14 || at == 15) ticks += std::stod(field);
        }
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    /// Resident memory in MiB.
    double Memory() const {
        std::ifstream in(fmt::format("/proc/{}/status", pid_));
        for (std::string line; std::getline(in, line);) {
            // The line is in KiB: 204800 gives 200 MiB.
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }
    int Pid() const { return pid_; }

    uint16_t port = 0;

private:
    pid_t pid_ = 0;
};

/// One player's connection. Its handlers run on a strand of its own.
class Peer : public std::enable_shared_from_this<Peer> {
public:
    using Heard = std::function<void(Peer&, std::string_view)>;

    Peer(asio::io_context& io, Heard heard) : socket_(asio::make_strand(io)), heard_(std::move(heard)) {}

    // Connects, upgrades to a websocket, calls `heard_` with an empty text to say that the
    // connection is open, and then starts reading. Each handler holds a shared pointer to the
    // peer, so it has to be owned by one before this is called.
    void Open(uint16_t port) {
        beast::get_lowest_layer(socket_).async_connect(
            asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port),
            [self = shared_from_this()](beast::error_code error) {
                if (error) return self->Fail(error);
                // Small messages go out at once instead of waiting to be joined with later ones,
                // which would add to the latencies measured here.
                beast::get_lowest_layer(self->socket_).socket().set_option(asio::ip::tcp::no_delay(true));
                self->native_ = beast::get_lowest_layer(self->socket_).socket().native_handle();
                self->socket_.async_handshake("127.0.0.1", "/", [self](beast::error_code error) {
                    if (error) return self->Fail(error);
                    self->socket_.text(true);
                    self->heard_(*self, {});
                    self->Read();
                });
            });
    }
    /// From the peer's handlers, or through `Post`.
    void Send(std::string text) {
        // A websocket stream allows one write at a time, so texts queue here and only the first of
        // a batch starts the writing; `WriteNext` carries on until the queue is empty.
        outbox_.push_back(std::move(text));
        if (!std::exchange(writing_, true)) WriteNext();
    }
    // The way in for other threads: the step runs on the peer's strand, where it may touch the
    // peer's fields without a lock.
    void Post(std::function<void(Peer&)> step) {
        asio::post(socket_.get_executor(), [self = shared_from_this(), step = std::move(step)] { step(*self); });
    }
    // Ids count from 1, so a handler that sees `lastId == 1` is hearing the answer to its first
    // request.
    void Ask(const wire::RequestBody& body) { Send(wire::Encode(wire::Request{++lastId, body})); }
    /// The socket's descriptor once connected, else -1.
    int Socket() const { return native_; }

    int64_t lastId = 0;
    // When its last write was sent, for a player of `WritingCalls`; a listener of `FanOut` uses it
    // only to mark that its first push has come.
    int64_t group = 0, sentAt = 0;
    // In nanoseconds. Touched on the peer's strand while it works, and gathered by the main thread
    // after a pause.
    std::vector<int64_t> latencies;
    /// When each request that has no answer yet was sent.
    std::deque<int64_t> pending;
    /// When each request was sent and when its answer came.
    std::vector<std::pair<int64_t, int64_t>> answered;
    // Shared by all peers. The waits for many connections add it to the successes, so that a
    // refused one does not hold them up until their time runs out.
    static inline std::atomic<int> failures{0};

private:
    void Fail(beast::error_code) { ++failures; }
    void Read() {
        socket_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) return self->Fail(error);
            const std::string text = beast::buffers_to_string(self->buffer_.data());
            self->buffer_.consume(self->buffer_.size());
            // One frame can carry several messages. They are views into `text` and are handed on
            // before it goes away.
            for (const std::string_view message : wire::MessagesIn(text)) self->heard_(*self, message);
            self->Read();
        });
    }
    void WriteNext() {
        // The front text stays in the queue until its write ends, since the buffer only points at
        // it; adding to the back of a deque does not move it.
        socket_.async_write(
            asio::buffer(outbox_.front()), [self = shared_from_this()](beast::error_code error, size_t) {
                self->outbox_.pop_front();
                if (error) return self->Fail(error);
                if (self->outbox_.empty())
                    self->writing_ = false;
                else
                    self->WriteNext();
            });
    }

    beast::websocket::stream<beast::tcp_stream> socket_;
    beast::flat_buffer buffer_;
    Heard heard_;
    std::deque<std::string> outbox_;
    bool writing_ = false;
    // Atomic because `PlayersLag` is built on the main thread while the peer's strand sets it.
    std::atomic<int> native_ = -1;
};

/// Threads that run the players' side.
struct Players {
    // The work guard keeps `run` from returning while there is nothing to do yet. `io` is declared
    // first because the guard and the threads use it.
    explicit Players(int threads) : work(asio::make_work_guard(io)) {
        for (int i = 0; i < threads; ++i) pool.emplace_back([this] { io.run(); });
    }
    ~Players() {
        work.reset();
        // Handlers that have not started yet are dropped, so the threads can be joined without
        // waiting for open connections to end.
        io.stop();
        for (std::thread& thread : pool) thread.join();
    }
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::vector<std::thread> pool;
};

struct Spread {
    double p50 = 0, p99 = 0;
};

// Turns nanoseconds into milliseconds and takes the sample at the share's position rounded down:
// of 200 sorted samples p50 is number 99 and p99 number 197, counted from 0. No samples give
// zeros.
Spread SpreadOf(std::vector<int64_t> ns) {
    if (ns.empty()) return {};
    std::ranges::sort(ns);
    const auto at = [&](double share) {
        return static_cast<double>(ns[static_cast<size_t>(share * (ns.size() - 1))]) / 1e6;
    };
    return {at(0.5), at(0.99)};
}

/// A figure beside its aim, for the table at the end of the run.
struct Aimed {
    std::string what;
    double measured;
    enum Way { AtMost, AtLeast } way;
    double aim;
};
// Filled by each part on the main thread in the order it runs, and printed in that order.
std::vector<Aimed> aimed;

void PrintAims() {
    fmt::print("\nEach figure beside its aim:\n");
    for (const Aimed& figure : aimed) {
        // A figure that equals its aim is met.
        const bool met = figure.way == Aimed::AtMost ? figure.measured <= figure.aim : figure.measured >= figure.aim;
        fmt::print("  {:<64} {:>10.4g}   {} {:<10g} {}\n", figure.what, figure.measured,
            figure.way == Aimed::AtMost ? "at most " : "at least", figure.aim, met ? "met" : "MISSED");
    }
}

// Looks every 20 ms. The callers here go on when time runs out, so connections that did not come
// show as lower figures instead of stopping the bench.
bool WaitFor(const std::function<bool()>& done, std::chrono::seconds patience) {
    const auto deadline = Clock::now() + patience;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// What the database does with nothing in front of it: each thread has its own connection and each
// insert is a transaction of its own. Opening the connections falls within the timed length.
double PlainCommitRate(const std::string& url, int clients, std::chrono::seconds length) {
    server::Postgres(url).Run("CREATE TABLE IF NOT EXISTS bench_plain (id BIGSERIAL PRIMARY KEY, v TEXT)");
    std::atomic<int64_t> commits = 0;
    std::vector<std::thread> threads;
    const auto end = Clock::now() + length;
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&] {
            server::Postgres db(url);
            while (Clock::now() < end) {
                db.Run("INSERT INTO bench_plain (v) VALUES ($1)", {std::string("a row")});
                ++commits;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    return static_cast<double>(commits) / static_cast<double>(length.count());
}

/// Guest sessions, one a player, made before the clock starts.
std::string SessionOf(Players& players, uint16_t port, const std::string& secret) {
    // Blocks the calling thread until the reply comes, while the peer's handlers run on the
    // players' threads. An empty text, meaning that the connection is open, is answered by signing
    // in.
    std::promise<std::string> session;
    auto peer = std::make_shared<Peer>(players.io, [&](Peer& self, std::string_view text) {
        if (text.empty()) return self.Ask(wire::SignIn{"Guest", "", secret});
        const auto reply = std::get<wire::Reply>(wire::DecodeServerMessage(text));
        session.set_value(std::get<wire::SignedIn>(reply.outcome).session);
    });
    peer->Open(port);
    return session.get_future().get();
}

// Opens the connections, has each ask once, and then watches the server for five seconds while
// nothing is sent.
void HoldSockets(ServerProcess& server, int count) {
    Players players(4);
    std::atomic<int> welcomed = 0;
    std::vector<std::shared_ptr<Peer>> peers;
    const double memoryBefore = server.Memory();
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        peers.push_back(std::make_shared<Peer>(players.io, [&](Peer& self, std::string_view text) {
            if (text.empty()) return self.Ask(wire::Hello{});
            ++welcomed;
        }));
        peers.back()->Open(server.port);
        // Every 500 connections it lets the server catch up, so that about 1,000 at most are under
        // way: at `i` = 1999 it waits until 999 have been answered or have failed.
        if (i % 500 == 499) WaitFor([&] { return welcomed + Peer::failures >= i - 1000; }, std::chrono::seconds(30));
    }
    WaitFor([&] { return welcomed + Peer::failures >= count; }, std::chrono::seconds(60));
    const double opened = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpuBefore = server.Cpu();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const double idleCpu = (server.Cpu() - cpuBefore) / 5;
    // Memory per socket is the server's growth in MiB times 1024 over the sockets answered; the
    // `max` avoids a division by zero when none was.
    fmt::print(
        "sockets: {} of {} held and answered by one node; opened in {:.1f} s; {:.1f} KiB each; "
        "{:.1f}% of a core while they idle\n",
        welcomed.load(), count, opened, (server.Memory() - memoryBefore) * 1024 / std::max(1, welcomed.load()),
        idleCpu * 100);
    aimed.push_back({fmt::format("sockets held and answered by one node, of {}", count), double(welcomed.load()),
        Aimed::AtLeast, double(count)});
    // The fan-out's waits count failures too, so those of this part must not be carried over.
    Peer::failures = 0;
}

/// Into one collection, as the players' saves are, or each player into a collection of its own.
void WritingCalls(ServerProcess& server, int writers, std::chrono::seconds length, bool apart) {
    // Each player has one call under way at a time: the answer to one sends the next, so the rate
    // is what the server can carry from this many players and not a rate set from outside.
    Players players(4);
    std::vector<std::string> sessions;
    for (int i = 0; i < writers; ++i)
        sessions.push_back(SessionOf(players, server.port, fmt::format("bench writer {:08}", i)));
    std::atomic<int> ready = 0;
    std::atomic<bool> running = false;
    std::vector<std::shared_ptr<Peer>> peers;
    for (int i = 0; i < writers; ++i) {
        const CloudDocument document =
            apart ? CloudDocument(CloudPath{"BenchOwn", fmt::format("w{}", i), "Saves", "save"})
                  : CloudDocument(CloudPath{"BenchSaves", fmt::format("w{}", i)});
        peers.push_back(std::make_shared<Peer>(players.io, [&, i, document](Peer& self, std::string_view text) {
            if (text.empty()) return self.Ask(wire::Hello{sessions[i]});
            // The answer to `Hello` only marks the player as ready. Writing starts when the first
            // commit is posted to each of them below.
            if (self.lastId == 1) {
                ++ready;
                return;
            }
            self.latencies.push_back(NowNs() - self.sentAt);
            // Once the time is up, the last answer is still recorded but no further call is sent.
            if (!running) return;
            self.sentAt = NowNs();
            // The coins follow the request's id, so every write changes the document.
            self.Ask(wire::Commit{{{CloudWrite::Kind::Set, document, {{"coins", self.lastId}, {"level", 12}}}}});
        }));
        peers.back()->Open(server.port);
    }
    // All players are connected and greeted before the clock starts, so that connecting is not in
    // the figures.
    WaitFor([&] { return ready == writers; }, std::chrono::seconds(30));
    running = true;
    const double cpuBefore = server.Cpu();
    const auto start = Clock::now();
    // Sets the loop going: one write from each player, whose answer brings its first write to its
    // own document.
    for (auto& peer : peers) {
        peer->Post([](Peer& self) {
            self.sentAt = NowNs();
            self.Ask(wire::Commit{
                {{CloudWrite::Kind::Set, CloudDocument(CloudPath{"BenchSaves", "first"}), {{"coins", 1}}}}});
        });
    }
    std::this_thread::sleep_for(length);
    running = false;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cores = (server.Cpu() - cpuBefore) / seconds;
    // Lets the calls still under way be answered before the main thread reads the latencies.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<int64_t> all;
    for (auto& peer : peers) all.insert(all.end(), peer->latencies.begin(), peer->latencies.end());
    const Spread spread = SpreadOf(all);
    // 10,000 calls a second on 2.5 cores are 4,000 a second a core. The floor of 0.01 cores keeps
    // the division defined.
    fmt::print(
        "writing calls: {:.0f} a second from {} players {}; p50 {:.1f} ms, p99 {:.1f} ms; "
        "the server used {:.2f} cores ({:.0f} a second a core)\n",
        all.size() / seconds, writers, apart ? "each into a collection of its own" : "into one collection", spread.p50,
        spread.p99, cores, all.size() / seconds / std::max(cores, 0.01));
    // Only the run with separate collections is held to aims; the shared one is printed for
    // comparison.
    if (!apart) return;
    aimed.push_back({"writing calls a second a core, each player into its own collection",
        all.size() / seconds / std::max(cores, 0.01), Aimed::AtLeast, 2000});
    aimed.push_back({"writing calls' p99, ms", spread.p99, Aimed::AtMost, 25});
}

/// Where the time of a fan-out's delivery goes, beside its whole: each leg's times, as the players' side saw them.
struct Delivery {
    /// When the write was sent, when the node started its transaction, which stamps it, and when the listener read it.
    int64_t sent = 0, started = 0, read = 0;
};

/// Samples, while it stands, how long work posted to the players' threads waits for one of them, and how many bytes
/// the kernel holds for their sockets unread: what the players' side itself lags by.
class PlayersLag {
public:
    PlayersLag(Players& players, const std::vector<std::shared_ptr<Peer>>& peers);
    ~PlayersLag() {
        running_ = false;
        thread_.join();
    }
    std::string Said() const;

private:
    void Sample();

    Players& players_;
    // Copied once when the sampling starts, so the peers should be connected by then; those
    // without a descriptor are passed over.
    std::vector<int> sockets_;
    std::atomic<bool> running_ = true;
    // Guards both lists below: the waits are added by the players' threads, the unread bytes by
    // the sampling thread, and `Said` reads them from a third.
    mutable std::mutex mutex_;
    std::vector<int64_t> waits_;
    std::vector<int64_t> unread_;
    std::thread thread_;
};

PlayersLag::PlayersLag(Players& players, const std::vector<std::shared_ptr<Peer>>& peers) : players_(players) {
    for (const auto& peer : peers) sockets_.push_back(peer->Socket());
    // Started last, when the sockets are listed and every member it uses is ready.
    thread_ = std::thread([this] { Sample(); });
}

void PlayersLag::Sample() {
    for (int round = 0; running_; ++round) {
        const int64_t posted = NowNs();
        // Posted to the context and not to a strand, so the wait measured is for any free thread
        // and not for one busy peer.
        asio::post(players_.io, [this, posted] {
            const std::scoped_lock lock(mutex_);
            waits_.push_back(NowNs() - posted);
        });
        // The sockets are asked only every 20th round, about ten times a second, since it takes a
        // system call for each of them.
        if (round % 20 == 0) {
            int64_t bytes = 0;
            for (const int socket : sockets_) {
                int waiting = 0;
                // `FIONREAD` gives the bytes that have arrived and not been read yet.
                if (socket >= 0 && ioctl(socket, FIONREAD, &waiting) == 0) bytes += waiting;
            }
            const std::scoped_lock lock(mutex_);
            unread_.push_back(bytes);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string PlayersLag::Said() const {
    const std::scoped_lock lock(mutex_);
    const Spread waited = SpreadOf(waits_);
    std::vector<int64_t> unread = unread_;
    std::ranges::sort(unread);
    const double mean = unread.empty()
                            ? 0
                            : static_cast<double>(std::accumulate(unread.begin(), unread.end(), int64_t{0})) /
                                  static_cast<double>(unread.size());
    return fmt::format(
        "work posted to the players' threads waited p50 {:.1f} ms, p99 {:.1f} ms; their sockets held "
        "{:.0f} KiB unread on average, {:.0f} KiB at most",
        waited.p50, waited.p99, mean / 1024, unread.empty() ? 0.0 : static_cast<double>(unread.back()) / 1024);
}

/// Reads the whole number after `name` from `at` on in `text`; `at` then stands after it. None once there is none.
std::optional<int64_t> NumberAfter(std::string_view text, std::string_view name, size_t& at) {
    // In `"sent":1700,` the name `"sent":` gives 1700 and leaves `at` on the first digit, from
    // where the next search goes on. The number must be followed by another character, as it is
    // inside JSON, because `strtoll` does not know where the view ends.
    at = text.find(name, at);
    if (at == std::string_view::npos) return std::nullopt;
    at += name.size();
    return std::strtoll(text.data() + at, nullptr, 10);
}

/// Records the server with perf, with its call stacks, to bench-perf.data while it stands.
class Profile {
public:
    explicit Profile(int pid) {
        // The child becomes perf and the parent goes straight on. If perf cannot be started the
        // child ends with 127 and the bench runs without a recording.
        perf_ = fork();
        if (perf_ != 0) return;
        const std::string server = std::to_string(pid);
        execlp("perf", "perf", "record", "--call-graph", "dwarf,16384", "-F", "499", "-o", "bench-perf.data", "-p",
            server.c_str(), nullptr);
        _exit(127);
    }
    ~Profile() {
        // On an interrupt perf stops recording and finishes its file; the wait lets it do so
        // before the bench moves on.
        kill(perf_, SIGINT);
        waitpid(perf_, nullptr, 0);
    }

private:
    pid_t perf_ = 0;
};

void FanOut(ServerProcess& server, int clients, int group, std::chrono::seconds length, int everyMs, int threads,
    bool spread, bool profile) {
    Players players(threads);
    // Rounded up: 10,000 listeners in groups of 30 make 334 groups, the last with 10.
    const int groups = (clients + group - 1) / group;
    // One session serves all listeners and writers, which saves a sign-in for each.
    const std::string session = SessionOf(players, server.port, "bench listener secret");
    std::atomic<int> listening = 0;
    std::atomic<int64_t> delivered = 0;
    std::atomic<bool> measuring = false;
    std::vector<std::shared_ptr<Peer>> listeners;
    // One list for each listener, all made beforehand, so that each strand adds to its own without
    // a lock.
    std::vector<std::vector<Delivery>> deliveries(clients);
    for (int i = 0; i < clients; ++i) {
        // Listeners 0 to 29 hear group 0, 30 to 59 group 1, and so on.
        const CloudQuery query(CloudPath{"BenchChat", fmt::format("g{}", i / group), "Messages"});
        listeners.push_back(std::make_shared<Peer>(players.io, [&, query, i](Peer& self, std::string_view text) {
            if (text.empty()) {
                self.Ask(wire::Hello{session});
                return self.Ask(wire::Listen{1, query});
            }
            // The first push answers the listen; later ones are read only for their times, so that the players'
            // side keeps up with the server. A change's fields come in the order of their names.
            if (!text.starts_with(R"({"push")")) return;
            if (self.sentAt == 0) {
                self.sentAt = 1;
                ++listening;
                return;
            }
            // Taken once, before the text is searched, so that all changes in one push count as
            // heard at the same moment.
            const int64_t now = NowNs();
            size_t at = 0;
            // Walks through every change in the push. The server's stamp stands in the field "at"
            // and so comes before "sent", which is why the two are searched in this order from one
            // position.
            while (const std::optional<int64_t> started = NumberAfter(text, R"("$time":)", at)) {
                const std::optional<int64_t> sent = NumberAfter(text, R"("sent":)", at);
                if (!sent) break;
                // Before the measuring starts and after it ends, changes are passed over and not
                // counted.
                if (!measuring) continue;
                ++delivered;
                self.latencies.push_back(now - *sent);
                deliveries[i].push_back({*sent, NsOf(DateTime{*started}), now});
            }
        }));
        listeners.back()->Open(server.port);
        if (i % 500 == 499) WaitFor([&] { return listening + Peer::failures >= i - 1000; }, std::chrono::seconds(30));
    }
    WaitFor([&] { return listening + Peer::failures >= clients; }, std::chrono::seconds(60));
    // A writer for each group, writing in turn.
    std::atomic<int> writersReady = 0;
    std::vector<std::shared_ptr<Peer>> writers;
    for (int g = 0; g < groups; ++g) {
        writers.push_back(std::make_shared<Peer>(players.io, [&](Peer& self, std::string_view text) {
            if (text.empty()) return self.Ask(wire::Hello{session});
            // The cast gives this return the same type, void, as the others in the lambda.
            if (self.lastId == 1) return static_cast<void>(++writersReady);
            // Writes are sent by the clock, whether or not the earlier ones were answered, so
            // several may be pending. Answers are matched to them in order, the oldest first.
            if (!self.pending.empty()) {
                const int64_t now = NowNs();
                self.latencies.push_back(now - self.pending.front());
                self.answered.emplace_back(self.pending.front(), now);
                self.pending.pop_front();
            }
        }));
        // Set before the connection opens; the steps posted later read it to find the group's
        // collection.
        writers.back()->group = g;
        writers.back()->Open(server.port);
    }
    WaitFor([&] { return writersReady == groups; }, std::chrono::seconds(30));
    measuring = true;
    const double cpuBefore = server.Cpu();
    const ThreadTimes serverBefore = ThreadTimes::Of(server.Pid()), playersBefore = ThreadTimes::Of(getpid());
    // Built after the listeners have connected, and in place because its thread and mutex cannot
    // be moved.
    std::optional<PlayersLag> lag(std::in_place, players, listeners);
    std::optional<Profile> recording;
    if (profile) recording.emplace(server.Pid());
    const auto start = Clock::now();
    int64_t written = 0;
    // The groups write all at once each period, or each at a moment of its own within it, as players would.
    const auto period = std::chrono::milliseconds(everyMs);
    // Each tick is one period after the last planned one and not after the actual time, so a late
    // round does not shift those that follow.
    for (auto tick = start; Clock::now() - start < length; tick += period) {
        for (size_t at = 0; at < writers.size(); ++at) {
            // Gives whole milliseconds: with 334 groups in 100 ms, group 167 writes at 50 ms, and
            // groups 0 to 3 share the first moment.
            if (spread) std::this_thread::sleep_until(tick + period * at / writers.size());
            // The number is taken here on the main thread, so `written` needs no lock though the
            // step runs on the writer's strand.
            writers[at]->Post([n = written++](Peer& self) {
                // At most 50 documents for each group, so that the collections stay small however
                // long the run is, and later writes replace earlier ones.
                const CloudDocument document(
                    CloudPath{"BenchChat", fmt::format("g{}", self.group), "Messages", fmt::format("m{}", n % 50)});
                // The same value goes into the document and into `pending`, and later joins a
                // delivery to the answer of its write.
                const int64_t sent = NowNs();
                self.pending.push_back(sent);
                self.Ask(wire::Commit{{{CloudWrite::Kind::Set, document,
                    {{"at", CloudValue::ServerTimestamp()}, {"sent", sent}, {"text", "see you at the fair"}}}}});
            });
        }
        std::this_thread::sleep_until(tick + period);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    recording.reset();
    // Deliveries still on their way when the last write was sent get a second to arrive while the
    // counting is still on.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    measuring = false;
    const std::string lagged = lag->Said();
    lag.reset();
    const double cores = (server.Cpu() - cpuBefore) / seconds;
    const std::string serverTimes = ThreadTimes::Of(server.Pid()).Since(serverBefore, seconds, true),
                      playersTimes = ThreadTimes::Of(getpid()).Since(playersBefore, seconds);
    std::vector<int64_t> all;
    // The empty steps queue behind what each strand still has to run, and the pause gives them
    // time before the main thread reads lists that have no lock.
    for (auto& peer : listeners) peer->Post([](Peer&) {});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (auto& peer : listeners) all.insert(all.end(), peer->latencies.begin(), peer->latencies.end());
    const Spread spreadOf = SpreadOf(all);
    std::vector<int64_t> commits;
    // From the moment a write was sent to the moment its writer heard the answer.
    std::unordered_map<int64_t, int64_t> answeredAt;
    for (auto& peer : writers) {
        commits.insert(commits.end(), peer->latencies.begin(), peer->latencies.end());
        for (const auto& [sent, at] : peer->answered) answeredAt.emplace(sent, at);
    }
    // Each delivery's legs: to the node, then to its writer's hearing the answer, then on to the listener.
    std::vector<int64_t> toNode, toAnswer, fromAnswer;
    for (const std::vector<Delivery>& heard : deliveries) {
        for (const Delivery& delivery : heard) {
            // Sent at 0, started at 1 ms, answered at 4 ms and read at 6 ms gives legs of 1, 3 and
            // 2 ms. The last leg is negative when a listener hears the change before the writer
            // hears its answer.
            toNode.push_back(delivery.started - delivery.sent);
            const auto answer = answeredAt.find(delivery.sent);
            // A write with no recorded answer counts in the first leg only.
            if (answer == answeredAt.end()) continue;
            toAnswer.push_back(answer->second - delivery.started);
            fromAnswer.push_back(delivery.read - answer->second);
        }
    }
    const Spread committed = SpreadOf(commits), reached = SpreadOf(toNode), answered = SpreadOf(toAnswer),
                 left = SpreadOf(fromAnswer);
    fmt::print(
        "fan-out: {} listening of {} in {} groups of {}, writing {}; {} writes; {:.0f} deliveries a second (of {:.0f} "
        "due); p50 {:.1f} ms, p99 {:.1f} ms; the writes took p50 {:.1f} ms, p99 {:.1f} ms; the server used {:.2f} "
        "cores\n",
        listening.load(), clients, groups, group, spread ? "each at a moment of its own" : "all at once", written,
        delivered / seconds, static_cast<double>(written) * group / seconds, spreadOf.p50, spreadOf.p99, committed.p50,
        committed.p99, cores);
    fmt::print(
        "  a delivery's legs: from the write to its transaction's start in the node p50 {:.1f} ms, p99 {:.1f} ms; "
        "from there to its writer's hearing the answer p50 {:.1f} ms, p99 {:.1f} ms; from that to the listener's "
        "hearing the change p50 {:.1f} ms, p99 {:.1f} ms\n"
        "  the server's threads {}; the players' process's {}\n  on {} players' threads, {}\n",
        reached.p50, reached.p99, answered.p50, answered.p99, left.p50, left.p99, serverTimes, playersTimes, threads,
        lagged);
    // All that are due, within a hundredth, up to 100,000 a second.
    const double due = static_cast<double>(written) * group / seconds;
    // 334 groups of 30 writing ten times a second make 100,200 due, so the aim is 0.99 of that,
    // 99,198. A larger load is held to 100,000.
    aimed.push_back(
        {"fan-out deliveries a second", delivered / seconds, Aimed::AtLeast, std::min(100'000.0, 0.99 * due)});
    aimed.push_back({"fan-out p50, ms", spreadOf.p50, Aimed::AtMost, 5});
    aimed.push_back({"fan-out p99, ms", spreadOf.p99, Aimed::AtMost, 30});
    // What the server adds after the commit that each delivery waits for: no more than the commit itself.
    aimed.push_back({"fan-out after its write's answer p50, ms, beside the writes' p50", left.p50, Aimed::AtMost,
        std::round(committed.p50 * 10) / 10});
}

/// The finds that the game makes most, by the store in this process over the database's socket: as the store read
/// them before the probes, every document of the collection decoded and judged, and as it reads them now.
void Finds(const std::string& url, int users, int messages, int rounds) {
    server::Postgres db(url);
    server::DocumentStore::CreateTables(db);
    server::DocumentStore store(db);
    // A player's record as the game keeps one, about 2 KiB; a message to one player of a hundred.
    const std::string history(2000, 'h');
    // Written 500 at a time; the `min` below ends the last batch early when the count is not a
    // multiple.
    for (int first = 0; first < users; first += 500) {
        std::vector<CloudWrite> writes;
        for (int user = first; user < std::min(users, first + 500); ++user) {
            // Thirty players in a row share a team, so "team7", which is looked for below, holds
            // players 210 to 239.
            writes.push_back({CloudWrite::Kind::Set, CloudCollection({"Users"}).Document(fmt::format("u{}", user)),
                {{"TeamID", fmt::format("team{}", user / 30)}, {"Level", user % 400}, {"History", history}}});
        }
        store.Commit(writes, DateTime::FromUnixSeconds(0));
    }
    std::vector<CloudWrite> sent;
    for (int message = 0; message < messages; ++message) {
        // Receivers run from 1000 to 1099, so of 1,000 messages "1042" gets ten: numbers 42, 142
        // and so on.
        sent.push_back({CloudWrite::Kind::Set, CloudCollection({"Inbox"}).Document(fmt::format("m{}", message)),
            {{"sendTo", CloudArray{fmt::format("{}", 1000 + message % 100)}}, {"Title", "A gift"},
                {"Gift", CloudMap{{"Coins", 100}}}}});
    }
    store.Commit(sent, DateTime::FromUnixSeconds(0));
    const auto measure = [&](const char* what, const CloudQuery& query) {
        std::vector<int64_t> before, after;
        size_t readBefore = 0, readAfter = 0, answered = 0;
        // Both ways are timed in every round, so a busy moment of the machine weighs on both. With
        // 30 rounds the p99 is the second slowest.
        for (int round = 0; round < rounds; ++round) {
            auto start = Clock::now();
            const CloudCollection parent(query.collection);
            std::vector<CloudSnapshot> all;
            // The older way: the whole collection is fetched and decoded here, and `Answer` then
            // picks out what the query asks for.
            const auto rows = db.Run(
                "SELECT id, body, version FROM documents WHERE collection = $1 AND body IS NOT "
                "NULL",
                {query.collection.front()});
            for (const auto& row : rows)
                all.push_back({parent.Document(*row[0]), true, wire::DecodeFields(*row[1]), std::stoll(*row[2])});
            const size_t whole = server::Answer(query, std::move(all)).size();
            before.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
            readBefore = rows.size();
            start = Clock::now();
            const server::DocumentStore::Found found = store.Find(query);
            after.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
            readAfter = found.read;
            answered = found.snapshots.size();
            // The two ways must find equally many documents, or their times are not comparable;
            // the exception ends the run.
            if (answered != whole) throw std::runtime_error(fmt::format("The {} answered otherwise", what));
        }
        const Spread was = SpreadOf(before), is = SpreadOf(after);
        fmt::print(
            "{}: {} found; reading the collection {} rows, p50 {:.2f} ms, p99 {:.2f} ms; by the probes {} rows, "
            "p50 {:.2f} ms, p99 {:.2f} ms\n",
            what, answered, readBefore, was.p50, was.p99, readAfter, is.p50, is.p99);
        // The aim is the other way's median from this same run, rounded to a tenth: 41.26 ms
        // becomes 41.3.
        aimed.push_back({fmt::format("{}, p50 ms, beside reading the collection", what), is.p50, Aimed::AtMost,
            std::round(was.p50 * 10) / 10});
    };
    // Just after the writes, the probes' index still holds them in its list of pending entries, which every find
    // reads, until the database's upkeep folds them in, as the vacuum does here.
    for (const char* when : {"just written", "after the vacuum"}) {
        // True only for the second pass, "after the vacuum".
        if (when[0] == 'a') db.Run("VACUUM ANALYZE documents");
        measure(fmt::format("find of a team of 30 among {} players, {}", users, when).c_str(),
            CloudQuery({"Users"}).WhereEqualTo("TeamID", "team7"));
        measure(fmt::format("find of a player's inbox among {} messages, {}", messages, when).c_str(),
            CloudQuery({"Inbox"}).WhereArrayContains("sendTo", "1042"));
    }
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Loads a cloud server on loopback, beside its PostgreSQL's plain commit rate");
    int sockets = 19000, writers = 64, clients = 10000, group = 30, seconds = 10, everyMs = 100, workers = 32,
        threads = 6, networkThreads = 4, users = 10000, messages = 1000;
    bool profile = false, spread = false, oneSession = false;
    app.add_option("--sockets", sockets)->capture_default_str();
    app.add_option("--writers", writers)->capture_default_str();
    app.add_option("--clients", clients)->capture_default_str();
    app.add_option("--group", group)->capture_default_str();
    app.add_option("--users", users, "Players' records among which a team is found")->capture_default_str();
    app.add_option("--messages", messages, "Inbox messages among which a player's are found")->capture_default_str();
    app.add_option("--seconds", seconds, "Length of each timed part")->capture_default_str();
    app.add_option("--every", everyMs, "Milliseconds between two writes of a group")->capture_default_str();
    app.add_option("--workers", workers, "The server's database connections")->capture_default_str();
    app.add_option("--network-threads", networkThreads, "The server's threads for its connections")
        ->capture_default_str();
    app.add_option("--player-threads", threads, "Threads that carry the fan-out's players")->capture_default_str();
    app.add_flag("--spread", spread, "Each group writes at a moment of its own in the period, rather than all at once");
    app.add_flag("--one-session", oneSession,
        "Run the server in the players' session, where the kernel weighs its threads and theirs together");
    app.add_flag("--profile", profile, "Record the server with perf while the fan-out is timed, to bench-perf.data");
    // Returns from `main` on a wrong option or after printing the help.
    CLI11_PARSE(app, argc, argv);

    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Every connection takes a descriptor, so the limit is raised as far as this process may. The
    // server inherits it, so this has to come before it is started.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    // A write to a connection that the other side has closed then comes back as an error and does
    // not end the bench.
    signal(SIGPIPE, SIG_IGN);

    std::string pattern = "/tmp/dm-bench-XXXXXX";
    // `mkdtemp` writes the folder's actual name over the X's in `pattern`.
    if (!mkdtemp(pattern.data())) return 1;
    const std::filesystem::path scratch = pattern;
    // A failure on the way still stops the cluster and clears the folder.
    int status = 0;
    try {
        // Outlives everything else in the block, since the finds and the server use its database.
        server::EmbeddedCluster cluster(scratch);
        fmt::print("PostgreSQL: {:.0f} plain single-row commits a second from 16 clients\n",
            PlainCommitRate(cluster.Url(), 16, std::chrono::seconds(std::min(seconds, 5))));
        // Zero for an option leaves its part out, here and below.
        if (users > 0 && messages > 0) Finds(cluster.Url(), users, messages, 30);
        ServerProcess server(cluster.Url(), scratch / "node", workers, networkThreads, !oneSession);
        // Some 500 descriptors are kept back for everything else: a limit of 4,096 gives 3,596
        // sockets, whatever was asked for.
        if (sockets > 0) HoldSockets(server, std::min<int>(sockets, static_cast<int>(files.rlim_cur) - 500));
        if (writers > 0) WritingCalls(server, writers, std::chrono::seconds(seconds), false);
        if (writers > 0) WritingCalls(server, writers, std::chrono::seconds(seconds), true);
        if (clients > 0)
            FanOut(server, clients, group, std::chrono::seconds(seconds), everyMs, threads, spread, profile);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "dunmarrow-cloud-bench: {}\n", failure.what());
        status = 1;
    }
    // Outside the block, where the server and the cluster have already stopped and no longer use
    // the folder.
    std::filesystem::remove_all(scratch);
    // Also after a failure, with the figures of the parts that were finished.
    PrintAims();
    return status;
}
