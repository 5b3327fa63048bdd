#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "services/cloud/cloud_database.hpp"

namespace dm {

/// The device's cloud, with answers that the test keeps back until it lets them go. A commit that `commits` picks is
/// kept from the cloud; a read that `reads` picks is made at once, from the cloud as it is then, and its answer kept.
/// Kept calls go on in the order they came: each at `Pass`, and a commit at `LoseAnswer` too, which stores it and
/// tells its caller that no answer came, as a server does that stores a write after its device gave up waiting, or at
/// `Refuse`, which tells its caller that the cloud wrote nothing of it.
class HeldCloud final : public CloudDatabase {
public:
    using CommitPicks = std::function<bool(const std::vector<CloudWrite>&)>;
    using ReadPicks = std::function<bool(const CloudDocument&)>;

    /// Holds `inner`'s calls, and takes its place until it goes.
    explicit HeldCloud(CloudDatabase& inner) : inner_(inner) {}

    CommitPicks commits = [](const std::vector<CloudWrite>&) { return false; };
    ReadPicks reads = [](const CloudDocument&) { return false; };

    /// How many calls are kept.
    size_t Kept() const { return kept_.size(); }
    /// Whether the first call kept is a commit.
    bool NextIsCommit() const { return !kept_.empty() && kept_.front().commit; }
    /// The first call kept goes on: a commit to the cloud, a read's answer to its caller.
    void Pass() { Next()(Answer::Pass); }
    void LoseAnswer() { Next()(Answer::Lose); }
    void Refuse() { Next()(Answer::Refuse); }

    Task<> Connect() override { return inner_.Connect(); }
    Task<CloudSnapshot> Read(CloudDocument document) override;
    Task<std::vector<CloudSnapshot>> Find(CloudQuery query) override { return inner_.Find(std::move(query)); }
    Task<> Commit(std::vector<CloudWrite> writes) override;
    CloudListener Listen(CloudQuery query, const Object& owner, CloudQuery::Handler handler) override {
        return inner_.Listen(std::move(query), owner, std::move(handler));
    }

private:
    enum class Answer { Pass, Lose, Refuse };
    struct Call {
        bool commit = false;
        std::function<void(Answer)> answer;
    };

    std::function<void(Answer)> Next();

    CloudDatabase& inner_;
    std::deque<Call> kept_;
};

}  // namespace dm
