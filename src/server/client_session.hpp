#pragma once

#include <deque>
#include <memory>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "server/accounts.hpp"
#include "server/fan_out.hpp"

namespace dm::server {

class Server;

/// One game's connection. It carries out the game's requests one at a time, in their order, so that they take
/// effect as the game made them; pushes go out between replies. Network thread only.
class ClientSession final : public Hearer, public std::enable_shared_from_this<ClientSession> {
public:
    ClientSession(boost::asio::ip::tcp::socket socket, Server& server);

    void Start();
    bool Hear(std::string push) override;
    bool IsGone() const override { return gone_; }
    /// Sends `text` and ends the connection, as for a slow client or a server that stops.
    void Drop(std::string_view why);

    const Identity& Who() const { return who_; }

private:
    void ReadNext();
    void Take(std::string text);
    void StartNext();
    void Carry(cloud::wire::Request request);
    template <class Work>
    void OnDatabase(int64_t id, Work work);
    void Subscribe(int64_t id, std::shared_ptr<FanOut::Listener> listener, const Identity& who);
    void Answer(int64_t id, cloud::wire::Outcome outcome);
    void Send(std::string text);
    void WriteNext();
    void End();

    boost::beast::websocket::stream<boost::beast::tcp_stream> socket_;
    boost::beast::flat_buffer buffer_;
    Server& server_;
    Identity who_;
    std::deque<std::string> requests_;
    bool busy_ = false;
    std::deque<std::string> outbox_;
    size_t outboxBytes_ = 0;
    bool writing_ = false, gone_ = false;
};

}  // namespace dm::server
