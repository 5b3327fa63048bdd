/*
 * Relays WebSocket traffic between games and a cloud server, one thread for each connection, and
 * reads along to catch one commit and its reply. `Relay` sends a game's bytes on and then parses
 * them; the server's bytes are parsed first and passed on frame by frame while nothing is held.
 * `Hold` notes the id of the picked commit in the relay's own `held`, and `Hear` looks for the
 * reply with that id. The flags shared between relays and the test's thread are atomic.
 */
#include "support/answer_hold.hpp"

#include <atomic>
#include <optional>
#include <thread>

#include <poll.h>

#include "services/cloud/cloud_wire.hpp"
#include "support/loopback_socket.hpp"

namespace dm {
namespace {

namespace wire = cloud::wire;

/// One WebSocket frame, whole, as it stands in a buffer.
struct Frame {
    // Counts the header too, so it is the number of bytes to remove from the buffer; `payload` has
    // only the content, already unmasked.
    size_t size = 0;
    bool last = false;
    int opcode = 0;
    std::string payload;
};

// Reads the frame at the front of `bytes` and removes nothing. It returns nothing while any part
// of the frame is still to come, so the caller can try again with more bytes.
std::optional<Frame> NextFrame(const std::string& bytes) {
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
    if (bytes.size() < 2) return std::nullopt;
    Frame frame{.last = (byte(0) & 0x80) != 0, .opcode = byte(0) & 0x0f};
    const bool masked = (byte(1) & 0x80) != 0;
    // Seven bits give a length up to 125; 126 and 127 say that it follows in 2 or 8 bytes, the
    // highest first. A length of 300 comes as 126, 1, 44, and 1 << 8 | 44 is 300.
    uint64_t length = byte(1) & 0x7f;
    size_t at = 2;
    const size_t lengthBytes = length == 126 ? 2 : length == 127 ? 8 : 0;
    if (bytes.size() < at + lengthBytes) return std::nullopt;
    if (lengthBytes) length = 0;
    for (size_t i = 0; i < lengthBytes; ++i) length = length << 8 | byte(at++);
    const size_t maskAt = at;
    if (masked) at += 4;
    // `at` has already moved past the mask, so this also makes sure that the four mask bytes are
    // there.
    if (bytes.size() < at + length) return std::nullopt;
    frame.payload = bytes.substr(at, length);
    if (masked) {
        // The mask repeats every four bytes: payload byte 5 is combined with mask byte 1.
        for (size_t i = 0; i < frame.payload.size(); ++i) frame.payload[i] ^= bytes[maskAt + i % 4];
    }
    frame.size = at + length;
    return frame;
}

/// Gathers the text messages of one direction of a connection, frame by frame, after its opening HTTP header.
class Messages {
public:
    /// Calls `heard` with each whole text message, and `passed` with the header and then the bytes of each whole frame.
    void Add(const char* data, size_t size, const std::function<void(const std::string&)>& heard,
        const std::function<void(std::string_view)>& passed) {
        // A read can end in the middle of the header or of a frame; the rest waits here for the
        // next call.
        bytes_.append(data, size);
        if (!opened_) {
            const size_t end = bytes_.find("\r\n\r\n");
            if (end == std::string::npos) return;
            passed(std::string_view(bytes_).substr(0, end + 4));
            bytes_.erase(0, end + 4);
            opened_ = true;
        }
        while (const std::optional<Frame> frame = NextFrame(bytes_)) {
            // Opcodes from 8 on are control frames such as ping and close. They may come between
            // the fragments of a text, so they are passed on but kept out of `message_`.
            const bool control = frame->opcode >= 8;
            if (!control) message_ += frame->payload;
            // The view points into `bytes_`, so the frame has to be passed on before it is erased.
            passed(std::string_view(bytes_).substr(0, frame->size));
            bytes_.erase(0, frame->size);
            if (!control && frame->last) heard(std::exchange(message_, {}));
        }
    }

private:
    std::string bytes_, message_;
    bool opened_ = false;
};

}  // namespace

class AnswerHold::Worker {
public:
    Worker(uint16_t serverPort, Picks picks) : serverPort_(serverPort), picks_(std::move(picks)) {
        acceptor_.Start([this](int game) { relays_.emplace_back([this, game] { Relay(game); }); });
    }
    ~Worker() {
        // The stop signal wakes the relays from a `poll` without a timeout; without it the joins
        // could wait as long as a game stays connected.
        acceptor_.Stop();
        for (std::thread& relay : relays_) relay.join();
    }

