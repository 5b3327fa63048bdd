#include "game/ads/features/countdown.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "game/ads/interstitial_pacing.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"

namespace dm {

void ScreenCountdownProgress::Awake() {
    Instance = this;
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
    StopCountdown();
    runtimeCompleteCallback = std::move(onComplete);
    countdownPanel->SetActive(true);
    StartRoutine(Count(seconds));
}

Routine ScreenCountdownProgress::Count(float seconds) {
    for (float remainingTime = seconds; remainingTime > 0; remainingTime -= Time::RealDelta()) {
        secondsText->SetText(Format("{0}s", static_cast<int>(std::ceil(remainingTime))));
        co_await NextFrame();
    }
    StopCountdown(true);
}

void ScreenCountdownProgress::StopCountdown(bool runCompletion) {
    StopAllRoutines();
    countdownPanel->SetActive(false);
    const Action completion = std::exchange(runtimeCompleteCallback, {});
    if (runCompletion) CallIfSet(completion);
}

}  // namespace dm
