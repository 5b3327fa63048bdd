/*
 * Runs coroutines across frames, keeping a stack of suspended frames for each started run.
 * Awaiting a wait stores it on the run and returns control to `Resume`; awaiting another routine
 * pushes its frame, which `Resume` enters next. `Update` and `EndFrame` resume the runs whose wait
 * is due. Stopping a run frees its frames at once, or at the end of the step that it is in, and
 * `EndFrame` drops it from the list.
 */
#include "engine/routine/routines.hpp"

#include <algorithm>
#include <string>

#include "base/changes.hpp"
#include "engine/scene/time.hpp"

namespace dm {

/// One started routine, with the routines that it has called and is waiting on.
struct detail::RoutineRun {
    RoutineRun(const Object& host, Routine routine, std::string_view name)
        : host(host.Id()), name(name), root(std::move(routine)) {
        Push(root->frame_);
    }

    bool IsRunning() const { return !stopped && host.IsAlive(); }

    void Push(Routine::Frame frame) {
        frame.promise().run = this;
        stack.push_back(frame);
    }

    bool IsDue(bool endOfFrame) const {
        if (endOfFrame != (wait.kind == Wait::Kind::EndOfFrame)) return false;
        // A wait is not due in the frame that took it, so even `Frames(0)` lets that frame end. An
        // `EndOfFrame` wait taken during `Update` is exempt and comes due in the same frame.
        if (!endOfFrame && heldInFrame == Time::FrameCount()) return false;
        switch (wait.kind) {
            case Wait::Kind::Frames: return Time::FrameCount() >= wait.until;
            case Wait::Kind::GameTime: return Time::Now() >= wait.until;
            case Wait::Kind::RealTime:
            case Wait::Kind::RealTimeEvenSuspended: return Time::RealNow() >= wait.until;
            case Wait::Kind::Condition: return wait.condition();
            case Wait::Kind::EndOfFrame: return true;
        }
        return false;
    }

    /// Runs to the next wait, going down into called routines and back up out of finished ones.
    void Resume() {
        Changes::Note();
        held = false;
        // Once `resume` returns, a wait is held and the loop ends, or a called routine is on top
        // and goes next, or the frame is done and its caller goes on. A run stopped meanwhile must
        // not re-enter the caller.
        while (!held && !stack.empty()) {
            const Routine::Frame frame = stack.back();
            frame.resume();
            if (!frame.done()) continue;
            stack.pop_back();
            if (!IsRunning()) break;
        }
        if (held) return;
        stopped = true;
        // An error in a called routine is rethrown in its caller by `await_resume`, so the root
        // holds one that nothing caught.
        if (const auto error = root->frame_.promise().error) Log(LogLevel::Error, Describe(error));
    }

    /// Does `step`, during which the routine's frames must stay in place even if it is stopped.
    template <class Step>
    void Enter(Step step) {
        // A coroutine must not be destroyed while it executes, so a `Stop` from inside the step
        // merely marks the run.
        entered = true;
        if (!Attempt("", step)) stopped = true;
        entered = false;
        if (stopped) Stop();
    }

    void Stop() {
        stopped = true;
        if (!entered && root) {
            // Moved out first, because destructors of the coroutine's locals may call `Stop` again
            // and must then find `root` empty.
            const Routine ended = std::move(*root);
            root.reset();
        }
    }

    ObjectId host;
    std::string name;
    std::optional<Routine> root;
    std::vector<Routine::Frame> stack;
    Wait wait;
    int heldInFrame = 0;
    bool held = false, entered = false, stopped = false;
};

namespace {

/// Keeps 60 steps of 1/60 s from falling just short of a second.
constexpr double Slack = 1e-5;

Routine ResolveAfter(Wait wait, Promise<> promise) {
    co_await wait;
    promise.Resolve();
}

}  // namespace

Wait NextFrame() {
    return Frames(1);
}
Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(Time::FrameCount() + count)};
}
Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
Wait Seconds(float gameSeconds) {
    return {Wait::Kind::GameTime, Time::Now() + gameSeconds - Slack};
}
Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::RealNow() + seconds - Slack};
}
Wait RealSecondsEvenSuspended(float seconds) {
    return {Wait::Kind::RealTimeEvenSuspended, Time::RealNow() + seconds - Slack};
}
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Task<> After(Wait wait, ObjectId owner) {
    const Promise<> promise;
    if (wait.kind == Wait::Kind::Condition) {
        // `ResolveAfter` asks the condition at once, in `await_ready`, so the frame check puts the
        // answer off: for a call in frame 10, a condition already true is met in frame 11. The
        // owner is tested first, so `condition` is not called once it is gone.
        wait.condition = [condition = std::move(wait.condition), owner, frame = Time::FrameCount()] {
            return Time::FrameCount() > frame && (!owner.IsAlive() || condition());
        };
    }
    Routines::Get().Start(Forever(), ResolveAfter(std::move(wait), promise));
    return promise.GetTask();
}

void Routine::promise_type::Hold(Wait wait) {
    run->wait = std::move(wait);
    run->heldInFrame = Time::FrameCount();
    run->held = true;
}

void Routine::promise_type::ResumeAfter(detail::TaskCore& task, std::coroutine_handle<>) {
    Hold(Until([&task] { return task.done; }));
}

void Routine::await_suspend(Frame caller) {
    // The caller is now suspended and control falls back to the loop in `Resume`, which finds the
    // called routine on top.
    caller.promise().run->Push(frame_);
}

void Routine::await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

Routines::Routines() = default;
Routines::~Routines() = default;

RoutineHandle Routines::Start(const Object& host, Routine routine, std::string_view name) {
    const auto run = std::make_shared<detail::RoutineRun>(host, std::move(routine), name);
    // Listed before its first step, so that a `StopAll` within that step finds it.
    runs_.push_back(run);
    run->Enter([&] { run->Resume(); });
    return RoutineHandle(run);
}

template <class Predicate>
void Routines::StopIf(Predicate stop) {
    // Stopping runs destructors, which may start routines and grow `runs_`, hence the index and
    // the size read anew.
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (stop(*runs_[i])) runs_[i]->Stop();
    }
}

void Routines::StopAll(const Object& host) {
    StopIf([&](const auto& run) { return run.host == host.Id(); });
}

void Routines::StopNamed(const Object& host, std::string_view name) {
    StopIf([&](const auto& run) { return run.host == host.Id() && run.name == name; });
}

int Routines::Count() const {
    return static_cast<int>(std::ranges::count_if(runs_, [](const auto& run) { return run->IsRunning(); }));
}

void Routines::Update() {
    ResumeDue(false, false);
}

void Routines::UpdateSuspended() {
    ResumeDue(false, true);
}

void Routines::EndFrame() {
    ResumeDue(true, false);
    // Stops runs whose host is gone, so that their frames are destroyed before `erase_if`
    // rearranges the list.
    StopIf([](const auto& run) { return !run.IsRunning(); });
    std::erase_if(runs_, [](const auto& run) { return run->stopped; });
}

void Routines::ResumeDue(bool endOfFrame, bool suspended) {
    // The count is fixed beforehand: a routine started during the pass has had its first step, and
    // an `EndOfFrame` wait taken there would otherwise come due in this same pass.
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        detail::RoutineRun& run = *runs_[i];
        if (!run.IsRunning() || (suspended && run.wait.kind != Wait::Kind::RealTimeEvenSuspended)) continue;
        run.Enter([&] {
            // Asked again because a condition called by `IsDue` may stop the run or destroy its
            // host.
            if (run.IsDue(endOfFrame) && run.IsRunning()) run.Resume();
        });
    }
}

}  // namespace dm
