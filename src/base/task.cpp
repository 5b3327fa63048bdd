#include "base/task.hpp"

namespace dm::detail {

TaskCore::~TaskCore() {
    if (unobserved) Log(LogLevel::Error, Describe(error));
}

void TaskCore::Finish(std::exception_ptr failure) {
    if (std::exchange(done, true)) return;
    error = std::move(failure);
    for (const Action& continuation : std::exchange(continuations, {})) Attempt("", continuation);
}

void TaskCore::WhenDone(Action continuation) {
    if (done)
        continuation();
    else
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
    awaited.WhenDone([this, frame] {
        if (owner_.IsAlive()) return frame.resume();
        failure_ = std::make_exception_ptr(TaskCancelled());
        frame.destroy();
    });
}

}  // namespace dm::detail
