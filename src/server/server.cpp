#include "server/server.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>

#include "base/clock.hpp"
#include "base/log.hpp"
#include "server/client_session.hpp"
#include "server/document_store.hpp"

namespace dm::server {
namespace {

constexpr int PollBatch = 5000;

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

}  // namespace

Server::Server(ServerOptions options)
    : options_(std::move(options)),
      networkWork_(asio::make_work_guard(network_)),
      acceptor_(io_, Tcp::endpoint(asio::ip::make_address(options_.host), options_.port)),
      pollTimer_(io_),
      sessions_(options_.settings),
      fanOut_([this](std::shared_ptr<FanOut::Listener> listener) { Refresh(std::move(listener)); }),
      workers_(options_.database, options_.workers),
      poller_(options_.database, 1) {
    CreateTables(options_.database);
}

Server::~Server() {
    StopNetwork();
}

void Server::Run() {
    for (int thread = 0; thread < std::max(1, options_.networkThreads); ++thread)
        networkThreads_.emplace_back([this] { network_.run(); });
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
    acceptor_.async_accept(asio::make_strand(network_), [this](boost::system::error_code error, Tcp::socket socket) {
        if (stopping_ || error == asio::error::operation_aborted) return;
        if (!error) {
            socket.set_option(Tcp::no_delay(true));
            const auto session = std::make_shared<ClientSession>(std::move(socket), *this);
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
    return Clock().TrueUtcNow();
}

void Server::SchedulePoll() {
    pollTimer_.expires_after(options_.pollEvery);
    pollTimer_.async_wait([this](boost::system::error_code error) {
        if (error || stopping_) return;
        Poll();
        SchedulePoll();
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
        try {
            changes = DocumentStore(db).ChangesSince(positions, PollBatch);
        } catch (const std::exception& failure) {
            LogWarning("Cannot read the change log: {}", failure.what());
        }
        asio::post(io_, [this, changes = std::move(changes)] {
            polling_ = false;
            fanOut_.Absorb(changes);
            if (std::ssize(changes) == PollBatch || std::exchange(kicked_, false)) Poll();
        });
    });
}

void Server::Refresh(std::shared_ptr<FanOut::Listener> listener) {
    Perform(io_.get_executor(), [this, listener](Postgres& db) -> std::function<void()> {
        try {
            return [this, listener, found = DocumentStore(db).Find(listener->query)] {
                fanOut_.Refreshed(listener, found);
            };
        } catch (const std::exception& failure) {
            LogWarning("Cannot ask a limited query again, so trying in a moment: {}", failure.what());
            return [this, listener] {
                const auto later = std::make_shared<asio::steady_timer>(io_, std::chrono::milliseconds(200));
                later->async_wait([this, listener, later](boost::system::error_code error) {
                    if (!error && !stopping_) Refresh(listener);
                });
            };
        }
    });
}

}  // namespace dm::server
