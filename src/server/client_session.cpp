#include "server/client_session.hpp"

#include <array>

#include <boost/asio/bind_allocator.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/buffers_to_string.hpp>

#include "base/log.hpp"
#include "base/strings.hpp"
#include "server/document_store.hpp"
#include "server/ledger.hpp"
#include "server/refusal.hpp"
#include "server/rules.hpp"
#include "server/server.hpp"
#include "services/cloud/document_rules.hpp"

namespace dm::server {
namespace {

namespace beast = boost::beast;
namespace wire = cloud::wire;
using Code = wire::Failure::Code;

/// The commits of one game that go ahead into the node's queue unanswered: enough that a game that writes often does
/// not wait on its own writes, and few enough that one flooding a collection holds back others' commits there only
/// by these.
constexpr int MostCommitsAhead = 64;
/// A request longer than this is decoded off the strand, so that the other connections of its shard go on meanwhile.
constexpr size_t MostDecodedOnStrand = size_t{64} << 10;
/// What a game may have sent and not yet had carried out before its connection reads no more of it.
constexpr size_t MostRequestBytesWaiting = 2 * wire::MaxRequestBytes;
/// The pieces of one write at most: the messages that wait, and the breaks between them.
constexpr size_t MostBuffersAWrite = 63;

}  // namespace

void* OperationMemory::Allocate(size_t bytes) {
    if (bytes <= block_.size() && !used_.exchange(true, std::memory_order_acquire)) return block_.data();
    return ::operator new(bytes);
}

void OperationMemory::Deallocate(void* pointer, size_t bytes) {
    if (pointer == block_.data())
        used_.store(false, std::memory_order_release);
    else
        ::operator delete(pointer, bytes);
}

ClientSession::ClientSession(Socket socket, Server& server, size_t shard)
    : socket_(std::move(socket)), server_(server), shard_(shard) {}

void ClientSession::Start() {
    socket_.read_message_max(wire::MaxRequestBytes);
    socket_.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::server));
    socket_.async_accept([self = shared_from_this()](beast::error_code error) {
        if (error) return self->End();
        self->accepted_ = true;
        self->ReadNext();
    });
}

void ClientSession::ReadNext() {
    reading_ = true;
    socket_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, size_t) {
        self->reading_ = false;
        if (error) {
            if (error == beast::websocket::error::message_too_big)
                LogWarning("A client sent a message over {} bytes, and was disconnected", wire::MaxRequestBytes);
            return self->End();
        }
        std::string text = beast::buffers_to_string(self->buffer_.data());
        self->buffer_.consume(self->buffer_.size());
        self->Take(std::move(text));
    });
}

void ClientSession::ReadOn() {
    // A game that floods its connection, or reads none of its answers, waits for them: it holds back only itself.
    if (!reading_ && !gone_ && requestBytes_ < MostRequestBytesWaiting && !Backlogged()) ReadNext();
}

bool ClientSession::Backlogged() const {
    return outboxBytes_ > server_.Options().queueBytes;
}

void ClientSession::Take(std::string text) {
    requestBytes_ += text.size();
    requests_.push_back(std::move(text));
    StartNext();
    ReadOn();
}

