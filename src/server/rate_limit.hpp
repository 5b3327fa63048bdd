#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace dm::server {

/// At most `count` events for a key in any `window`. Safe on any thread.
class RateLimit {
public:
    using Moment = std::chrono::steady_clock::time_point;

    RateLimit(int count, std::chrono::seconds window) : count_(count), window_(window) {}

    /// Counts the event unless it is over the limit.
    bool Allow(const std::string& key, Moment now = std::chrono::steady_clock::now());

private:
    int count_;
    std::chrono::seconds window_;
    std::map<std::string, std::deque<Moment>> events_;
    Moment lastSweep_;
    std::mutex mutex_;
};

}  // namespace dm::server
