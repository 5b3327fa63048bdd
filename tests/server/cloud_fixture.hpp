#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "server/cluster.hpp"
#include "server/server.hpp"
#include "services/cloud/cloud_wire.hpp"
#include "support/error_watch.hpp"

namespace dm::server {

/// A folder of its own under /tmp, removed at the end.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();

    std::filesystem::path path;
};

/// A node of the cloud in this process, on a thread of its own, on loopback.
class TestNode {
public:
    TestNode(std::string database, Settings settings, ServerOptions tuning = {});
    ~TestNode();

    uint16_t Port() const { return port_; }

private:
    std::unique_ptr<Server> server_;
    uint16_t port_ = 0;
    std::thread thread_;
};

/// A game as the server sees it: a WebSocket that says what the wire says, one request at a time.
class TestGame {
public:
    explicit TestGame(uint16_t port);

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
    /// The next message from the server, as it stands; empty once the connection is closed.
    std::string ReceiveRaw(std::chrono::milliseconds patience = std::chrono::seconds(5));
    bool IsOpen() const { return open_; }

private:
    boost::asio::io_context io_;
    boost::beast::websocket::stream<boost::beast::tcp_stream> socket_;
    std::deque<cloud::wire::Push> pushes_;
    int64_t nextId_ = 1;
    bool open_ = true;
};

/// A private cluster, a node on it, and its settings, for each test.
class CloudTest : public testing::Test, public ErrorWatch {
protected:
    CloudTest();

    const std::string& Url() const { return cluster_->Url(); }
    std::unique_ptr<TestGame> Guest(const std::string& secret, uint16_t port = 0);

    ScratchFolder scratch_;
    Settings settings_;
    std::optional<EmbeddedCluster> cluster_;
    std::optional<TestNode> node_;
};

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
