/*
 * Runs one reconnecting WebSocket on an Asio loop in its own thread. Public calls other than
 * `Take` and `WaitForEvent` are posted to that loop, so the connection's state needs no lock;
 * events come back through an inbox guarded by a mutex. `Keep` drives the cycle: connect, serve
 * until an exception ends the connection, settle, report `Down`, pause. The link number ties sends
 * and events to one connection, so that text meant for an earlier one is not sent on its
 * successor.
 */
#include "services/cloud/cloud_socket.hpp"

#include <condition_variable>
#include <deque>
#include <future>
#include <iterator>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "base/parse.hpp"

namespace dm::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
using asio::use_awaitable;

// The first covers the TCP connection and the TLS handshake together, the second the WebSocket
// handshake alone.
constexpr auto ConnectPatience = std::chrono::seconds(5), HandshakePatience = std::chrono::seconds(10);
/// Without a pong for this long, a connection that looks open is taken for dead.
constexpr auto SilencePatience = std::chrono::seconds(20);
constexpr std::chrono::milliseconds FirstPause{250}, LongestPause{8000};

}  // namespace

/// Everything but the constructor, `Post`, `Take` and `WaitForEvent` runs on the thread of `io_`.
class CloudSocket::Worker {
public:
    Worker(ServerAddress address, const std::string& caFile, size_t holdLimit)
        : address_(std::move(address)), tls_(asio::ssl::context::tls_client), holdLimit_(holdLimit) {
        if (address_.secure) {
            tls_.set_verify_mode(asio::ssl::verify_peer);
            caFile.empty() ? tls_.set_default_verify_paths() : tls_.load_verify_file(caFile);
        }
        // Queued before the thread starts, so that `run` finds work and does not return at once.
        asio::co_spawn(io_, Keep(), asio::detached);
        thread_ = std::jthread([this] {
            io_.run();
            ended_.set_value();
        });
    }

    /// Closes the connection, and gives the thread a moment to end its work before it is stopped.
    ~Worker() {
        // Closing makes a pending read fail, and cancelling ends a pause. Either way `Keep` comes
        // round to its test of `stopping_` and stops the loop itself.
        Do([this] {
            stopping_ = true;
            wanted_ = false;
            Close();
            pause_.cancel();
        });
        // A name lookup is not ended by `Close` and may outlast the two seconds; stopping the loop
        // then makes `run` return with `Keep` unfinished.
        if (ended_.get_future().wait_for(std::chrono::seconds(2)) != std::future_status::ready) io_.stop();
        thread_.join();
    }

    template <class Work>
    void Do(Work work) {
        // Work posted from one thread runs in the order of its posting, so messages keep their
        // order.
        asio::post(io_, std::move(work));
    }

    void Want(bool wanted) {
        if (std::exchange(wanted_, wanted) == wanted) return;
        if (!wanted) Close();
        // Wakes `Keep`, whether it idles for lack of demand or waits before its next try.
        pause_.cancel();
    }

    void Hurry() {
        // The flag covers a call that comes while a try is still running and there is no pause to
        // cancel: `Keep` then skips the pause after that try.
        hurried_ = true;
        pause_.cancel();
    }

    void SetHello(std::string text) { hello_ = std::move(text); }

    void Send(int link, std::string text) {
        // Between connections nothing is queued; the sender learns of the loss from `Down`.
        if (link != link_ || !open_) return;
        outbox_.push_back(std::move(text));
        Flush();
    }

    std::vector<Event> Take() {
        const std::scoped_lock lock(mutex_);
        held_ = 0;
        // Braces evaluate from left to right, so `begin` is read before the exchange moves the
        // buffer into a temporary. That temporary lives until the events have been moved out.
        return {std::make_move_iterator(inbox_.begin()), std::make_move_iterator(std::exchange(inbox_, {}).end())};
    }

    bool WaitForEvent(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        // The predicate makes events that already wait return at once, and ignores spurious
        // wake-ups.
        return arrived_.wait_for(lock, patience, [this] { return !inbox_.empty(); });
    }

private:
    /// How many bytes of messages wait, with `bytes` more.
    size_t Post(Event event, size_t bytes = 0) {
        size_t held = 0;
        {
            const std::scoped_lock lock(mutex_);
            inbox_.push_back(std::move(event));
            // Counts up until `Take` resets it. `Up` and `Down` add nothing.
            held = held_ += bytes;
        }
        arrived_.notify_all();
        return held;
    }

