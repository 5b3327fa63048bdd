#pragma once

#include <functional>
#include <string>

#include "base/task.hpp"
#include "engine/scene/component.hpp"

namespace dm {

/// Hosts what must go on whatever happens to the screen that started it. It lasts for the whole run.
class Qor_CoroutineHandler : public Component {
public:
    static inline Ref<Qor_CoroutineHandler> Instance;

    /// Real seconds, and never within this frame. `Guard` an action that captures a component.
    void WaitAndCallAction(float waitsecond, Action action);

    void Awake() override;
};

namespace Qor_GameUtilities {

/// The same wait, for the caller to start on a component of its own.
Routine WaitAndCallAction(float waitTime, Action actionToCall);
/// Waits in whole seconds for the server-time controller to exist and then for its first fetch, each at most
/// `ServerTimeInitializeWaitTime` times, and then 0.2 s more.
Routine WaitForTrustedTime();

}  // namespace Qor_GameUtilities

namespace TaskUtils {

/// Asks every `sleep` milliseconds, without limit.
Task<> WaitUntil(std::function<bool()> predicate, int sleep = 50);

}  // namespace TaskUtils

namespace Qor_AwaitHelper {

/// Logs the task's failure, and then fails in the same way.
template <class T>
Task<T> TryCatch(Task<T> task, std::string context = {}) {
    co_await task.Settled();
    if (task.IsFaulted()) LogError("[AwaitHelper] Exception in {0}: {1}", context, task.ErrorText());
    co_return task.Result();
}

}  // namespace Qor_AwaitHelper
}  // namespace dm
