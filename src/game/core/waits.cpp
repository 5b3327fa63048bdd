/*
 * Provides delayed calls and polling waits, run by Qor_CoroutineHandler or by the caller's own
 * component.
 */
#include "game/core/waits.hpp"

#include "engine/scene/time.hpp"
#include "game/core/game_clock.hpp"

namespace dm {

void Qor_CoroutineHandler::Awake() {
    // The first handler to wake stays the shared one; a later one does not replace it.
    if (!Instance) Instance = this;
}

void Qor_CoroutineHandler::WaitAndCallAction(float waitsecond, Action action) {
    StartRoutine(Qor_GameUtilities::WaitAndCallAction(waitsecond, std::move(action)));
}

Routine Qor_GameUtilities::WaitAndCallAction(float waitTime, Action actionToCall) {
    co_await RealSeconds(waitTime);
    CallIfSet(actionToCall);
}

Routine Qor_GameUtilities::WaitForTrustedTime() {
    // Tests the hook itself before calling it, since calling an empty std::function would throw.
    const auto controllerExists = [] { return trustedTime && trustedTime().has_value(); };
    for (int wait = 0; wait < ServerTimeInitializeWaitTime && !controllerExists(); ++wait) co_await Seconds(1);
    if (controllerExists()) {
        for (int wait = 0; wait < ServerTimeInitializeWaitTime && !isTrustedTimeFetched(); ++wait) co_await Seconds(1);
    }
    co_await Seconds(0.2f);
}

// The predicate is asked before the first sleep, so a condition already met costs no wait.
Task<> TaskUtils::WaitUntil(std::function<bool()> predicate, int sleep) {
    while (!predicate()) co_await RealSeconds(static_cast<float>(sleep) / 1000);
}

}  // namespace dm