void ClientSession::StartNext() {
    while (!gone_ && !busy_ && !decoding_ && !Backlogged() && (next_ || !requests_.empty())) {
        if (!next_) {
            std::string text = std::move(requests_.front());
            requests_.pop_front();
            requestBytes_ -= text.size();
            ReadOn();
            if (text.size() > MostDecodedOnStrand) return Decode(std::move(text));
            try {
                next_ = wire::DecodeRequest(text);
            } catch (const wire::WireError& malformed) {
                Reply(0, wire::Failure{Code::Invalid, malformed.what()});
                continue;
            }
        }
        // Commits of the same collections go on into the node's queue for them, which keeps their order, without
        // waiting for each other's answers, a few at a time; anything else waits until they are answered.
        const auto* commit = std::get_if<wire::Commit>(&next_->body);
        std::string group = commit ? Server::GroupOf(commit->writes) : std::string();
        if (commits_ > 0 && (!commit || group != commitGroup_ || commits_ >= MostCommitsAhead)) return;
        const bool committing = commit != nullptr;
        wire::Request request = std::move(*next_);
        next_.reset();
        const int64_t id = request.id;
        if (committing) {
            commitGroup_ = std::move(group);
            ++commits_;
        } else {
            busy_ = true;
        }
        try {
            Carry(std::move(request));
        } catch (...) {
            if (!committing) return Answer(id, FailureOf(std::current_exception()));
            --commits_;
            Reply(id, FailureOf(std::current_exception()));
            continue;
        }
        // What else comes waits for the answer, which may have come already and started it.
        if (!committing) return;
    }
}

void ClientSession::Decode(std::string text) {
    decoding_ = true;
    boost::asio::post(server_.Network(), [self = shared_from_this(), text = std::move(text)] {
        std::optional<wire::Request> request;
        std::string malformed;
        try {
            request = wire::DecodeRequest(text);
        } catch (const wire::WireError& failure) {
            malformed = failure.what();
        }
        self->OnStrand([self, request = std::move(request), malformed = std::move(malformed)]() mutable {
            self->decoding_ = false;
            if (request)
                self->next_ = std::move(request);
            else
                self->Reply(0, wire::Failure{Code::Invalid, malformed});
            self->StartNext();
        });
    });
}

template <class Step>
void ClientSession::OnStrand(Step step) {
    boost::asio::post(
        socket_.get_executor(), [self = shared_from_this(), step = std::move(step)]() mutable { step(); });
}

template <class Work>
void ClientSession::OnDatabase(int64_t id, Work work) {
    server_.Perform(socket_.get_executor(),
        [self = shared_from_this(), id, work = std::move(work)](Postgres& db) -> std::function<void()> {
            wire::Outcome outcome;
            try {
                outcome = work(db);
            } catch (...) {
                outcome = FailureOf(std::current_exception());
            }
            // A long answer is encoded here rather than on the strand that the shard's connections share.
            return [self, reply = std::make_shared<const std::string>(
                              wire::Encode(wire::Reply{id, std::move(outcome)}))] { self->Answered(reply); };
        });
}

