#include "base/task.hpp"

#include <unordered_set>

#include "base/changes.hpp"

namespace dm::detail {
namespace {

/// Owns the coroutines that are waiting. It is never destroyed: unwinding one at exit would run game code after the
/// services have gone.
std::unordered_set<void*>& WaitingFrames() {
    static auto& frames = *new std::unordered_set<void*>;
    return frames;
}

}  // namespace

TaskCore::~TaskCore() {
    if (unobserved) Log(LogLevel::Error, Describe(error));
}

void TaskCore::Finish(std::exception_ptr failure) {
    if (std::exchange(done, true)) return;
    error = std::move(failure);
    if (!continuations.empty()) Changes::Note();
    for (const Action& continuation : std::exchange(continuations, {})) Attempt("", continuation);
}

void TaskCore::WhenDone(Action continuation) {
    if (done) {
        Changes::Note();
        continuation();
    } else
        continuations.push_back(std::move(continuation));
}

void TaskCore::RequireSuccess() {
    if (!done) throw std::logic_error("The task is not done yet");
    unobserved = false;
    if (error) std::rethrow_exception(error);
}

// Finishing here, after the coroutine's locals are gone, lets whoever waits start the same work afresh.
TaskFrame::~TaskFrame() {
    core_->Finish(failure_);
}

void TaskFrame::unhandled_exception() {
    failure_ = std::current_exception();
    try {
        throw;
    } catch (const TaskCancelled&) {
    } catch (...) {
        core_->unobserved = true;
    }
}

void TaskFrame::ResumeAfter(TaskCore& awaited, std::coroutine_handle<> frame) {
    WaitingFrames().insert(frame.address());
    awaited.WhenDone([this, frame] {
        WaitingFrames().erase(frame.address());
        if (owner_.IsAlive()) return frame.resume();
        failure_ = std::make_exception_ptr(TaskCancelled());
        frame.destroy();
    });
}

}  // namespace dm::detail
