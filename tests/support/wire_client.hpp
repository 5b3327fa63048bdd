#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <boost/asio/io_context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "services/cloud/cloud_wire.hpp"

namespace dm::server {

/// A game as the server sees it: a WebSocket that says what the wire says, one request at a time, in the wire's
/// `version`.
class TestGame {
public:
    explicit TestGame(uint16_t port, int64_t version = cloud::wire::ProtocolVersion);

    /// `as` is a session for this request alone.
    cloud::wire::Outcome Ask(cloud::wire::RequestBody body, std::string as = {});
    /// The answer of that kind, failing the test for another.
    template <class Answer>
    Answer Expect(cloud::wire::RequestBody body, std::string as = {});
    /// The failure, failing the test for any other answer.
    cloud::wire::Failure Refused(cloud::wire::RequestBody body, std::string as = {});
    /// The next push, or none within `patience`.
    std::optional<cloud::wire::Push> NextPush(std::chrono::milliseconds patience = std::chrono::seconds(5));
    /// Signs in as the guest of `secret` and says hello with the session; the user.
    std::string SignInGuest(const std::string& secret);
    std::string SignIn(const std::string& provider, const std::string& account, const std::string& password);
    /// Sends text as it stands; a connection that the server has closed is then closed here.
    void SendRaw(const std::string& text);
    /// The next message from the server, as it stands; empty once the connection is closed. A game of version 1
    /// takes each WebSocket message whole, as one.
    std::string ReceiveRaw(std::chrono::milliseconds patience = std::chrono::seconds(5));
    bool IsOpen() const { return open_; }

private:
    boost::asio::io_context io_;
    boost::beast::websocket::stream<boost::beast::tcp_stream> socket_;
    std::deque<cloud::wire::Push> pushes_;
    /// The messages of what the server sent as one, not yet received.
    std::deque<std::string> received_;
    int64_t version_;
    int64_t nextId_ = 1;
    bool open_ = true;
};

/// Takes the next account number as the game does: a transaction on the counter.
std::string TakeNumber(TestGame& game);

/// Fields in the wire's JSON.
CloudMap Fields(const std::string& json);
CloudWrite Set(const std::string& path, const std::string& json);
CloudWrite Merge(const std::string& path, const std::string& json);
CloudWrite Update(const std::string& path, const std::string& json);
CloudWrite Delete(const std::string& path);
CloudDocument Document(const std::string& path);
CloudQuery Query(const std::string& collection);

template <class Answer>
Answer TestGame::Expect(cloud::wire::RequestBody body, std::string as) {
    cloud::wire::Outcome outcome = Ask(std::move(body), std::move(as));
    if (const auto* failure = std::get_if<cloud::wire::Failure>(&outcome))
        ADD_FAILURE() << "Refused: " << cloud::wire::NameOf(failure->code) << ": " << failure->text;
    if (auto* answer = std::get_if<Answer>(&outcome)) return std::move(*answer);
    ADD_FAILURE() << "Another kind of answer came";
    return {};
}

}  // namespace dm::server
