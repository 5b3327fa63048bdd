#include "services/cloud/local_cloud_database.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <malloc.h>

#include "base/clock.hpp"
#include "base/main_thread.hpp"
#include "services/cloud/document_file.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"

namespace dm {

using cloud::DocumentFile;

/// Runs jobs on the file in order, and posts each one's outcome to the main thread.
class LocalCloudDatabase::Worker {
public:
    struct Job {
        std::function<void(DocumentFile&)> work;
        std::function<void(std::exception_ptr)> done;
    };

    explicit Worker(std::filesystem::path path) : path_(std::move(path)) {
        if (Clock::Get().IsVirtual()) return;
        // Documents are many small blocks. The allocator would put off merging them once freed, and then spend some
        // 30 ms of one frame on those of a large query.
        mallopt(M_MXFAST, 0);
        thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }

    void Submit(Job job) {
        if (!thread_.joinable()) return Perform(std::move(job));
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        wake_.notify_one();
    }

private:
    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
            std::vector<Job> jobs = std::exchange(jobs_, {});
            lock.unlock();
            for (Job& job : jobs) Perform(std::move(job));
            lock.lock();
        }
    }

    void Perform(Job job) {
        std::exception_ptr error;
        try {
            if (!file_) file_.emplace(path_);
            std::exchange(job.work, {})(*file_);
        } catch (...) {
            error = std::current_exception();
        }
        MainThread::Post([done = std::exchange(job.done, {}), error] { done(error); });
    }

    std::filesystem::path path_;
    std::optional<DocumentFile> file_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::vector<Job> jobs_;
    std::jthread thread_;
};

struct LocalCloudDatabase::Subscription {
    /// The worker's alone.
    std::shared_ptr<cloud::Watch> watch;
    ObjectId owner;
    CloudQuery::Handler handler;
    CloudListener listener;
    bool polling = false, heard = false, failing = false;

    bool IsOver() const { return listener.IsStopped() || !owner.IsAlive(); }
};

LocalCloudDatabase::LocalCloudDatabase(std::filesystem::path file)
    : worker_(std::make_unique<Worker>(std::move(file))) {}

LocalCloudDatabase::~LocalCloudDatabase() = default;

template <class Result, class Job>
Task<Result> LocalCloudDatabase::Run(std::string_view fault, Job job) {
    const char* refusal = !Device::Get().IsOnline()   ? "The cloud database cannot be reached: the device is offline"
                          : Faults::Get().Take(fault) ? "The cloud database failed"
                                                      : nullptr;
    const Promise<Result> promise;
    const auto result = std::make_shared<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>>();
    worker_->Submit({[refusal, result, job = std::move(job)](DocumentFile& file) {
                         if (refusal) throw std::runtime_error(refusal);
                         if constexpr (std::is_void_v<Result>)
                             job(file);
                         else
                             *result = job(file);
                     },
        [promise, result](
            std::exception_ptr error) { error ? promise.Fail(error) : promise.Resolve(std::move(*result)); }});
    return promise.GetTask();
}

Task<> LocalCloudDatabase::Connect() {
    return Run<void>({}, [](DocumentFile&) {});
}

Task<CloudSnapshot> LocalCloudDatabase::Read(CloudDocument document) {
    return Run<CloudSnapshot>("cloud.read", [document](DocumentFile& file) { return file.Read(document); });
}

Task<std::vector<CloudSnapshot>> LocalCloudDatabase::Find(CloudQuery query) {
    return Run<std::vector<CloudSnapshot>>("cloud.read", [query](DocumentFile& file) { return file.Find(query); });
}

Task<> LocalCloudDatabase::Commit(std::vector<CloudWrite> writes) {
    return Run<void>("cloud.write", [writes = std::move(writes), now = Clock::Get().TrueUtcNow()](
                                        DocumentFile& file) { file.Commit(writes, now); });
}

CloudListener LocalCloudDatabase::Listen(CloudQuery query, const Object& owner, CloudQuery::Handler handler) {
    subscriptions_.push_back(std::make_shared<Subscription>(
        std::make_shared<cloud::Watch>(std::move(query)), owner.Id(), std::move(handler)));
    return subscriptions_.back()->listener;
}

void LocalCloudDatabase::Update() {
    std::erase_if(subscriptions_, [](const auto& subscription) { return subscription->IsOver(); });
    if (!Device::Get().IsOnline()) return;
    for (const auto& subscription : subscriptions_) {
        if (!std::exchange(subscription->polling, true)) Poll(subscription);
    }
}

void LocalCloudDatabase::Poll(std::shared_ptr<Subscription> subscription) {
    using Changes = std::shared_ptr<std::vector<CloudChange>>;
    Run<Changes>({}, [watch = subscription->watch](DocumentFile& file) {
        return std::make_shared<std::vector<CloudChange>>(file.Advance(*watch));
    }).Then(*this, [subscription](const Task<Changes>& poll) {
        subscription->polling = false;
        if (subscription->IsOver()) return;
        const bool wasFailing = std::exchange(subscription->failing, poll.IsFaulted());
        if (poll.IsFaulted()) {
            if (!wasFailing) LogError("A cloud listener failed: {}", poll.ErrorText());
        } else if (!std::exchange(subscription->heard, true) || !poll.Result()->empty()) {
            subscription->handler(std::move(*poll.Result()));
        }
    });
}

}  // namespace dm
