#pragma once

#include <filesystem>

#include "services/cloud/cloud_database.hpp"

namespace dm {

/// The cloud as a file that every game on this machine shares. The file is worked on a thread of its own; under a
/// virtual clock, within each call, so that a run can be replayed. A frame never waits for another program that holds
/// the file, and writes that were started are finished at the end, waiting at most 2 s for such a program.
class LocalCloudDatabase final : public CloudDatabase, public Object {
public:
    explicit LocalCloudDatabase(std::filesystem::path file);
    ~LocalCloudDatabase() override;

    Task<> Connect() override;
    Task<CloudSnapshot> Read(CloudDocument document) override;
    Task<std::vector<CloudSnapshot>> Find(CloudQuery query) override;
    Task<> Commit(std::vector<CloudWrite> writes) override;
    CloudListener Listen(CloudQuery query, const Object& owner, CloudQuery::Handler handler) override;

    /// Tries again what met another program's lock, and looks for what the listeners have not heard yet.
    void Update();

private:
    class Worker;
    struct Subscription;

    template <class Result, class Job>
    Task<Result> Run(std::string_view fault, Job job);
    void Poll(std::shared_ptr<Subscription> subscription);

    std::unique_ptr<Worker> worker_;
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace dm
