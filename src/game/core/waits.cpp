#include "game/core/waits.hpp"

#include "engine/scene/time.hpp"
#include "game/core/game_clock.hpp"

namespace dm {
namespace {

/// Asked every frame rather than every second, so that a quick answer makes a quick start.
Wait AtMost(int seconds, std::function<bool()> done) {
    return Until(
        [deadline = Time::Now() + seconds, done = std::move(done)] { return done() || Time::Now() >= deadline; });
}

}  // namespace

void Qor_CoroutineHandler::Awake() {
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
    // With no hook, no controller has been installed, and none will come.
    if (isTrustedTimeFetched) co_await AtMost(ServerTimeInitializeWaitTime, isTrustedTimeFetched);
    co_await Seconds(0.2f);
}

Task<> TaskUtils::WaitUntil(std::function<bool()> predicate, int sleep) {
    while (!predicate()) co_await RealSeconds(static_cast<float>(sleep) / 1000);
}

}  // namespace dm
