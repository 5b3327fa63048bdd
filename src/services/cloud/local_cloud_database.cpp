#include "services/cloud/local_cloud_database.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <malloc.h>

#include "base/clock.hpp"
#include "base/log.hpp"
#include "base/main_thread.hpp"
#include "services/cloud/document_file.hpp"
#include "services/device/device.hpp"
#include "services/faults.hpp"

namespace dm {

using cloud::DocumentFile;

/// Runs jobs on the file in order, and posts each one's outcome to the main thread. No frame waits for another
/// program's lock on the file: on the worker's own thread a job waits for it there, and under a virtual clock a job
/// that meets it is tried again at the next update, with those after it waiting their turn. At the end the jobs that
/// were started are done, waiting at most `ClosingPatience` in all for a lock.
class LocalCloudDatabase::Worker {
public:
    struct Job {
        std::function<void(DocumentFile&)> work;
        std::function<void(std::exception_ptr)> done;
    };

    static constexpr std::chrono::milliseconds LockPatience{20'000}, FramePatience{4}, ClosingPatience{2'000};

    explicit Worker(std::filesystem::path path) : path_(std::move(path)), threaded_(!Clock::Get().IsVirtual()) {
        if (!threaded_) return;
        // Documents are many small blocks. The allocator would put off merging them once freed, and then spend some
        // 30 ms of one frame on those of a large query.
        mallopt(M_MXFAST, 0);
        thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }

    // The thread is the last member, so it finishes the jobs before any other goes.
    ~Worker() {
        giveUpAt_ = std::chrono::steady_clock::now() + ClosingPatience;
        if (!threaded_) Drain();
    }

    void Submit(Job job) {
        if (!threaded_) {
            waiting_.push_back(std::move(job));
            return Drain();
        }
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(job));
        wake_.notify_one();
    }

    /// Under a virtual clock, tries again what met a lock.
    void Update() {
        if (!threaded_) Drain();
    }

private:
    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
            std::deque<Job> jobs = std::exchange(waiting_, {});
            lock.unlock();
            for (Job& job : jobs) Perform(job);
            lock.lock();
        }
    }

    void Drain() {
        while (!waiting_.empty() && Perform(waiting_.front())) waiting_.pop_front();
    }

    bool IsClosing() const { return giveUpAt_.load() != std::chrono::steady_clock::time_point::max(); }

    bool IsPatient(std::chrono::milliseconds waited) const {
        if (IsClosing()) return std::chrono::steady_clock::now() < giveUpAt_.load();
        return waited < (threaded_ ? LockPatience : FramePatience);
    }

    /// False for a job that met a lock and is to be tried again.
    bool Perform(Job& job) {
        std::exception_ptr error;
        try {
            if (!file_) file_.emplace(path_, [this](std::chrono::milliseconds waited) { return IsPatient(waited); });
            job.work(*file_);
        } catch (const Sqlite::Error& failure) {
            if (failure.locked && !threaded_ && !IsClosing()) return false;
            if (failure.locked && IsClosing())
                LogError("A cloud job was given up at the end, as another program held the file: {}", failure.what());
            error = std::current_exception();
        } catch (...) {
            error = std::current_exception();
        }
        MainThread::Post([done = std::exchange(job.done, {}), error] { done(error); });
        return true;
    }

    std::filesystem::path path_;
    const bool threaded_;
    std::atomic<std::chrono::steady_clock::time_point> giveUpAt_ = std::chrono::steady_clock::time_point::max();
    std::optional<DocumentFile> file_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> waiting_;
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
    return Run<void>("cloud.write", [writes = std::move(writes), now = Clock::Get().TrueUtcNow(),
                                        refused = Faults::Get().Take(RefusalFault)](DocumentFile& file) {
        if (refused) throw CloudRefusal(RefusedText);
        file.Commit(writes, now);
    });
}

CloudListener LocalCloudDatabase::Listen(CloudQuery query, const Object& owner, CloudQuery::Handler handler) {
    subscriptions_.push_back(std::make_shared<Subscription>(
        std::make_shared<cloud::Watch>(std::move(query)), owner.Id(), std::move(handler)));
    return subscriptions_.back()->listener;
}

void LocalCloudDatabase::Update() {
    worker_->Update();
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
