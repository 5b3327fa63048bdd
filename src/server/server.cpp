#include "server/server.hpp"

#include <pthread.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include "base/clock.hpp"
#include "base/log.hpp"
#include "server/client_session.hpp"
#include "server/document_store.hpp"
#include "server/ledger.hpp"
#include "server/refusal.hpp"
#include "server/rules.hpp"
#include "services/cloud/document_rules.hpp"

namespace dm::server {
namespace {

constexpr int PollBatch = 5000;
/// Commits of one group that share a transaction.
constexpr size_t MostTogether = 64;

namespace wire = cloud::wire;

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;

void CreateTables(const std::string& url) {
    Postgres db(url);
    // Nodes that start together may race to make a table; the one that loses finds it made.
    for (int attempt = 1;; ++attempt) {
        try {
            DocumentStore::CreateTables(db);
            CreateAccountTables(db);
            return;
        } catch (const DatabaseError& failure) {
            if (attempt == 5 || (failure.state != "23505" && failure.state != "42P07")) throw;
        }
    }
}

ServerOptions Servable(ServerOptions options) {
    RequireServable(options);
    return options;
}

/// A strand of the network's threads for each of them.
std::vector<Server::Strand> ShardsOf(asio::io_context& network, int threads) {
    std::vector<Server::Strand> shards;
    for (int thread = 0; thread < std::max(1, threads); ++thread) shards.push_back(asio::make_strand(network));
    return shards;
}

}  // namespace

void RequireServable(const ServerOptions& options) {
    if (options.clockOffset == TimeSpan()) return;
    boost::system::error_code error;
    const asio::ip::address address = asio::ip::make_address(options.host, error);
    if (error || !address.is_loopback())
        throw std::invalid_argument("A test clock serves only on loopback, not on " + options.host);
}

Server::Server(ServerOptions options)
    : options_(Servable(std::move(options))),
      networkWork_(asio::make_work_guard(network_)),
      acceptor_(io_, Tcp::endpoint(asio::ip::make_address(options_.host), options_.port)),
      pollTimer_(io_),
      sessions_(options_.settings),
      shards_(ShardsOf(network_, options_.networkThreads)),
      fanOut_([this](const std::string& shared, const CloudQuery& query) { Refresh(shared, query); },
          {shards_.begin(), shards_.end()}),
      workers_(options_.database, options_.workers),
      poller_(options_.database, 1) {
    CreateTables(options_.database);
}

Server::~Server() {
    StopNetwork();
}

void Server::Run() {
    for (int thread = 0; thread < std::max(1, options_.networkThreads); ++thread) {
        networkThreads_.emplace_back([this] {
            // Named, so that `top` and a profile tell its threads apart.
            pthread_setname_np(pthread_self(), "dm-network");
            network_.run();
        });
    }
    Accept();
    SchedulePoll();
    io_.run();
    StopNetwork();
}

void Server::StopNetwork() {
    networkWork_.reset();
    network_.stop();
    for (std::thread& thread : networkThreads_) thread.join();
    networkThreads_.clear();
}

void Server::Stop() {
    asio::post(io_, [this] {
        stopping_ = true;
        acceptor_.close();
        pollTimer_.cancel();
        for (const auto& [address, client] : clients_) {
            if (const auto held = client.lock()) held->Drop("The server is stopping");
        }
        // A moment for the connections to say so.
        const auto grace = std::make_shared<asio::steady_timer>(io_, std::chrono::milliseconds(50));
        grace->async_wait([this, grace](boost::system::error_code) { io_.stop(); });
    });
}

void Server::Accept() {
    // The connections take the shards in turn; each runs on its shard's strand, where the fan-out serves it.
    const size_t shard = nextShard_;
    nextShard_ = (nextShard_ + 1) % shards_.size();
    acceptor_.async_accept(
        shards_[shard], [this, shard](boost::system::error_code error, ClientSession::Socket socket) {
            if (stopping_ || error == asio::error::operation_aborted) return;
            if (!error) {
                socket.set_option(Tcp::no_delay(true));
                const auto session = std::make_shared<ClientSession>(std::move(socket), *this, shard);
                clients_.emplace(session.get(), session);
                session->Start();
            }
            Accept();
        });
}

void Server::Forget(ClientSession* session) {
    clients_.erase(session);
    // A client may be dropped while the fan-out hands it a change; many that go at once are swept once.
    if (!std::exchange(sweeping_, true)) {
        asio::post(io_, [this] {
            sweeping_ = false;
            fanOut_.DetachGone();
        });
    }
}

void Server::Perform(asio::any_io_executor then, std::function<std::function<void()>(Postgres&)> work) {
    workers_.Submit([then = std::move(then), work = std::move(work)](Postgres& db) { asio::post(then, work(db)); });
}

DateTime Server::Now() const {
    return Clock().TrueUtcNow() + options_.clockOffset;
}

void Server::SchedulePoll() {
    pollTimer_.expires_after(options_.pollEvery);
    pollTimer_.async_wait([this](boost::system::error_code error) {
        if (error || stopping_) return;
        Poll();
        SchedulePoll();
    });
}

std::string Server::GroupOf(const std::vector<CloudWrite>& writes) {
    std::set<std::string> collections;
    for (const CloudWrite& write : writes) collections.insert(cloud::JoinPath(write.document.Parent().collection));
    std::string key;
    for (const std::string& collection : collections) key += collection + "\n";
    return key;
}

void Server::Commit(
    Identity who, std::vector<CloudWrite> writes, asio::any_io_executor then, std::function<void(wire::Outcome)> done) {
    std::string key = GroupOf(writes);
    asio::post(
        io_, [this, key = std::move(key),
                 waiting = Waiting{std::move(who), std::move(writes), std::move(then), std::move(done)}]() mutable {
            Group& group = groups_[key];
            group.waiting.push_back(std::move(waiting));
            if (!group.busy && group.waiting.size() == 1) ready_.push_back(key);
            ScheduleFlush();
        });
}

void Server::ScheduleFlush() {
    if (std::exchange(flushing_, true)) return;
    asio::post(io_, [this] {
        flushing_ = false;
        Flush();
    });
}

void Server::Flush() {
    // Half the workers at most, so that reads and listens go on beside a flood of writes.
    const int most = std::max(1, options_.workers / 2);
    while (!ready_.empty() && committing_ < most) {
        // What waits is shared out among the transactions that may start now, so that none waits on one long one.
        size_t waiting = 0;
        for (const std::string& key : ready_) waiting += groups_[key].waiting.size();
        const size_t free = static_cast<size_t>(most - committing_);
        const size_t share = std::clamp<size_t>((waiting + free - 1) / free, 1, MostTogether);
        std::vector<std::string> keys;
        std::vector<Waiting> taken;
        while (!ready_.empty() && taken.size() < share) {
            Group& group = groups_[ready_.front()];
            group.busy = true;
            keys.push_back(std::move(ready_.front()));
            ready_.pop_front();
            // A group's commits keep their order: those left wait for this transaction to end.
            while (!group.waiting.empty() && taken.size() < MostTogether) {
                taken.push_back(std::move(group.waiting.front()));
                group.waiting.pop_front();
            }
        }
        Launch(std::move(keys), std::move(taken));
    }
}

void Server::Launch(std::vector<std::string> keys, std::vector<Waiting> taken) {
    ++committing_;
    workers_.Submit([this, keys = std::move(keys), taken = std::move(taken), now = Now()](Postgres& db) {
        DocumentStore store(db);
        const rules::Ledger ledger = LedgerOf(db, store, now);
        std::vector<DocumentStore::Proposal> proposals;
        // Whether each commit that adds a chat's line was let through the limit of messages, once, as a transaction
        // that is tried again judges its commits again. Only the stored line tells a new one from a change of it.
        std::vector<std::optional<bool>> sent(taken.size());
        for (size_t at = 0; at < taken.size(); ++at) {
            proposals.push_back(
                {taken[at].writes, [this, &ledger, &waiting = taken[at], &sent = sent[at]](
                                       const CloudWrite& write, const CloudSnapshot& before, CloudSnapshot& after) {
                     // A flood is held back before its lines are judged, as those that the rules refuse are too.
                     if (!sent && rules::AddsChatMessage(write, before, after))
                         sent = chatLimit_.Allow(waiting.who.user);
                     if (sent.has_value() && !*sent)
                         throw Refusal(wire::Failure::Code::RateLimited, "Too many messages; wait a few seconds");
                     rules::CheckWrite(waiting.who, write, before, after, waiting.writes, ledger);
                 }});
        }
        std::vector<wire::Outcome> outcomes;
        std::vector<LoggedChange> changes;
        try {
            for (DocumentStore::Outcome& outcome : store.CommitTogether(proposals, now)) {
                outcomes.push_back(outcome.failure ? wire::Outcome(FailureOf(outcome.failure)) : wire::Done{});
                std::ranges::move(outcome.changes, std::back_inserter(changes));
            }
        } catch (...) {
            outcomes.assign(taken.size(), FailureOf(std::current_exception()));
        }
        std::ranges::sort(changes, [](const LoggedChange& a, const LoggedChange& b) {
            return std::tie(a.collection, a.change) < std::tie(b.collection, b.change);
        });
        for (size_t at = 0; at < taken.size(); ++at)
            asio::post(taken[at].then, [done = taken[at].done, outcome = outcomes[at]] { done(outcome); });
        asio::post(io_, [this, keys, changes = std::move(changes)]() mutable {
            --committing_;
            for (const std::string& key : keys) {
                Group& group = groups_[key];
                group.busy = false;
                if (group.waiting.empty())
                    groups_.erase(key);
                else
                    ready_.push_back(key);
            }
            // The listeners hear the commits from here rather than from the log, unless others' came between.
            if (!fanOut_.Absorb(std::move(changes), true)) Kick();
            Flush();
        });
    });
}

void Server::Kick() {
    if (polling_)
        kicked_ = true;
    else
        Poll();
}

void Server::Poll() {
    std::vector<LogPosition> positions = fanOut_.Positions();
    if (polling_ || positions.empty()) return;
    polling_ = true;
    poller_.Submit([this, positions = std::move(positions)](Postgres& db) {
        std::vector<LoggedChange> changes;
        // Only the poller touches `logUnread_`. An outage is told once, and its end.
        try {
            changes = DocumentStore(db).ChangesSince(positions, PollBatch);
            if (std::exchange(logUnread_, false)) LogInfo("The change log can be read again");
        } catch (const std::exception& failure) {
            if (!std::exchange(logUnread_, true))
                LogWarning("Cannot read the change log, so trying on: {}", failure.what());
        }
        asio::post(io_, [this, changes = std::move(changes)]() mutable {
            polling_ = false;
            const bool more = std::ssize(changes) == PollBatch;
            fanOut_.Absorb(std::move(changes));
            if (more || std::exchange(kicked_, false)) Poll();
        });
    });
}

void Server::Refresh(const std::string& shared, const CloudQuery& query) {
    Perform(io_.get_executor(), [this, shared, query](Postgres& db) -> std::function<void()> {
        try {
            return [this, shared, found = DocumentStore(db).Find(query)] { fanOut_.Refreshed(shared, found); };
        } catch (const std::exception& failure) {
            LogWarning("Cannot ask a limited query again, so trying in a moment: {}", failure.what());
            return [this, shared, query] {
                const auto later = std::make_shared<asio::steady_timer>(io_, std::chrono::milliseconds(200));
                later->async_wait([this, shared, query, later](boost::system::error_code error) {
                    if (!error && !stopping_) Refresh(shared, query);
                });
            };
        }
    });
}

}  // namespace dm::server
