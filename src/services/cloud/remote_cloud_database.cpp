#include "services/cloud/remote_cloud_database.hpp"

#include <fstream>

#include <fcntl.h>
#include <openssl/rand.h>
#include <unistd.h>

#include "base/changes.hpp"
#include "base/clock.hpp"
#include "base/main_thread.hpp"
#include "base/strings.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"

namespace dm {
namespace {

namespace wire = cloud::wire;
namespace fs = std::filesystem;
using Code = wire::Failure::Code;
using SteadyClock = std::chrono::steady_clock;

constexpr auto OfflineText = "The cloud database cannot be reached: the device is offline";
constexpr auto NoOperatorText =
    "Only the operator does this on the cloud server, and the device has no operator's token";
/// Under a virtual clock, how long a frame waits for the answers that are due.
constexpr auto AnswerPatience = std::chrono::seconds(10);
/// How long after a lost connection a call waits for the next one, as a server that restarts comes back.
constexpr auto RecoveryPatience = std::chrono::seconds(8);
/// How long a listener that the server could not answer waits to ask again.
constexpr auto ListenRetryPause = std::chrono::seconds(1);
/// How long a call waits for a try to connect.
constexpr auto TryPatience = std::chrono::seconds(3);
/// How long a call waits for the first connection, unless a try fails first.
constexpr auto FirstPatience = std::chrono::seconds(15);
/// How long the end waits for the writes that were started.
constexpr auto FinishPatience = std::chrono::seconds(3);
constexpr int SecretBytes = 32;

std::string ReadSmallFile(const fs::path& file) {
    std::ifstream stream(file);
    std::string text;
    std::getline(stream, text);
    return std::string(Trim(text));
}

/// Only this user may read it, as a phone keeps an app's private files.
void WritePrivateFile(const fs::path& file, const std::string& text) {
    const fs::path fresh = fs::path(file) += ".new";
    const int handle = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written = handle >= 0 && write(handle, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                         fsync(handle) == 0;
    if (handle >= 0) close(handle);
    if (!written || rename(fresh.c_str(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.filename().string());
}

/// The device's proof of itself, made at its first start against a server.
std::string DeviceSecret(const fs::path& dataDir) {
    const fs::path file = dataDir / "cloud-secret";
    if (std::string secret = ReadSmallFile(file); secret.size() == 2 * SecretBytes) return secret;
    unsigned char bytes[SecretBytes];
    if (RAND_bytes(bytes, SecretBytes) != 1) throw std::runtime_error("The device secret cannot be made");
    std::string secret = Hex(bytes);
    WritePrivateFile(file, secret);
    return secret;
}

/// A document that did not decode is left out of what is heard, and the rest goes on.
void LogSkipped(const std::vector<std::string>& skipped) {
    for (const std::string& why : skipped) LogError("A cloud document from the server was skipped: {}", why);
}

wire::Failure Unreachable(std::string text) {
    return {Code::Unavailable, std::move(text)};
}

/// The answer of the kind that the request takes, or the failure that it is.
template <class Answer>
Answer Expect(wire::Outcome outcome) {
    if (auto* answer = std::get_if<Answer>(&outcome)) return std::move(*answer);
    if (const auto* failure = std::get_if<wire::Failure>(&outcome)) {
        switch (failure->code) {
            case Code::Conflict: throw CloudConflict();
            // The server's own answers that it did nothing of the request.
            case Code::Invalid:
            case Code::TooLarge:
            case Code::Denied:
            case Code::Missing:
            case Code::RateLimited: throw CloudRefusal(failure->text);
            // It may have reached the database or not.
            case Code::Unavailable: break;
        }
        throw std::runtime_error(failure->text);
    }
    throw std::runtime_error("The cloud server answered with the wrong kind of reply");
}

}  // namespace

/// A request, and what to do with its outcome on the main thread. A call without a body waits for a connection.
struct RemoteCloudDatabase::Call {
    std::optional<wire::RequestBody> body;
    std::function<void(wire::Outcome)> answer;
    bool writes = false;
    /// Whether it may be asked again on the next connection when the last one was lost before it answered. A write
    /// may not: it may have taken effect.
    bool repeatable = false;
    /// While it waits for a connection: when it stops waiting.
    SteadyClock::time_point deadline;
    /// A session for this request alone.
    std::string as;
};

struct RemoteCloudDatabase::Subscription {
    /// Of its latest listen.
    int64_t number = 0;
    CloudQuery query = CloudQuery({});
    ObjectId owner;
    CloudQuery::Handler handler;
    CloudListener listener;
    /// The last change heard, and what was heard of each document that the query holds.
    int64_t after = 0;
    std::map<std::string, CloudSnapshot> known;
    /// The connection that it listens on; 0 while it waits for one.
    int link = 0;
    bool heard = false, answered = false, failing = false;
    /// When to listen again, after the server could not answer.
    std::optional<SteadyClock::time_point> retryAt;

    bool IsOver() const { return listener.IsStopped() || !owner.IsAlive(); }
};

RemoteCloudDatabase::RemoteCloudDatabase(cloud::ServerAddress address, const fs::path& dataDir)
    : sessionFile_(dataDir / "cloud-session"), secret_(DeviceSecret(dataDir)), socket_(std::move(address)) {
    Device::Get().SetId(guest_ = wire::GuestUserOf(secret_));
    Adopt(ReadSmallFile(sessionFile_));
}

RemoteCloudDatabase::~RemoteCloudDatabase() {
    Release();
    const auto writing = [this] {
        return std::ranges::any_of(sent_, [](const auto& each) { return each.second->writes; }) ||
               std::ranges::any_of(waiting_, &Call::writes);
    };
    const auto deadline = SteadyClock::now() + FinishPatience;
    while (writing() && Device::Get().IsOnline() && SteadyClock::now() < deadline) {
        socket_.WaitForEvent(std::chrono::milliseconds(50));
        TakeEvents();
    }
}

Task<> RemoteCloudDatabase::Connect() {
    Expect<wire::Done>(co_await Ask({}, {}));
}

Task<CloudSnapshot> RemoteCloudDatabase::Read(CloudDocument document) {
    return ReadAs(std::move(document), {});
}

Task<CloudSnapshot> RemoteCloudDatabase::ReadAsOperator(CloudDocument document, std::string token) {
    if (token.empty()) throw std::runtime_error(NoOperatorText);
    co_return co_await ReadAs(std::move(document), std::move(token));
}

Task<CloudSnapshot> RemoteCloudDatabase::ReadAs(CloudDocument document, std::string as) {
    wire::Snapshots found = Expect<wire::Snapshots>(co_await Ask(wire::Read{document}, "cloud.read", std::move(as)));
    LogSkipped(found.skipped);
    if (!found.skipped.empty()) throw std::runtime_error(found.skipped.front());
    if (found.snapshots.size() != 1 || found.snapshots[0].document.Path() != document.Path())
        throw std::runtime_error("The cloud server answered a read with another document");
    co_return std::move(found.snapshots[0]);
}

Task<std::vector<CloudSnapshot>> RemoteCloudDatabase::Find(CloudQuery query) {
    wire::Snapshots found = Expect<wire::Snapshots>(co_await Ask(wire::Find{std::move(query)}, "cloud.read"));
    LogSkipped(found.skipped);
    co_return std::move(found.snapshots);
}

Task<> RemoteCloudDatabase::Commit(std::vector<CloudWrite> writes) {
    Expect<wire::Done>(co_await Ask(wire::Commit{std::move(writes)}, "cloud.write"));
}

Task<> RemoteCloudDatabase::CommitAsOperator(std::vector<CloudWrite> writes, std::string token) {
    if (token.empty()) throw std::runtime_error(NoOperatorText);
    Expect<wire::Done>(co_await Ask(wire::Commit{std::move(writes)}, "cloud.write", std::move(token)));
}

Task<wire::SignedIn> RemoteCloudDatabase::SignIn(std::string provider, std::string account, std::string password) {
    wire::SignedIn in = Expect<wire::SignedIn>(
        co_await Ask(wire::SignIn{std::move(provider), std::move(account), std::move(password)}, {}));
    Switch(in.session);
    co_return in;
}

void RemoteCloudDatabase::SignOut() {
    Adopt({});
    if (!ready_) return;
    SendNow(std::make_shared<Call>(wire::SignIn{"Guest", "", secret_}, [this](const wire::Outcome& outcome) {
        if (link_ == 0) return;
        if (const auto* in = std::get_if<wire::SignedIn>(&outcome)) return Switch(in->session);
        LogError("The device could not sign in to the cloud server again as its guest: {}",
            std::get<wire::Failure>(outcome).text);
    }));
}

CloudListener RemoteCloudDatabase::Listen(CloudQuery query, const Object& owner, CloudQuery::Handler handler) {
    auto subscription = std::make_shared<Subscription>();
    subscription->query = std::move(query);
    subscription->owner = owner.Id();
    subscription->handler = std::move(handler);
    if (ready_) {
        Subscribe(subscription);
    } else {
        subscription->number = nextListen_++;
        subscriptions_[subscription->number] = subscription;
    }
    return subscription->listener;
}

Task<wire::Outcome> RemoteCloudDatabase::Ask(
    std::optional<wire::RequestBody> body, std::string_view fault, std::string as) {
    const Promise<wire::Outcome> promise;
    auto call = std::make_shared<Call>(std::move(body), [promise](wire::Outcome outcome) {
        MainThread::Post([promise, outcome = std::move(outcome)]() mutable { promise.Resolve(std::move(outcome)); });
    });
    call->as = std::move(as);
    call->writes = call->body && std::holds_alternative<wire::Commit>(*call->body);
    call->repeatable = !call->writes;
    if (!Device::Get().IsOnline())
        call->answer(Unreachable(OfflineText));
    else if (!fault.empty() && Faults::Get().Take(fault))
        call->answer(Unreachable("The cloud database failed"));
    else if (call->writes && call->as.empty() && Faults::Get().Take(RefusalFault))
        call->answer(wire::Failure{Code::RateLimited, RefusedText});
    else
        Send(std::move(call));
    return promise.GetTask();
}

void RemoteCloudDatabase::Send(std::shared_ptr<Call> call) {
    if (ready_) return SendNow(std::move(call));
    if (link_ == 0) {
        socket_.Want(true);
        socket_.Hurry();
    }
    // It waits at least for the try that it has hurried.
    const auto now = SteadyClock::now();
    call->deadline = std::max(lostAt_ ? *lostAt_ + RecoveryPatience : now + FirstPatience, now + TryPatience);
    waiting_.push_back(std::move(call));
}

void RemoteCloudDatabase::SendNow(std::shared_ptr<Call> call) {
    if (!call->body) return call->answer(wire::Done{});
    std::string text;
    try {
        text = wire::Encode(wire::Request{nextRequest_, *call->body, call->as});
    } catch (const std::exception& error) {
        return call->answer(wire::Failure{Code::Invalid, error.what()});
    }
    const bool writes = call->writes;
    sent_[nextRequest_++] = std::move(call);
    if (writes || !held_.empty()) {
        held_.emplace_back(link_, std::move(text));
        return;
    }
    socket_.Send(link_, std::move(text));
}

void RemoteCloudDatabase::Release() {
    for (auto& [link, text] : std::exchange(held_, {})) socket_.Send(link, std::move(text));
}

void RemoteCloudDatabase::Subscribe(const std::shared_ptr<Subscription>& subscription) {
    subscriptions_.erase(subscription->number);
    subscription->number = nextListen_++;
    subscriptions_[subscription->number] = subscription;
    wire::Listen listen{subscription->number, subscription->query, subscription->after};
    for (const auto& [id, snapshot] : subscription->known) listen.known.push_back(id);
    subscription->link = link_;
    subscription->answered = false;
    subscription->retryAt.reset();
    SendNow(std::make_shared<Call>(std::move(listen), [this, subscription](const wire::Outcome& outcome) {
        const auto* failure = std::get_if<wire::Failure>(&outcome);
        // A listen that the connection's end cut short is asked again on the next.
        if (!failure || subscription->IsOver() || link_ == 0 || subscription->link != link_) return;
        subscription->answered = true;
        if (failure->code == Code::Unavailable) {
            LogInfo("A cloud listener waits for the server's database: {}", failure->text);
            subscription->retryAt = SteadyClock::now() + ListenRetryPause;
        } else if (!std::exchange(subscription->failing, true)) {
            // It is tried again on the next connection.
            LogError("A cloud listener failed: {}", failure->text);
        }
    }));
}

void RemoteCloudDatabase::Resubscribe() {
    std::vector<std::shared_ptr<Subscription>> all;
    for (const auto& [number, subscription] : subscriptions_) all.push_back(subscription);
    for (const auto& subscription : all) {
        if (subscription->link == link_)
            SendNow(std::make_shared<Call>(wire::Unlisten{subscription->number}, [](const wire::Outcome&) {}));
        Subscribe(subscription);
    }
}

void RemoteCloudDatabase::Update() {
    Release();
    const bool online = Device::Get().IsOnline();
    socket_.Want(online && (link_ != 0 || tried_ || !waiting_.empty() || !subscriptions_.empty()));
    if (!online) {
        Drop(OfflineText);
        for (std::shared_ptr<Call>& call : std::exchange(waiting_, {})) {
            Changes::Note();
            call->answer(Unreachable(OfflineText));
        }
        // Back online, the connection is looked for afresh.
        lostAt_ = SteadyClock::now();
    }

    for (auto each = subscriptions_.begin(); each != subscriptions_.end();) {
        if (!each->second->IsOver()) {
            ++each;
            continue;
        }
        if (each->second->link == link_ && ready_)
            SendNow(std::make_shared<Call>(wire::Unlisten{each->first}, [](const wire::Outcome&) {}));
        each = subscriptions_.erase(each);
    }

    TakeEvents();
    if (ready_) {
        std::vector<std::shared_ptr<Subscription>> due;
        for (const auto& [number, subscription] : subscriptions_) {
            if (subscription->retryAt && *subscription->retryAt <= SteadyClock::now()) due.push_back(subscription);
        }
        for (const auto& subscription : due) Subscribe(subscription);
    }
    if (!Clock::Get().IsVirtual()) return;
    const auto start = SteadyClock::now(), deadline = start + AnswerPatience;
    while (IsAwaitingAnswers() && SteadyClock::now() < deadline) {
        // What the answers sent on, such as the calls that waited for the connection, was asked in earlier frames.
        Release();
        const auto waiting = SteadyClock::now();
        socket_.WaitForEvent(std::chrono::milliseconds(50));
        answerWaits_ += SteadyClock::now() - waiting;
        TakeEvents();
    }
}

void RemoteCloudDatabase::TakeEvents() {
    for (auto& event : socket_.Take()) Hear(std::move(event));
    GiveUpWaiting("The cloud server cannot be reached");
}

bool RemoteCloudDatabase::IsAwaitingAnswers() const {
    return !sent_.empty() || !waiting_.empty() || std::ranges::any_of(subscriptions_, [this](const auto& each) {
        return link_ != 0 && each.second->link == link_ && !each.second->answered;
    });
}

// Answers and pushes reach the game's handlers at once.
void RemoteCloudDatabase::Hear(cloud::CloudSocket::Event event) {
    Changes::Note();
    if (const auto* up = std::get_if<cloud::CloudSocket::Up>(&event)) {
        LogInfo("Connected to the cloud server");
        link_ = up->link;
        tried_ = true;
    } else if (const auto* down = std::get_if<cloud::CloudSocket::Down>(&event)) {
        tried_ = true;
        if (link_ != 0) LogInfo("The connection to the cloud server was lost: {}", down->reason);
        if (std::exchange(closing_, std::nullopt) != down->link) WentDown(down->reason);
    } else if (auto& heard = std::get<cloud::CloudSocket::Heard>(event); heard.link == link_) {
        if (const auto* unreadable = std::get_if<std::string>(&heard.message)) {
            LogError("The cloud server sent a message that cannot be read: {}", *unreadable);
            // Its answer is lost, so the connection starts over rather than leave a request waiting for ever.
            Drop(*unreadable);
        } else if (const auto* reply = std::get_if<wire::Reply>(&std::get<wire::ServerMessage>(heard.message))) {
            Answer(*reply);
        } else {
            Deliver(std::move(std::get<wire::Push>(std::get<wire::ServerMessage>(heard.message))));
        }
    }
}

void RemoteCloudDatabase::Answer(const wire::Reply& reply) {
    if (reply.id == 0) return Greeted(reply.outcome);
    const auto call = sent_.find(reply.id);
    if (call == sent_.end()) return;
    const std::shared_ptr<Call> answered = call->second;
    sent_.erase(call);
    answered->answer(reply.outcome);
}

void RemoteCloudDatabase::Greeted(const wire::Outcome& welcome) {
    if (const auto* failure = std::get_if<wire::Failure>(&welcome)) {
        // An older server speaks an older version of the wire, which this game speaks too.
        if (const std::optional<int64_t> spoken = wire::VersionSpoken(*failure); spoken && *spoken < wireVersion_) {
            LogInfo("The cloud server speaks version {} of the wire, so the game greets it so", *spoken);
            wireVersion_ = *spoken;
            // The next connections greet it so at once.
            const std::string hello = wire::Encode(wire::Request{0, wire::Hello{session_, wireVersion_}});
            socket_.SetHello(hello);
            return socket_.Send(link_, hello);
        }
        if (failure->code != Code::Denied) {
            LogError("The cloud server refused the device: {}", failure->text);
            return Ready();
        }
        LogInfo("The cloud server refused the device's session, so it signs in again: {}", failure->text);
        Adopt({});
    }
    if (!session_.empty()) return Ready();
    SendNow(std::make_shared<Call>(wire::SignIn{"Guest", "", secret_}, [this](const wire::Outcome& outcome) {
        // A connection that ended meanwhile greets again.
        if (link_ == 0) return;
        if (const auto* in = std::get_if<wire::SignedIn>(&outcome)) {
            if (in->user != guest_)
                LogError("The cloud server calls the device's guest {}, and the device {}", in->user, guest_);
            Switch(in->session);
        } else if (const auto* failure = std::get_if<wire::Failure>(&outcome))
            LogError("The device could not sign in to the cloud server: {}", failure->text);
        if (link_ != 0 && !ready_) Ready();
    }));
}

void RemoteCloudDatabase::Ready() {
    ready_ = true;
    for (std::shared_ptr<Call>& call : std::exchange(waiting_, {})) SendNow(std::move(call));
    Resubscribe();
}

void RemoteCloudDatabase::Deliver(wire::Push push) {
    const auto found = subscriptions_.find(push.listen);
    if (found == subscriptions_.end() || found->second->link != link_) return;
    LogSkipped(push.skipped);
    const std::shared_ptr<Subscription> subscription = found->second;
    std::vector<CloudChange> changes;
    changes.reserve(push.changes.size());
    // What the listener is told follows what it holds, whatever the server took it to hold.
    for (CloudChange& change : push.changes) {
        const auto last = subscription->known.find(change.snapshot.Id());
        if (change.kind == CloudChange::Kind::Removed) {
            if (last == subscription->known.end()) continue;
            changes.push_back({CloudChange::Kind::Removed, std::move(last->second)});
            subscription->known.erase(last);
        } else if (last == subscription->known.end()) {
            subscription->known.emplace(change.snapshot.Id(), change.snapshot);
            changes.push_back({CloudChange::Kind::Added, std::move(change.snapshot)});
        } else {
            last->second = change.snapshot;
            changes.push_back({CloudChange::Kind::Modified, std::move(change.snapshot)});
        }
    }
    subscription->after = std::max(subscription->after, push.after);
    subscription->answered = true;
    subscription->failing = false;
    if (std::exchange(subscription->heard, true) && changes.empty()) return;
    MainThread::Post([subscription, changes = std::move(changes)]() mutable {
        if (!subscription->IsOver()) subscription->handler(std::move(changes));
    });
}

void RemoteCloudDatabase::WentDown(const std::string& reason) {
    Changes::Note();
    const auto now = SteadyClock::now();
    if (std::exchange(link_, 0) != 0) lostAt_ = now;
    ready_ = false;
    for (const auto& [number, subscription] : subscriptions_) subscription->link = 0;
    for (auto& [id, call] : std::exchange(sent_, {})) {
        if (call->repeatable) {
            call->deadline = now + RecoveryPatience;
            waiting_.push_back(std::move(call));
        } else {
            call->answer(Unreachable("The connection to the cloud server was lost before it answered: " + reason));
        }
    }
    // A try that failed after the patience since the loss ends the wait of all.
    if (!lostAt_ || now >= *lostAt_ + RecoveryPatience) {
        for (std::shared_ptr<Call>& call : std::exchange(waiting_, {}))
            call->answer(Unreachable("The cloud server cannot be reached: " + reason));
    }
}

void RemoteCloudDatabase::GiveUpWaiting(const std::string& reason) {
    const auto now = SteadyClock::now();
    std::erase_if(waiting_, [&](const std::shared_ptr<Call>& call) {
        if (call->deadline > now) return false;
        Changes::Note();
        call->answer(Unreachable(reason));
        return true;
    });
}

void RemoteCloudDatabase::Drop(const std::string& reason) {
    if (link_ == 0) return;
    closing_ = link_;
    WentDown(reason);
    socket_.Want(false);
}

void RemoteCloudDatabase::Adopt(const std::string& session) {
    if (session != session_) {
        session_ = session;
        try {
            WritePrivateFile(sessionFile_, session_);
        } catch (const std::exception& error) {
            LogError("The cloud session cannot be kept for the next start: {}", error.what());
        }
    }
    socket_.SetHello(wire::Encode(wire::Request{0, wire::Hello{session_, wireVersion_}}));
}

void RemoteCloudDatabase::Switch(const std::string& session) {
    Adopt(session);
    if (link_ == 0) return;
    SendNow(std::make_shared<Call>(wire::Hello{session_, wireVersion_}, [this](const wire::Outcome& outcome) {
        if (const auto* failure = std::get_if<wire::Failure>(&outcome); failure && link_ != 0)
            LogError("The cloud server refused the new session: {}", failure->text);
    }));
    if (ready_) Resubscribe();
}

}  // namespace dm