void ClientSession::Carry(cloud::wire::Request request) {
    const int64_t id = request.id;
    Identity who = who_;
    if (!request.as.empty()) {
        if (!std::holds_alternative<wire::Read>(request.body) && !std::holds_alternative<wire::Find>(request.body) &&
            !std::holds_alternative<wire::Commit>(request.body))
            throw Refusal(Code::Invalid, "Only a read, a query or a commit runs under a session of its own");
        who = server_.SessionKeys().Open(request.as, server_.Now());
    }
    if (const auto* hello = std::get_if<wire::Hello>(&request.body)) {
        const int newest = server_.Options().wireVersion;
        if (hello->version < 1 || hello->version > newest) throw Refusal(Code::Invalid, wire::VersionRefusal(newest));
        joins_ = hello->version >= 2;
        // A refused session leaves the connection signed out, not in the session that it had.
        who_ = {};
        if (!hello->session.empty()) who_ = server_.SessionKeys().Open(hello->session, server_.Now());
        return Answer(id, wire::Welcome{who_.user});
    }
    if (const auto* signIn = std::get_if<wire::SignIn>(&request.body)) {
        // Guessing a password is what a flood of sign-ins is for; a guest's secret is too long to guess.
        if (signIn->provider != "Guest" &&
            !server_.SignInLimit().Allow(signIn->provider + ":" + AccountOf(signIn->account)))
            throw Refusal(Code::RateLimited, "Too many sign-ins to this account; wait a minute");
        return OnDatabase(id, [this, who, signIn = *signIn, now = server_.Now()](Postgres& db) -> wire::Outcome {
            return SignIn(db, server_.SessionKeys(), signIn, who, now);
        });
    }
    if (const auto* read = std::get_if<wire::Read>(&request.body)) {
        CloudQuery query = read->document.Parent();
        query.onlyId = read->document.Id();
        rules::CheckRead(who, query);
        return OnDatabase(id, [who, query, document = read->document](Postgres& db) -> wire::Outcome {
            DocumentStore store(db);
            std::vector<CloudSnapshot> seen = rules::Visible(who, query, {store.Read(document)}, LedgerOf(db, store));
            if (seen.empty()) throw Refusal(Code::Denied, "Only its owner reads " + cloud::JoinPath(document.Path()));
            return wire::Snapshots{std::move(seen)};
        });
    }
    if (const auto* find = std::get_if<wire::Find>(&request.body)) {
        rules::CheckRead(who, find->query);
        return OnDatabase(id, [who, query = find->query](Postgres& db) -> wire::Outcome {
            DocumentStore store(db);
            return wire::Snapshots{rules::Visible(who, query, store.Find(query).snapshots, LedgerOf(db, store))};
        });
    }
    if (const auto* commit = std::get_if<wire::Commit>(&request.body)) {
        rules::CheckBatch(who, commit->writes);
        if (rules::IsChatLike(commit->writes) && !server_.ChatWriteLimit().Allow(who.user))
            throw Refusal(Code::RateLimited, "Too many messages; wait a few seconds");
        if (!who.isOperator && rules::WritesPlayerRecords(commit->writes) &&
            !server_.RecordWriteLimit().Allow(who.user))
            throw Refusal(Code::RateLimited, "Too many changes of player records; wait a few seconds");
        return server_.Commit(
            who, commit->writes, socket_.get_executor(), [self = shared_from_this(), id](wire::Outcome outcome) {
                --self->commits_;
                self->Reply(id, std::move(outcome));
                self->StartNext();
            });
    }
    if (const auto* listen = std::get_if<wire::Listen>(&request.body)) {
        rules::CheckRead(who, listen->query);
        auto listener = std::make_shared<FanOut::Listener>(
            weak_from_this(), listen->listen, cloud::JoinPath(listen->query.collection), listen->query);
        for (const std::string& known : listen->known) listener->known[known] = listen->after;
        listener->seen = listen->after;
        listener->shard = shard_;
        return Subscribe(id, std::move(listener), who);
    }
    if (const auto* unlisten = std::get_if<wire::Unlisten>(&request.body)) {
        boost::asio::post(server_.Io(), [self = shared_from_this(), id, number = unlisten->listen] {
            self->server_.Listeners().Detach(
                *self, number, [self, id] { self->OnStrand([self, id] { self->Answer(id, wire::Done{}); }); });
        });
        return;
    }
}

void ClientSession::Subscribe(int64_t id, std::shared_ptr<FanOut::Listener> listener, const Identity& who) {
    server_.Perform(server_.Io().get_executor(),
        [self = shared_from_this(), id, listener, who](Postgres& db) -> std::function<void()> {
            try {
                DocumentStore store(db);
                rules::CheckListen(who, listener->query, LedgerOf(db, store));
                // On the node's thread, which holds the listeners; the answer's push goes out before the reply.
                return [self, id, listener, who, found = store.Find(listener->query)]() mutable {
                    if (self->gone_) return;
                    const bool attached = self->server_.Listeners().Attach(listener, std::move(found),
                        [self, id] { self->OnStrand([self, id] { self->Answer(id, wire::Done{}); }); });
                    if (!attached) self->OnStrand([self, id, listener, who] { self->Subscribe(id, listener, who); });
                };
            } catch (...) {
                return [self, id, failure = FailureOf(std::current_exception())] {
                    self->OnStrand([self, id, failure] { self->Answer(id, failure); });
                };
            }
        });
}

