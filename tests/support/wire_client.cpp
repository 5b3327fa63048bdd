/*
 * Speaks the cloud's wire protocol to a server over a WebSocket, for tests that send requests or
 * raw text and examine what comes back. `Ask` sends a request under a fresh id and reads until its
 * reply arrives, setting aside the pushes it meets for `NextPush`. Both read through `ReceiveRaw`,
 * which hands out one message at a time and notes when the connection has ended. The free
 * functions build documents, queries and writes from slash-separated paths and JSON.
 */
#include "support/wire_client.hpp"

#include <boost/asio/connect.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <fmt/core.h>

#include "base/strings.hpp"

namespace dm::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace wire = cloud::wire;

}  // namespace

TestGame::TestGame(uint16_t port, int64_t version) : socket_(io_), version_(version) {
    asio::ip::tcp::resolver resolver(io_);
    beast::get_lowest_layer(socket_).connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    socket_.handshake("127.0.0.1", "/");
    socket_.text(true);
    socket_.read_message_max(wire::MaxReplyBytes);
}

void TestGame::SendRaw(const std::string& text) {
    try {
        socket_.write(asio::buffer(text));
    } catch (const boost::system::system_error&) {
        // The server has closed the connection, as it does for a message past its limit.
        open_ = false;
    }
}

// Returns an empty string both when `patience` runs out and when the connection has ended; only
// the second clears `open_`. Messages already queued are handed out first, even after the
// connection has closed.
std::string TestGame::ReceiveRaw(std::chrono::milliseconds patience) {
    if (!received_.empty()) {
        std::string message = std::move(received_.front());
        received_.pop_front();
        return message;
    }
    if (!open_) return {};
    beast::flat_buffer buffer;
    // Stays empty until the read's handler runs, which tells a timeout from a read that finished,
    // with or without an error.
    std::optional<beast::error_code> done;
    socket_.async_read(buffer, [&](beast::error_code error, size_t) { done = error; });
    // A context that ran out of work stays stopped, and without this `run_for` would return at
    // once.
    io_.restart();
    io_.run_for(patience);
    if (!done) {
        // Nothing came: give up the read, and leave the connection as it is.
        beast::get_lowest_layer(socket_).cancel();
        // The cancelled read's handler still refers to the local `buffer` and `done`, so it has to
        // run before this method returns.
        io_.restart();
        io_.run();
        return {};
    }
    if (*done) {
        open_ = false;
        return {};
    }
    std::string text = beast::buffers_to_string(buffer.data());
    // Below version 2 a frame is one message. From 2 on it may hold several: of three, the call
    // below returns the first and leaves two in `received_` for later calls.
    if (version_ < 2) return text;
    for (const std::string_view message : wire::MessagesIn(text)) received_.emplace_back(message);
    return ReceiveRaw(patience);
}

wire::Outcome TestGame::Ask(wire::RequestBody body, std::string as) {
    const int64_t id = nextId_++;
    SendRaw(wire::Encode(wire::Request{id, std::move(body), std::move(as)}));
    for (;;) {
        // The 20 seconds count for each message, so a push that arrives meanwhile starts the wait
        // afresh.
        const std::string text = ReceiveRaw(std::chrono::seconds(20));
        if (text.empty()) return wire::Failure{wire::Failure::Code::Unavailable, "no answer"};
        wire::ServerMessage message = wire::DecodeServerMessage(text);
        if (auto* push = std::get_if<wire::Push>(&message)) {
            pushes_.push_back(std::move(*push));
            continue;
        }
        wire::Reply& reply = std::get<wire::Reply>(message);
        // A reply with id 0 is taken as the answer as well; one with any other id is dropped and
        // the loop reads on.
        if (reply.id == id || reply.id == 0) return std::move(reply.outcome);
    }
}

wire::Failure TestGame::Refused(wire::RequestBody body, std::string as) {
    wire::Outcome outcome = Ask(std::move(body), std::move(as));
    if (auto* failure = std::get_if<wire::Failure>(&outcome)) return *failure;
    // This marks the test as failed without stopping it, so the caller gets a default `Failure` to
    // go on with.
    ADD_FAILURE() << "The server carried out what it should have refused";
    return {};
}

std::optional<wire::Push> TestGame::NextPush(std::chrono::milliseconds patience) {
    // One deadline covers the whole wait, however many messages arrive. With a patience of 100 ms
    // and a reply after 30, that reply is dropped and the next read gets about 70. A push already
    // set aside is returned even with no patience at all.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (pushes_.empty()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        const std::string text = ReceiveRaw(left);
        if (text.empty()) return std::nullopt;
        wire::ServerMessage message = wire::DecodeServerMessage(text);
        if (auto* push = std::get_if<wire::Push>(&message)) pushes_.push_back(std::move(*push));
    }
    wire::Push push = std::move(pushes_.front());
    pushes_.pop_front();
    return push;
}

// Two steps: signing in yields a session, and `Hello` then presents it on this connection. The
// user must be the same in both answers.
std::string TestGame::SignInGuest(const std::string& secret) {
    const wire::SignedIn in = Expect<wire::SignedIn>(wire::SignIn{"Guest", "", secret});
    EXPECT_EQ(Expect<wire::Welcome>(wire::Hello{in.session, version_}).user, in.user);
    return in.user;
}

std::string TestGame::SignIn(const std::string& provider, const std::string& account, const std::string& password) {
    const wire::SignedIn in = Expect<wire::SignedIn>(wire::SignIn{provider, account, password});
    Expect<wire::Welcome>(wire::Hello{in.session, version_});
    return in.user;
}

// Returns the number the counter held and stores the next: a counter at 7 gives "7" and becomes 8,
// and a missing one gives "1" and becomes 2.
std::string TakeNumber(TestGame& game) {
    constexpr auto Counter = "UniqueIDRoot/UniqueIDDoc";
    const CloudSnapshot counter = game.Expect<wire::Snapshots>(wire::Read{Document(Counter)}).snapshots.at(0);
    const int64_t number = counter.exists ? counter["UniqueIDDocName"].ToLong() : 1;
    // The version just read goes into the same commit as the new value, which ties the increment
    // to the counter as it was read. Doubled braces in the format string print as single ones.
    game.Expect<wire::Done>(wire::Commit{{{CloudWrite::Kind::Require, Document(Counter), {}, counter.version},
        Merge(Counter, fmt::format(R"({{"UniqueIDDocName":{}}})", number + 1))}});
    return std::to_string(number);
}

CloudMap Fields(const std::string& json) {
    return wire::DecodeFields(json);
}

CloudDocument Document(const std::string& path) {
    return CloudDocument(Split(path, "/"));
}

CloudQuery Query(const std::string& collection) {
    return CloudQuery(Split(collection, "/"));
}

// This and the next two differ only in the kind of write they carry.
CloudWrite Set(const std::string& path, const std::string& json) {
    return {CloudWrite::Kind::Set, Document(path), Fields(json)};
}
CloudWrite Merge(const std::string& path, const std::string& json) {
    return {CloudWrite::Kind::Merge, Document(path), Fields(json)};
}
CloudWrite Update(const std::string& path, const std::string& json) {
    return {CloudWrite::Kind::Update, Document(path), Fields(json)};
}
CloudWrite Delete(const std::string& path) {
    return {CloudWrite::Kind::Delete, Document(path)};
}

}  // namespace dm::server
