/*
 * Queues actions from any thread under a mutex until the frame loop takes them all and runs them.
 */
#include "base/main_thread.hpp"

#include <mutex>
#include <vector>

#include "base/changes.hpp"
#include "base/log.hpp"

namespace dm::MainThread {
namespace {

std::mutex mutex;
std::vector<Action> posted;

// Empties the queue under the lock, so that actions run without it and may post more, which waits
// for the next `Drain`.
std::vector<Action> Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

void Post(Action action) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(action));
}

void Drain() {
    for (const Action& action : Take()) {
        Changes::Note();
        Attempt("", action);
    }
}

void Discard() {
    Take();
}

}  // namespace dm::MainThread
