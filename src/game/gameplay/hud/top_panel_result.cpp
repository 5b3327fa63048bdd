/*
 * Decides how a level ends and how play goes on after a loss. `CallLevelCompleted` and
 * `CallLevelFailed` both pass through `Resolve`, whose flag makes later calls return at once. A
 * loss shows a banner and then a screen; a granted reward comes back through
 * `HandleContinueRewardGranted`. Its branches all rely on `Reopen` to lift the resolved state
 * before they restart the clock.
 */
#include "base/log.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/game_session.hpp"
#include "game/events/framework/level_play_info.hpp"
#include "game/gameplay/hud/freeze_timer.hpp"
#include "game/gameplay/hud/header_target_list.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/play_area/boards.hpp"
#include "game/gameplay/play_area/found_indicators.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/gameplay/results/level_failed_screen.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"
#include "game/gameplay/results/popup_win.hpp"

namespace dm {
namespace {

using FailType = PlayareaFailPopupType;

// One reward uses only one of the two fields, picked by the kind of failure; a `Rapid` failure
// uses neither.
struct Grant {
    int lives, seconds;
};
constexpr Grant CoinGrant{5, 120}, AdGrant{3, 60};

Qor_OverlayEffectType GetFailEffectType(FailType type) {
    switch (type) {
        case FailType::Heart: return Qor_OverlayEffectType::OutOfLife;
        case FailType::Time: return Qor_OverlayEffectType::TimeOver;
        case FailType::Rapid: return Qor_OverlayEffectType::OutOfChance;
    }
}

void ShowWinPopup() {
    if (!Qor_PopupWin::Instance) return LogError("PopupWin instance is missing in the scene.");
    Qor_PopupWin::Instance->ShowWinPopUp(Qor_GameSession::SelectedLevel);
}

void RequestComputerLossPopup() {
    if (!Qor_LevelFailedScreen::Instance) return LogError("LevelFailedScreen instance is missing in the scene.");
    Qor_LevelFailedScreen::Instance->ShowComputerLoss();
}

}  // namespace

// Despite the call's name this also leads to wins, because `CallLevelFailed` checks for one first.
// The counts are judged after the wait, not when it begins.
Routine Qor_TopPanel::ResolveAfter(float realSeconds) {
    co_await RealSeconds(realSeconds);
    CallLevelFailed(false);
}

void Qor_TopPanel::Resolve() {
    _gameResolved = true;
    freeze->Thaw();
    StopActiveLoops();
    _playParent->SetFrozen(true);
}

void Qor_TopPanel::CallLevelCompleted() {
    if (_gameResolved) return;
    PlaySound(Qor_PlayAreaAudioName::FindAll);
    // Makes the win final: `Reopen` refuses from here on, so a late reward cannot restart the
    // level.
    _playParent->IsLevelCompleted = true;
    Resolve();
    StartRoutine(ShowWinResultFlow());
}

// The steps run one after another: the boards return to their base, the found marks pulse, and the
// win popup opens only as the callback of the banner.
Routine Qor_TopPanel::ShowWinResultFlow() {
    co_await _playParent->boards->PlayBoardResetToBaseRoutine();
    co_await _playParent->_foundIndicatorController->PlayWinPulseRoutine();
    _playParent->PlayOverlayEffect(Qor_OverlayEffectType::Win, ShowWinPopup);
}

void Qor_TopPanel::CallLevelFailed(bool isOutOfTime) {
    if (_gameResolved) return;
    // A tie with the rival is a win.
    if (AreAllTaken() && TotalObjectFind >= TotalObjectFindComputer) return CallLevelCompleted();

    Resolve();
    if (IsComputerMode()) return ShowLoss(Qor_OverlayEffectType::ComputerLost, RequestComputerLossPopup);
    // Asked before the time, since a last chance that ran out also leaves `TotalSeconds` at 0 and
    // would otherwise count as a `Time` failure.
    if (IsOutOfChances()) return ShowFailPopup(FailType::Rapid);
    // The delayed check passes false, so the lives decide: none left means `Heart`.
    const bool timeRanOut = isOutOfTime ? TotalSeconds <= 0 : TotalLife > 0;
    ShowFailPopup(timeRanOut ? FailType::Time : FailType::Heart);
}

void Qor_TopPanel::ShowFailPopup(FailType type) {
    // The type is captured by value because the lambda runs after this method has returned.
    ShowLoss(GetFailEffectType(type), [type] {
        if (!Qor_OutOfMovePopUp::Instance) return LogError("OutOfMovePopUp instance is missing in the scene.");
        Qor_OutOfMovePopUp::Instance->ShowForFailure(type);
    });
}

void Qor_TopPanel::ShowLoss(Qor_OverlayEffectType banner, Action openScreen) {
    _playParent->PlayOverlayEffect(banner, Guard(*this, [this, openScreen] {
        // An ad for more time may have paid while the banner showed.
        if (_gameResolved) openScreen();
    }));
}

void Qor_TopPanel::HandleContinueRewardGranted(PlayareaContinueSource source) {
    const Grant grant = source == PlayareaContinueSource::CoinRetry ? CoinGrant : AdGrant;
    switch (Qor_OutOfMovePopUp::CurrentPopupType) {
        case FailType::Heart: return AddLives(grant.lives);
        case FailType::Time: return AddBonusTime(grant.seconds);
        case FailType::Rapid: return AddRapidRetry();
    }
}

bool Qor_TopPanel::Reopen(int lives) {
    // Losing to the rival with all targets taken leaves nothing to find, so no reward can continue
    // that level.
    if (_playParent->IsLevelCompleted || AreAllTaken()) return false;
    _gameResolved = false;
    // Otherwise a pending last-life check would still fail the level despite the new lives.
    lastLifeRoutine_.Stop();
    SetLives(lives);
    _playParent->SetFrozen(false);
    return true;
}

void Qor_TopPanel::AddTimerModeContinueMoves() {
    // Grants a chance for each target still to be found: with 10 targets, 7 found and 3 timed out,
    // the limit goes from 10 to 13.
    _timerModeTimeoutLimit += std::max(1, rules_.targets - TotalObjectFind);
    _headerTargetList->RestorePreviousTimerChanceAfterContinue();
}

void Qor_TopPanel::AddLives(int lifeCount) {
    // At least one life, as taps are refused at zero. The remaining seconds stay as they were.
    if (Reopen(std::max(1, lifeCount))) StartTimer();
}

void Qor_TopPanel::AddBonusTime(int seconds) {
    // Counted before the branch, so a restarted chance in `TimerMode` is counted too.
    ++Qor_LevelPlayInfoData::ExtraTimeAddUse;
    if (IsTimerMode()) return AddRapidRetry();
    if (!Reopen(rules_.lives)) return;
    SetSeconds(TotalSeconds + std::max(1, seconds));
    StartTimer();
}

void Qor_TopPanel::AddRapidRetry() {
    if (!Reopen(rules_.lives)) return;
    // Chances are added only when all are spent. An ad watched in the middle of a chance just
    // refills its clock.
    if (IsOutOfChances()) AddTimerModeContinueMoves();
    ResetTimerModeCountdown();
    StartTimer();
}

}  // namespace dm
