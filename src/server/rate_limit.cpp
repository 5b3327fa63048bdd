/*
 * Keeps the times of each key's admitted events for a sliding window, and now and then drops idle
 * keys so that the map does not keep them.
 */
#include "server/rate_limit.hpp"

namespace dm::server {

bool RateLimit::Allow(const std::string& key, Moment now) {
    const std::scoped_lock lock(mutex_);
    if (now - lastSweep_ > window_) {
        std::erase_if(events_, [&](const auto& entry) { return now - entry.second.back() > window_; });
        lastSweep_ = now;
    }
    std::deque<Moment>& events = events_[key];
    while (!events.empty() && now - events.front() >= window_) events.pop_front();
    // A refused event is not recorded, so retrying does not prolong the wait.
    if (std::ssize(events) >= count_) return false;
    events.push_back(now);
    return true;
}

}  // namespace dm::server
