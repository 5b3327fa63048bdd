/*
 * Shows a short countdown on a panel and then runs an action, here an interstitial after a find.
 * CallAfterMerge decides whether one is due, PlayCountdown stores the action and starts Count, and
 * Count ends through StopCountdown, which hides the panel and completes. The active panel itself
 * is the running state.
 */
#include "game/ads/features/countdown.hpp"

#include <fmt/core.h>

#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"

namespace dm {

void ScreenCountdownProgress::Awake() {
    if (!Instance) Instance = this;
    Qor_GameDelegates::onPlayareaObjectFound.Add(*this, &ScreenCountdownProgress::CallAfterMerge);
}

bool ScreenCountdownProgress::IsRunning() const {
    return countdownPanel->IsActiveSelf();
}

void ScreenCountdownProgress::CallAfterMerge() {
    if (!Qor_GameUtilities::greatejobshowintertial || IsRunning() || Qor_MyDB::ReachedLevel() <= 0) return;
    if (Qor_LevelCompleteAds::IsAvailableIntertitialAd()) PlayCountdown(2, Qor_LevelCompleteAds::TryToShowInterstial);
}

void ScreenCountdownProgress::PlayCountdown(float seconds, Action onComplete) {
    // Must come before the new action is stored, because it clears the stored one.
    StopCountdown();
    runtimeCompleteCallback = std::move(onComplete);
    countdownPanel->SetActive(true);
    StartRoutine(Count(seconds));
}

Routine ScreenCountdownProgress::Count(float seconds) {
    // Zero or negative seconds skip the loop and complete without waiting for a frame.
    for (float remainingTime = std::max(seconds, 0.f); remainingTime > 0;) {
        ShowTime(remainingTime);
        co_await NextFrame();
        remainingTime = std::max(remainingTime - (useUnscaledTime ? Time::RealDelta() : Time::Delta()), 0.f);
    }
    ShowTime(0);
    StopCountdown(true);
}

void ScreenCountdownProgress::ShowTime(float remainingTime) {
    // Rounding up keeps 0 for the very end: 1.2 seconds left reads as 2 here and as 1.2 in tenths.
    secondsText->SetText(showOnlyWholeSeconds
                             ? Format("{0}{1}", static_cast<int>(std::ceil(remainingTime)), secondsSuffix)
                             : fmt::format("{:.1f}{}", remainingTime, secondsSuffix));
}

void ScreenCountdownProgress::StopCountdown(bool runCompletion) {
    StopAllRoutines();
    countdownPanel->SetActive(false);
    // Taken out before it is called, so that an action which starts another countdown does not
    // lose the new one's action.
    const Action completion = std::exchange(runtimeCompleteCallback, {});
    if (!runCompletion) return;
    CallIfSet(completion);
    onCountdownCompleted();
}

}  // namespace dm