void ClientSession::Answer(int64_t id, cloud::wire::Outcome outcome) {
    Answered(std::make_shared<const std::string>(wire::Encode(wire::Reply{id, std::move(outcome)})));
}

void ClientSession::Answered(std::shared_ptr<const std::string> reply) {
    Send(std::move(reply));
    busy_ = false;
    StartNext();
}

void ClientSession::Reply(int64_t id, cloud::wire::Outcome outcome) {
    Send(std::make_shared<const std::string>(wire::Encode(wire::Reply{id, std::move(outcome)})));
}

void ClientSession::Hear(std::shared_ptr<const std::string> push) {
    if (gone_) return;
    // The fan-out hands a push over on this connection's own strand, where it is queued at once.
    if (socket_.get_executor().running_in_this_thread()) return Queue(std::move(push));
    OnStrand([self = shared_from_this(), push = std::move(push)]() mutable { self->Queue(std::move(push)); });
}

void ClientSession::Queue(std::shared_ptr<const std::string> push) {
    // One push always goes, however large, so that a client that comes back to many changes catches up.
    if (!outbox_.empty() && outboxBytes_ + push->size() > server_.Options().queueBytes)
        return Close("The connection is too slow for its listeners; connect again to resume");
    Send(std::move(push));
}

void ClientSession::Send(std::shared_ptr<const std::string> text) {
    if (gone_) return;
    outboxBytes_ += text->size();
    outbox_.push_back(std::move(text));
    if (!std::exchange(writing_, true)) WriteNext();
}

void ClientSession::WriteNext() {
    if (outbox_.empty()) {
        writing_ = false;
        return;
    }
    auto done = [self = shared_from_this()](beast::error_code error, size_t) {
        for (; self->sending_ > 0; --self->sending_) {
            self->outboxBytes_ -= self->outbox_.front()->size();
            self->outbox_.pop_front();
        }
        if (error) return self->End();
        self->WriteNext();
        // What waited for the answers before it to go out goes on.
        self->StartNext();
        self->ReadOn();
    };
    auto written = boost::asio::bind_allocator(OperationAllocator<void>(writeMemory_), std::move(done));
    socket_.text(true);
    sending_ = 1;
    // The steps of a write copy its buffers over and over: one message goes as one buffer, several in an array,
    // neither of which they allocate to copy.
    if (!joins_ || outbox_.size() == 1)
        return socket_.async_write(boost::asio::buffer(*outbox_.front()), std::move(written));
    // What waits goes out in one write, where the game takes it so.
    std::array<boost::asio::const_buffer, MostBuffersAWrite> texts{};
    texts[0] = boost::asio::buffer(*outbox_.front());
    size_t bytes = outbox_.front()->size(), used = 1;
    for (; sending_ < outbox_.size() && used + 2 <= texts.size(); ++sending_) {
        const std::string& next = *outbox_[sending_];
        bytes += wire::MessageBreak.size() + next.size();
        if (bytes > wire::MaxReplyBytes) break;
        texts[used++] = boost::asio::buffer(wire::MessageBreak);
        texts[used++] = boost::asio::buffer(next);
    }
    socket_.async_write(texts, std::move(written));
}

void ClientSession::Drop(std::string why) {
    OnStrand([self = shared_from_this(), why = std::move(why)] { self->Close(why); });
}

void ClientSession::Close(const std::string& why) {
    if (gone_) return;
    LogInfo("Dropping a client: {}", why);
    End();
    // A client that reads nothing would hold a closing handshake up as it holds the writes: cut it off.
    if (writing_ || !accepted_) {
        beast::error_code ignored;
        beast::get_lowest_layer(socket_).close(ignored);
        return;
    }
    socket_.async_close(
        {beast::websocket::close_code::try_again_later, why}, [self = shared_from_this()](beast::error_code) {});
}

void ClientSession::End() {
    if (gone_.exchange(true)) return;
    boost::asio::post(server_.Io(), [self = shared_from_this()] { self->server_.Forget(self.get()); });
}

}  // namespace dm::server
