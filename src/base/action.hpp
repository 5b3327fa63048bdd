#pragma once

#include <functional>
#include <utility>

#include "base/object.hpp"

namespace dm {

using Action = std::function<void()>;

/// Calls `callback` when there is one. It runs on a copy, so it may replace or clear itself.
template <class... Params, class... Args>
void CallIfSet(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// `callback`, made to do nothing once `owner` is gone. Wrap every lambda that captures `this` and is handed to
/// something that may outlive it: `Guard(*this, [this](bool paid) { ... })`.
template <class Callback>
auto Guard(const Object& owner, Callback callback) {
    return [owner = owner.Id(), callback = std::move(callback)](auto&&... args) mutable {
        if (owner.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

/// An operation of `target` as a callback that does nothing once the target is gone: `Call(panel, &Panel::Close)`.
/// `bound` comes first among the operation's arguments, then whatever the callback is given.
template <std::derived_from<Object> T, class Method, class... Bound>
auto Call(T& target, Method method, Bound... bound) {
    return Guard(target, [&target, method, bound...](
                             auto&&... args) { (target.*method)(bound..., std::forward<decltype(args)>(args)...); });
}

template <class T, class Method, class... Bound>
auto Call(const Ref<T>& target, Method method, Bound... bound) {
    return Call(*target, method, std::move(bound)...);
}

}  // namespace dm