    asio::awaitable<void> Pause(std::chrono::steady_clock::duration length) {
        pause_.expires_after(length);
        // As a tuple, a cancelled wait yields an error code rather than an exception, so
        // cancelling just ends the pause early.
        co_await pause_.async_wait(asio::as_tuple(use_awaitable));
    }

    /// Keeps a connection while one is wanted.
    asio::awaitable<void> Keep() {
        auto pause = std::chrono::steady_clock::duration(FirstPause);
        for (;;) {
            while (!wanted_ && !stopping_) co_await Pause(std::chrono::hours(1));
            // A stream's own timers would keep the thread waiting.
            if (stopping_) co_return io_.stop();
            hurried_ = false;
            std::string reason;
            // `link_` rises only once the WebSocket handshake has succeeded, so a change shows
            // that this try got a connection up.
            const int before = link_;
            try {
                co_await Connect();
            } catch (const boost::system::system_error& error) {
                reason = error.code().message();
            } catch (const std::exception& error) {
                reason = error.what();
            }
            // Must come before the next `Connect`, which destroys the old stream.
            co_await Settle();
            Post(Down{link_, reason.empty() ? "The connection was closed" : reason});
            // Failed tries wait 250, 500, 1000, 2000, 4000 and then 8000 ms each. A connection
            // that had come up starts again at 250.
            if (link_ != before) pause = FirstPause;
            if (wanted_ && !hurried_) {
                co_await Pause(pause);
                pause = std::min<std::chrono::steady_clock::duration>(pause * 2, LongestPause);
            }
        }
    }

    asio::awaitable<void> Connect() {
        tcp::resolver resolver(io_);
        const auto endpoints =
            co_await resolver.async_resolve(address_.host, std::to_string(address_.port), use_awaitable);
        if (address_.secure)
            co_await Serve(stream_.emplace<SecureStream>(io_, tls_), endpoints);
        else
            co_await Serve(stream_.emplace<PlainStream>(io_), endpoints);
    }

    template <class Stream>
    asio::awaitable<void> Serve(Stream& socket, const tcp::resolver::results_type& endpoints) {
        beast::tcp_stream& bottom = beast::get_lowest_layer(socket);
        bottom.expires_after(ConnectPatience);
        co_await bottom.async_connect(endpoints, use_awaitable);
        // A `Want(false)` during the name lookup found no new socket to close, so the wish is
        // tested again here.
        if (!wanted_) throw std::runtime_error("The connection is no longer wanted");
        bottom.socket().set_option(tcp::no_delay(true));
        if constexpr (std::is_same_v<Stream, SecureStream>) {
            // A name is sent for the server to choose its certificate by; an address is not.
            boost::system::error_code notAnAddress;
            asio::ip::make_address(address_.host, notAnAddress);
            if (notAnAddress && !SSL_set_tlsext_host_name(socket.next_layer().native_handle(), address_.host.c_str()))
                throw std::runtime_error("The server's name cannot be sent");
            // A valid chain alone would accept another host's certificate; this also matches it
            // against the address asked for.
            socket.next_layer().set_verify_callback(asio::ssl::host_name_verification(address_.host));
            co_await socket.next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);
        }
        // The WebSocket layer's own timeouts take over; the deadline set above would otherwise cut
        // the open connection.
        bottom.expires_never();
        websocket::stream_base::timeout timeouts{
            .handshake_timeout = HandshakePatience, .idle_timeout = SilencePatience, .keep_alive_pings = true};
        socket.set_option(timeouts);
        socket.read_message_max(wire::MaxReplyBytes);
        co_await socket.async_handshake(fmt::format("{}:{}", address_.host, address_.port), "/", use_awaitable);
        if (!wanted_) throw std::runtime_error("The connection is no longer wanted");