    uint16_t Port() const { return acceptor_.Port(); }
    bool HasAnswer() const { return answered_; }
    bool WasStored() const { return stored_; }
    // A connection already held stays held, as its `held` belongs to its relay. `picked_` is
    // cleared last, so no new commit can be picked before the old answer is forgotten.
    void Rearm() {
        answered_ = false;
        stored_ = false;
        picked_ = false;
    }

private:
    void Relay(int game) {
        const int server = RelayTo(serverPort_, game);
        if (server < 0) return;
        Messages up, down;
        // Nothing clears this once it is set, so the server's messages stay back until the
        // connection ends.
        std::optional<int64_t> held;
        char buffer[1 << 16];
        for (bool open = true; open;) {
            pollfd waits[] = {{acceptor_.StopSignal(), POLLIN, 0}, {game, POLLIN, 0}, {server, POLLIN, 0}};
            if (poll(waits, 3, -1) < 0 || LoopbackAcceptor::Stopping(waits[0])) break;
            if (waits[1].revents) {
                const ssize_t read = recv(game, buffer, sizeof buffer, 0);
                // The commit reaches the server before it is marked as held, but its reply cannot
                // slip through: this same thread reads the server only after `Hold` has run.
                open = read > 0 && SendAll(server, {buffer, static_cast<size_t>(read)});
                if (open)
                    up.Add(buffer, read, [&](const std::string& text) { Hold(text, held); }, [](std::string_view) {});
            }
            if (open && waits[2].revents) {
                const ssize_t read = recv(server, buffer, sizeof buffer, 0);
                open = read > 0;
                if (open)
                    down.Add(
                        buffer, read, [&](const std::string& text) { Hear(text, held); },
                        [&](std::string_view frame) {
                            // Whole frames are passed, so a hold never leaves the game with half
                            // of one. `&& open` keeps a later success from hiding an earlier
                            // failure.
                            if (!held) open = SendAll(game, frame) && open;
                        });
            }
        }
        close(game);
        close(server);
    }

    /// A game's request: the first commit picked holds the server's answers to that game from then on.
    void Hold(const std::string& text, std::optional<int64_t>& held) {
        if (held || picked_) return;
        try {
            const wire::Request request = wire::DecodeRequest(text);
            const auto* commit = std::get_if<wire::Commit>(&request.body);
            // Two relays can get here at once, and `exchange` lets only one through. `picks_` is
            // asked first, so a commit it declines does not use up the hold; it may be called from
            // several threads.
            if (!commit || !picks_(commit->writes) || picked_.exchange(true)) return;
            held = request.id;
        } catch (const wire::WireError&) {
        }
    }

    void Hear(const std::string& text, const std::optional<int64_t>& held) {
        if (!held) return;
        // One text can carry several messages. Each is decoded by itself, so an unreadable one
        // does not hide the reply behind it.
        for (const std::string_view part : wire::MessagesIn(text)) {
            try {
                const wire::ServerMessage message = wire::DecodeServerMessage(part);
                const auto* reply = std::get_if<wire::Reply>(&message);
                if (!reply || reply->id != *held) continue;
                // Set before `answered_`, so a test that has seen `HasAnswer` reads the matching
                // `WasStored`.
                stored_ = std::holds_alternative<wire::Done>(reply->outcome);
                answered_ = true;
            } catch (const wire::WireError&) {
            }
        }
    }

    uint16_t serverPort_ = 0;
    Picks picks_;
    std::atomic<bool> picked_ = false, answered_ = false, stored_ = false;
    /// Only the accepting thread adds to them.
    std::vector<std::thread> relays_;
    // Declared last, so it is built after the fields its callback uses and destroyed before them.
    LoopbackAcceptor acceptor_{"The answer hold"};
};

AnswerHold::AnswerHold(uint16_t serverPort, Picks picks)
    : worker_(std::make_unique<Worker>(serverPort, std::move(picks))) {}

AnswerHold::~AnswerHold() = default;

std::string AnswerHold::Address() const {
    return "ws://127.0.0.1:" + std::to_string(worker_->Port());
}

bool AnswerHold::HasAnswer() const {
    return worker_->HasAnswer();
}

bool AnswerHold::WasStored() const {
    return worker_->WasStored();
}

void AnswerHold::Rearm() {
    worker_->Rearm();
}

}  // namespace dm
