/*
 * Runs the level's clock and, in `ComputerMode`, the rival's. `StartTimer` stops both loops before
 * starting them again, so no two countdowns overlap. Each second passes through `Tick`, which
 * either uses up a second of freeze or lowers `TotalSeconds`. At zero the level fails, or in
 * `TimerMode` the next chance begins.
 */
#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/ads/ads_master.hpp"
#include "game/core/audio_controller.hpp"
#include "game/gameplay/hud/freeze_timer.hpp"
#include "game/gameplay/hud/header_target_list.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/play_area/play_area.hpp"

namespace dm {
namespace {

/// The clock is heard from this many seconds down.
constexpr int LastSeconds = 15;
/// The ad is offered below this many seconds, and pays as many.
constexpr int AdSeconds = 10;
constexpr float FastestRival = 3, SlowestRival = 50;

void StopLastSecondSound() {
    // Reached from `OnDestroy` as well, through `StopActiveLoops`, so it tolerates there being no
    // audio controller.
    if (const auto audio = Qor_AudioController::instance) audio->StopSound(Qor_PlayAreaAudioName::LastSecondTimer);
}

}  // namespace

void Qor_TopPanel::StartTimerUnlessPaused() {
    if (_gameplayPopupPauseCount == 0 && !_gameResolved) StartTimer();
}

void Qor_TopPanel::StartTimer() {
    StopActiveLoops();
    if (IsComputerMode()) {
        // Spreads the remaining time over one more step than there are targets: 120 seconds and 5
        // targets give 120 / 6 = 20 seconds per find. A restart uses what is left, so at 60
        // seconds the interval becomes 10. The cast keeps the fraction.
        const float share = static_cast<float>(TotalSeconds) / std::max(2, rules_.targets + 1);
        _computerRoutine = StartRoutine(ComputerTick(std::clamp(share, FastestRival, SlowestRival)));
    }
    _timerRoutine = StartRoutine(Countdown());
}

void Qor_TopPanel::StopActiveLoops() {
    StopLastSecondSound();
    _timerRoutine.Stop();
    _computerRoutine.Stop();
}

void Qor_TopPanel::SetSeconds(int seconds) {
    TotalSeconds = seconds;
    _labelTimer->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
    // At 10 seconds the offer is hidden and at 9 it shows.
    Watchad->SetActive(seconds < AdSeconds);
}

Routine Qor_TopPanel::Countdown() {
    while (TotalSeconds > 0) {
        // The wait begins anew after a pause, so a second that was cut short is waited for in
        // full.
        co_await RealSeconds(1);
        Tick();
    }
    CallLevelFailed(true);
}

void Qor_TopPanel::Tick() {
    StopLastSecondSound();
    // A frozen second ends here, after the sound was stopped, so the clock stays both still and
    // silent.
    if (freeze->TryConsumeTimeFreezeTick()) return;

    SetSeconds(TotalSeconds - 1);
    if (TotalSeconds > 0 && TotalSeconds <= LastSeconds) PlaySound(Qor_PlayAreaAudioName::LastSecondTimer);
    if (!IsTimerMode()) return;

    _headerTargetList->UpdateTimerProgress(TotalSeconds, rules_.secondsPerObject);
    if (TotalSeconds > 0) return;
    _headerTargetList->CompleteCurrentTimerWithFail();
    // Refills `TotalSeconds`, which keeps the loop in `Countdown` going. After the last chance it
    // fails the level instead.
    SpendTimerModeMove();
}

void Qor_TopPanel::SpendTimerModeMove() {
    ++_timerModeTimeoutCount;
    if (IsOutOfChances())
        CallLevelFailed(true);
    else
        ResetTimerModeCountdown();
}

void Qor_TopPanel::ResetTimerModeCountdown() {
    StopLastSecondSound();
    // Only the number changes; the running countdown picks it up. It must be set before the header
    // list receives `TotalSeconds`.
    SetSeconds(rules_.secondsPerObject);
    _headerTargetList->StartNextTimerChance(TotalSeconds);
}

// A freeze stops only the level's clock, not the rival.
Routine Qor_TopPanel::ComputerTick(float interval) {
    for (;;) {
        co_await RealSeconds(interval);
        _playParent->FindObjectByComputer();
    }
}

bool Qor_TopPanel::TryUseTimeFreezeBooster(int freezeSeconds) {
    if (_gameResolved || freezeSeconds <= 0 || TotalSeconds <= 0) return false;
    freeze->Freeze(freezeSeconds);
    return true;
}

void Qor_TopPanel::WatchAds() {
    Qor_AdsMaster::WatchAdFor(
        *this, Qor_WatchAdTypes::Match3SceneExtraMove, Call(*this, &Qor_TopPanel::GiveAdWatchReward));
}

void Qor_TopPanel::GiveAdWatchReward() {
    AddBonusTime(AdSeconds);
    // Also hides the offer when `AddBonusTime` was refused and so never reached `SetSeconds`.
    Watchad->SetActive(false);
}

}  // namespace dm
