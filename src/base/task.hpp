#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "base/action.hpp"
#include "base/log.hpp"

namespace dm {

/// How a task fails when the object that it was running on is destroyed.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("The task's owner was destroyed") {}
};

namespace detail {

struct TaskCore {
    ~TaskCore();
    void Finish(std::exception_ptr failure);
    void WhenDone(Action continuation);
    void RequireSuccess();

    bool done = false;
    /// Set while an exception that escaped a coroutine has been looked at by nobody; it is logged if that stays so.
    bool unobserved = false;
    std::exception_ptr error;
    std::vector<Action> continuations;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The part of a task coroutine that does not depend on its result.
class TaskFrame {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception();
    ObjectId Owner() const { return owner_; }
    /// Resumes `frame` once `awaited` is done, or ends it there if its owner has gone.
    void ResumeAfter(TaskCore& awaited, std::coroutine_handle<> frame);

protected:
    TaskFrame(std::shared_ptr<TaskCore> core, const Object& owner) : core_(std::move(core)), owner_(owner.Id()) {}
    ~TaskFrame();

    std::shared_ptr<TaskCore> core_;
    std::exception_ptr failure_;
    ObjectId owner_;
};

template <class T>
struct TaskReturn : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_value(T value) { static_cast<TaskState<T>&>(*core_).value = std::move(value); }
};

template <>
struct TaskReturn<void> : TaskFrame {
    using TaskFrame::TaskFrame;
    void return_void() {}
};

}  // namespace detail

template <class T>
class Promise;

/// A result that may come later, or an error. Copies share it. Main thread only.
///
/// A function that returns a `Task` may be a coroutine: it starts at once, and runs on whether or not the task is
/// kept. When it is an operation of an `Object`, it is cancelled rather than resumed once that object is gone.
/// Its parameters go by value, and it is never a capturing lambda.
template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskReturn<T> {
        promise_type() : promise_type(Forever()) {}
        template <class Self, class... Args>
            requires std::convertible_to<Self*, const Object*>
        promise_type(Self& self, Args&...) : detail::TaskReturn<T>(std::make_shared<State>(), self) {}
        Task get_return_object() { return Task(std::static_pointer_cast<State>(this->core_)); }
    };

    template <class... Value>
    static Task Resolved(Value&&... value) {
        Promise<T> promise;
        promise.Resolve(std::forward<Value>(value)...);
        return promise.GetTask();
    }
    static Task Failed(const std::string& message) {
        Promise<T> promise;
        promise.Fail(message);
        return promise.GetTask();
    }

    bool IsDone() const { return state_->done; }
    bool Succeeded() const { return state_->done && !state_->error; }
    bool IsFaulted() const { return Error() != nullptr; }
    std::exception_ptr Error() const {
        state_->unobserved = false;
        return state_->error;
    }
    /// Empty unless the task failed.
    std::string ErrorText() const { return IsFaulted() ? Describe(state_->error) : std::string(); }

    /// Throws the task's error if it failed.
    decltype(auto) Result() const {
        state_->RequireSuccess();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
    }

    /// Calls `handler` with this task when it is done (at once if it is), unless `owner` is gone by then.
    void Then(const Object& owner, std::function<void(const Task&)> handler) const {
        state_->WhenDone([weak = std::weak_ptr(state_), owner = owner.Id(), handler = std::move(handler)] {
            if (owner.IsAlive()) handler(Task(weak.lock()));
        });
    }

    /// Succeeds when this task is done either way: `co_await task.Settled()` does not throw.
    Task<> Settled() const;

    bool await_ready() const { return IsDone(); }
    template <class Frame>
    void await_suspend(std::coroutine_handle<Frame> frame) const {
        frame.promise().ResumeAfter(*state_, frame);
    }
    T await_resume() const { return Result(); }

private:
    friend class Promise<T>;
    using State = detail::TaskState<T>;

    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

/// The producing end of a task. The first outcome holds; whoever waits goes on inside that call.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->done; }

    template <class... Value>
    void Resolve(Value&&... value) const {
        if (IsDone()) return;
        state_->value.emplace(std::forward<Value>(value)...);
        Fail(std::exception_ptr());
    }
    void Fail(const std::string& message) const { Fail(std::make_exception_ptr(std::runtime_error(message))); }
    void Fail(std::exception_ptr error) const {
        const auto keepAlive = state_;
        keepAlive->Finish(std::move(error));
    }

private:
    std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

template <class T>
Task<> Task<T>::Settled() const {
    Promise<> settled;
    state_->WhenDone([settled] { settled.Resolve(); });
    return settled.GetTask();
}

}  // namespace dm
