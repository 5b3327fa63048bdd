#include "server/workers.hpp"

#include <pthread.h>

namespace dm::server {

Workers::Workers(std::string url, int count) {
    for (int i = 0; i < count; ++i) threads_.emplace_back([this, url](std::stop_token stop) { Serve(stop, url); });
}

Workers::~Workers() {
    for (std::jthread& thread : threads_) thread.request_stop();
    wake_.notify_all();
}

void Workers::Submit(Job job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

size_t Workers::Waiting() const {
    const std::scoped_lock lock(mutex_);
    return jobs_.size();
}

void Workers::Serve(std::stop_token stop, std::string url) {
    pthread_setname_np(pthread_self(), "dm-database");
    Postgres db(url);
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job(db);
        lock.lock();
    }
}

}  // namespace dm::server