        // `Send` refuses text until now, and the outbox is emptied before `hello_` goes in, so the
        // hello is first on the wire. `Up` is likewise posted before anything heard on this link.
        open_ = true;
        Post(Up{++link_});
        outbox_.clear();
        outbox_.push_back(hello_);
        Flush();
        beast::flat_buffer buffer;
        for (;;) {
            co_await socket.async_read(buffer, use_awaitable);
            const std::string text = beast::buffers_to_string(buffer.data());
            buffer.clear();
            for (const std::string_view message : wire::MessagesIn(text)) {
                Heard heard{link_, std::string()};
                try {
                    heard.message = wire::DecodeServerMessage(message);
                } catch (const std::exception& error) {
                    // A message that does not decode is passed on as its error text, and the
                    // connection stays up.
                    heard.message = std::string(error.what());
                }
                // Checked after posting, so the message that crosses the limit can still be taken.
                // The exception ends `Serve`, and `Keep` reconnects.
                if (Post(std::move(heard), message.size()) > holdLimit_)
                    throw std::runtime_error("The game fell behind what the server sent");
            }
        }
    }

    /// Writes one message at a time, as the stream requires.
    void Flush() {
        if (writing_ || outbox_.empty() || !open_) return;
        writing_ = true;
        std::visit(
            [this](auto& socket) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(socket)>, std::monostate>) {
                    // The buffer refers to the front string without copying it. Appending to a
                    // deque leaves references to its elements valid, so `Send` may queue more
                    // meanwhile.
                    socket.async_write(
                        asio::buffer(outbox_.front()), [this, link = link_](beast::error_code error, size_t) {
                            writing_ = false;
                            outbox_.pop_front();
                            // A write that ends after its connection closed must not start the
                            // next one.
                            if (error || link != link_ || !open_) return Close();
                            Flush();
                        });
                }
            },
            stream_);
    }

    void Close() {
        open_ = false;
        // A write under way still reads the first message until it ends, and then takes it off.
        outbox_.erase(writing_ ? std::next(outbox_.begin()) : outbox_.begin(), outbox_.end());
        // Closes the TCP socket without a closing handshake, which aborts the operations pending
        // on it.
        std::visit(
            [](auto& socket) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(socket)>, std::monostate>)
                    beast::get_lowest_layer(socket).close();
            },
            stream_);
    }

    /// Lets a write that the closing cut short finish failing before its stream is replaced.
    asio::awaitable<void> Settle() {
        Close();
        asio::steady_timer tick(io_);
        // The write's handler runs on this same thread, so the loop has to yield for `writing_` to
        // be cleared.
        while (writing_) {
            tick.expires_after(std::chrono::milliseconds(1));
            co_await tick.async_wait(asio::as_tuple(use_awaitable));
        }
    }

    // First, so that the streams go before it.
    asio::io_context io_;
    asio::steady_timer pause_{io_};
    const ServerAddress address_;
    asio::ssl::context tls_;
    const size_t holdLimit_;
    std::variant<std::monostate, PlainStream, SecureStream> stream_;
    std::deque<std::string> outbox_;
    std::string hello_;
    // Still 0 if the first try fails, and `Down` then carries 0.
    int link_ = 0;
    bool wanted_ = false, hurried_ = false, open_ = false, writing_ = false, stopping_ = false;

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Event> inbox_;
    /// The bytes of the messages in `inbox_`.
    size_t held_ = 0;

    std::promise<void> ended_;
    std::jthread thread_;
};

CloudSocket::CloudSocket(ServerAddress address, std::string caFile, size_t holdLimit)
    : worker_(std::make_unique<Worker>(std::move(address), caFile, holdLimit)) {}

CloudSocket::~CloudSocket() = default;

void CloudSocket::Want(bool wanted) {
    // This copy belongs to the caller's thread; the worker keeps its own.
    if (std::exchange(wanted_, wanted) == wanted) return;
    // The bare pointer holds, as the worker joins its thread before its members go.
    worker_->Do([worker = worker_.get(), wanted] { worker->Want(wanted); });
}

void CloudSocket::Hurry() {
    worker_->Do([worker = worker_.get()] { worker->Hurry(); });
}

void CloudSocket::SetHello(std::string text) {
    worker_->Do([worker = worker_.get(), text = std::move(text)]() mutable { worker->SetHello(std::move(text)); });
}

void CloudSocket::Send(int link, std::string text) {
    worker_->Do(
        [worker = worker_.get(), link, text = std::move(text)]() mutable { worker->Send(link, std::move(text)); });
}

std::vector<CloudSocket::Event> CloudSocket::Take() {
    return worker_->Take();
}

bool CloudSocket::WaitForEvent(std::chrono::milliseconds patience) {
    return worker_->WaitForEvent(patience);
}

}  // namespace dm::cloud
