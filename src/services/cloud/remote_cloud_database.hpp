#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "services/cloud/cloud_database.hpp"
#include "services/cloud/cloud_socket.hpp"

namespace dm {

/// The cloud on a server, over one WebSocket that a thread of its own keeps open while the device is online; what
/// the server answers completes on the main thread, and a frame never waits for it. Operations fail while the device
/// is offline and while the server cannot be reached; one asked while a lost connection is being made again waits a
/// few seconds for it. A listener goes on after a drop from the last change that it heard. Under a virtual clock,
/// each frame first waits for the answers that are due, so that a run can be replayed.
///
/// The device signs in as a guest with a secret of its own, kept in its data folder and sent only to the server; the
/// session that the server hands out is kept beside it for the next start.
class RemoteCloudDatabase final : public CloudDatabase, public Object {
public:
    RemoteCloudDatabase(cloud::ServerAddress address, const std::filesystem::path& dataDir);
    /// Waits a moment for the writes that it has started.
    ~RemoteCloudDatabase() override;

    Task<> Connect() override;
    Task<CloudSnapshot> Read(CloudDocument document) override;
    Task<std::vector<CloudSnapshot>> Find(CloudQuery query) override;
    Task<> Commit(std::vector<CloudWrite> writes) override;
    CloudListener Listen(CloudQuery query, const Object& owner, CloudQuery::Handler handler) override;
    std::chrono::nanoseconds AnswerWaits() const override { return answerWaits_; }
    /// These fail at once without a token.
    Task<CloudSnapshot> ReadAsOperator(CloudDocument document, std::string token) override;
    Task<> CommitAsOperator(std::vector<CloudWrite> writes, std::string token) override;

    /// Opens the account with its password; the server makes an account at its first sign-in. The session that
    /// it gives then serves this device, and the listeners are asked again under it.
    Task<cloud::wire::SignedIn> SignIn(std::string provider, std::string account, std::string password);
    /// The device goes back to its guest.
    void SignOut();

    /// Before each frame: takes in what the server has said. What earlier frames asked to write goes first.
    void Update();
    /// Once the device has kept what a frame changed: sends what the frame asked to write, and what it asked after
    /// that, in order. Until then none of it leaves, so that a stop in the middle of a frame cannot leave the server
    /// holding a claim that the device never kept, nor paid.
    void Release();

private:
    struct Call;
    struct Subscription;
    using Outcome = cloud::wire::Outcome;

    Task<CloudSnapshot> ReadAs(CloudDocument document, std::string as);
    /// `as` is a session for this request alone.
    Task<Outcome> Ask(std::optional<cloud::wire::RequestBody> body, std::string_view fault, std::string as = {});
    /// Sends at once once the connection is ready, and otherwise when it is.
    void Send(std::shared_ptr<Call> call);
    void SendNow(std::shared_ptr<Call> call);
    void Hear(cloud::CloudSocket::Event event);
    void Answer(const cloud::wire::Reply& reply);
    /// Its session is heard out, or it signs in as a guest; then it is ready.
    void Greeted(const Outcome& welcome);
    void Ready();
    void Deliver(cloud::wire::Push push);
    /// Under a number of its own each time, so that what an earlier listen still pushes is told apart.
    void Subscribe(const std::shared_ptr<Subscription>& subscription);
    void Resubscribe();
    void WentDown(const std::string& reason);
    /// Fails the calls that have waited for a connection for too long.
    void GiveUpWaiting(const std::string& reason);
    /// Closes the connection of its own accord.
    void Drop(const std::string& reason);
    void Adopt(const std::string& session);
    /// Sends the session on the connection that is up, and listens again under it.
    void Switch(const std::string& session);
    bool IsAwaitingAnswers() const;
    void TakeEvents();

    std::chrono::nanoseconds answerWaits_{};
    std::filesystem::path sessionFile_;
    std::string secret_, guest_, session_;
    /// The version of the wire that it greets the server in: its own, or the older one that the server speaks.
    int64_t wireVersion_ = cloud::wire::ProtocolVersion;
    cloud::CloudSocket socket_;
    /// The connection on which requests go, while it is up.
    int link_ = 0;
    /// A connection that it closed itself, whose end is still to be heard.
    std::optional<int> closing_;
    bool ready_ = false, tried_ = false;
    /// When the last connection was lost; a call waits for the next one only shortly after.
    std::optional<std::chrono::steady_clock::time_point> lostAt_;
    int64_t nextRequest_ = 1, nextListen_ = 1;
    std::map<int64_t, std::shared_ptr<Call>> sent_;
    /// The requests, by connection, that wait for `Release`.
    std::vector<std::pair<int, std::string>> held_;
    /// Asked while no connection was up.
    std::vector<std::shared_ptr<Call>> waiting_;
    /// By the number of their latest listen.
    std::map<int64_t, std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace dm
