#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "base/action.hpp"
#include "base/object.hpp"

namespace dm {

/// The bookkeeping that every `Event` shares, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;
    ~EventBase();

    /// Drops the owner's latest subscription of that operation.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Object& owner, Method method) {
        RemoveLast(owner.Id(), KeyOf(method));
    }
    void RemoveAll(const Object& owner);
    void Clear();
    bool HasSubscribers() const;

    /// Subscriptions of living owners, over all events.
    static int TotalSubscriptions();

protected:
    using Key = std::array<uintptr_t, 2>;
    using Handler = std::function<void(const void* arguments)>;

    template <class Method>
    static Key KeyOf(Method method) {
        return std::bit_cast<Key>(method);
    }

    void Append(ObjectId owner, Key key, Handler handler);
    void RemoveLast(ObjectId owner, Key key);
    void Dispatch(const void* arguments) const;

private:
    struct Subscription;
    using List = std::vector<std::shared_ptr<Subscription>>;

    template <class Predicate>
    void DropIf(Predicate drop);

    static constexpr size_t SmallestSweep = 16;

    /// Replaced rather than changed while a raise holds it, so the raise keeps the list that it began with.
    std::shared_ptr<List> list_;
    /// The length at which the next subscription first drops those whose owners are gone.
    size_t sweepAt_ = 0;
};

/// Subscribers are called in the order they were added, and are dropped with their owner. One that is added during
/// a raise waits for the next; one that is removed is not called. An exception passes to the raiser.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a lambda or an operation of `owner`. It takes the event's arguments, or none.
    template <std::derived_from<Object> Owner, class Callable>
    void Add(Owner& owner, Callable handler) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Append(
                owner.Id(), KeyOf(handler), [&owner, handler](const void* packed) { Invoke(packed, handler, owner); });
        } else {
            Append(owner.Id(), {},
                [handler = std::move(handler)](const void* packed) mutable { Invoke(packed, handler); });
        }
    }

    /// Removes, then adds: safe to call on every enable.
    template <std::derived_from<Object> Owner, class Method>
    void AddOnce(Owner& owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    void Raise(const Args&... args) const {
        const Packed packed(args...);
        Dispatch(&packed);
    }
    void operator()(const Args&... args) const { Raise(args...); }

private:
    using Packed = std::tuple<const Args&...>;

    template <class Callable, class... Self>
    static void Invoke(const void* packed, Callable& handler, Self&... self) {
        if constexpr (std::is_invocable_v<Callable&, Self&..., const Args&...>) {
            std::apply([&](const Args&... args) { std::invoke(handler, self..., args...); },
                *static_cast<const Packed*>(packed));
        } else {
            std::invoke(handler, self...);
        }
    }
};

}  // namespace dm
