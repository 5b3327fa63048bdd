#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/task.hpp"

namespace dm {

namespace detail {
struct RoutineRun;
}

/// What a routine waits for. Every wait but a true `Until` lets at least one frame end.
struct Wait {
    enum class Kind { Frames, EndOfFrame, GameTime, RealTime, RealTimeEvenSuspended, Condition };

    Kind kind = Kind::Frames;
    double until = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Frame>
    void await_suspend(std::coroutine_handle<Frame> frame);
    void await_resume() const {}
};

Wait NextFrame();
Wait Frames(int count);
/// After this frame's late updates and layout.
Wait EndOfFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
/// Real time that is counted while the engine is suspended too, as a phone's own timers run on while something covers
/// the game: the routine resumes in a suspended frame.
Wait RealSecondsEvenSuspended(float seconds);
/// Asked once a frame.
Wait Until(std::function<bool()> condition);

/// A wait as a task, never done within the call; a condition counts as met once `owner` is gone. A task coroutine
/// may also await a `Wait` directly.
Task<> After(Wait wait, ObjectId owner = Forever().Id());

/// A coroutine that runs across frames on a component; see `Component::StartRoutine`. It may `co_await` a `Wait`,
/// another routine, a `RoutineHandle`, a tween or a `Task`. Parameters go by value, and it is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        void Hold(Wait wait);
        void ResumeAfter(detail::TaskCore& task, std::coroutine_handle<>);

        detail::RoutineRun* run = nullptr;
        std::exception_ptr error;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct detail::RoutineRun;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A started routine. Harmless when empty or when the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<detail::RoutineRun> run_;
};

template <class Frame>
void Wait::await_suspend(std::coroutine_handle<Frame> frame) {
    if constexpr (std::is_same_v<Frame, Routine::promise_type>)
        frame.promise().Hold(std::move(*this));
    else
        After(std::move(*this), frame.promise().Owner()).await_suspend(frame);
}

}  // namespace dm
