#include "support/drop_relay.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <poll.h>

#include "support/loopback_socket.hpp"

namespace dm {

class DropRelay::Worker {
public:
    explicit Worker(uint16_t serverPort) : serverPort_(serverPort) {
        acceptor_.Start([this](int game) { Accept(game); });
    }
    ~Worker() {
        acceptor_.Stop();
        std::unique_lock lock(mutex_);
        ended_.wait(lock, [&] { return relays_ == 0; });
    }

    uint16_t Port() const { return acceptor_.Port(); }
    int Dropped() const { return dropped_; }
    /// A relay that waits for the server looks again within its patience, so once this returns nothing more passes.
    void Stall(bool on) {
        stalled_ = on;
        if (on) std::this_thread::sleep_for(std::chrono::milliseconds(3 * PatienceMs));
    }

    void Drop() {
        std::lock_guard lock(mutex_);
        for (const int socket : open_) {
            // No lingering makes the close a reset; shutting reading down wakes the relay, which closes.
            const linger abrupt{.l_onoff = 1, .l_linger = 0};
            setsockopt(socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
            shutdown(socket, SHUT_RD);
        }
        dropped_ += static_cast<int>(open_.size() / 2);
    }

private:
    void Accept(int game) {
        const int server = RelayTo(serverPort_, game);
        if (server < 0) return;
        std::lock_guard lock(mutex_);
        open_.insert({game, server});
        ++relays_;
        // Each relay ends by itself, when a side goes, a drop or the stop.
        std::thread([this, game, server] { Relay(game, server); }).detach();
    }

    void Relay(int game, int server) {
        char buffer[1 << 16];
        for (bool open = true; open;) {
            const bool stalled = stalled_;
            pollfd waits[] = {{acceptor_.StopSignal(), POLLIN, 0}, {game, POLLIN, 0},
                {server, static_cast<short>(stalled ? 0 : POLLIN), 0}};
            if (poll(waits, 3, PatienceMs) < 0 || LoopbackAcceptor::Stopping(waits[0])) break;
            for (const auto& [from, to] : {std::pair{1, server}, std::pair{2, game}}) {
                if (!open || !waits[from].revents) continue;
                const ssize_t read = recv(waits[from].fd, buffer, sizeof buffer, 0);
                open = read > 0 && SendAll(to, {buffer, static_cast<size_t>(read)});
            }
        }
        std::lock_guard lock(mutex_);
        open_.erase(game);
        open_.erase(server);
        close(game);
        close(server);
        if (--relays_ == 0) ended_.notify_all();
    }

    uint16_t serverPort_ = 0;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::set<int> open_;
    int relays_ = 0;
    std::atomic<int> dropped_ = 0;
    std::atomic<bool> stalled_ = false;
    /// How long a relay waits before it looks whether it is stalled.
    static constexpr int PatienceMs = 10;
    LoopbackAcceptor acceptor_{"The relay"};
};

DropRelay::DropRelay(uint16_t serverPort) : worker_(std::make_unique<Worker>(serverPort)) {}

DropRelay::~DropRelay() = default;

std::string DropRelay::Address() const {
    return "ws://127.0.0.1:" + std::to_string(worker_->Port());
}

void DropRelay::Drop() {
    worker_->Drop();
}

int DropRelay::Dropped() const {
    return worker_->Dropped();
}

void DropRelay::Stall(bool on) {
    worker_->Stall(on);
}

}  // namespace dm
