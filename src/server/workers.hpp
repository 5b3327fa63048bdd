#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "server/postgres.hpp"

namespace dm::server {

/// Threads that each hold a connection to the database and take jobs in turn. The network never waits on them.
class Workers {
public:
    using Job = std::function<void(Postgres&)>;

    Workers(std::string url, int count);
    ~Workers();

    void Submit(Job job);
    size_t Waiting() const;

private:
    void Serve(std::stop_token stop, std::string url);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    std::vector<std::jthread> threads_;
};

}  // namespace dm::server
