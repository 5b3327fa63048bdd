/*
 * Holds the panel's moment-to-moment rules: setting up a level, counting finds and lives, and
 * pausing. `Initialize` fills in the numbers but starts no clock; `StartTimerUnlessPaused` does
 * that. Finds and lost lives lead to a delayed check that ends the level, and `_gameResolved` then
 * blocks further finds and taps. Popup and tutorial pauses have separate counters but share `Hold`
 * and `Release`.
 */
#include "game/gameplay/hud/top_panel.hpp"

#include "engine/scene/node.hpp"
#include "engine/text/text.hpp"
#include "game/core/game_session.hpp"
#include "game/gameplay/hud/header_target_list.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/gameplay/play_area/torch.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"

namespace dm {
namespace {

constexpr float LastLifeDelay = 1, EndCheckDelay = 2;
constexpr std::string_view EnableTouchCall = "EnableTouch";

}  // namespace

// The found counts and `_gameResolved` are not reset here, so a level needs a fresh panel. The
// seconds are set before the header list is initialized, because the list is given `TotalSeconds`.
// In `TimerMode` there are as many chances as targets.
void Qor_TopPanel::Initialize(Playarea& parent, const LevelRules& rules) {
    ActiveInstance = this;
    _playParent = parent;
    rules_ = rules;
    _timerModeTimeoutLimit = std::max(1, rules.targets);
    Qor_OutOfMovePopUp::OnPlayOnRewardGranted.AddOnce(*this, &Qor_TopPanel::HandleContinueRewardGranted);

    StopActiveLoops();
    SetLives(rules.lives);
    SetSeconds(IsTimerMode() ? rules.secondsPerObject : rules.seconds);
    RefreshFoundLabel();
    _headerTargetList->Initialize(Qor_GameSession::SelectedLevelMode, rules.targets, TotalSeconds);
}

void Qor_TopPanel::OnDestroy() {
    StopActiveLoops();
}

bool Qor_TopPanel::IsTimerMode() const {
    return Qor_GameSession::SelectedLevelMode == PlayareaMode::TimerMode;
}

bool Qor_TopPanel::IsComputerMode() const {
    return Qor_GameSession::SelectedLevelMode == PlayareaMode::ComputerMode;
}

// A tutorial pause is left out on purpose of this test: it stops the clock, yet taps still count.
bool Qor_TopPanel::IsTapAllowed() const {
    return !_gameResolved && _gameplayPopupPauseCount == 0 && TotalLife > 0 && TotalSeconds > 0;
}

Node& Qor_TopPanel::GetLifeCounterTransform() const {
    return _labelLifeCounter->GetNode();
}

void Qor_TopPanel::SetLives(int lives) {
    TotalLife = lives;
    _labelLifeCounter->SetNumber(lives);
}

void Qor_TopPanel::RefreshFoundLabel() {
    _timerFoundTotalText->SetText(Format("{0}/{1}", TotalObjectFind, rules_.targets));
}

// In `TimerMode` a find uses up a chance just as a timeout does: with 5 targets, 4 finds and 1
// timeout spend all 5.
void Qor_TopPanel::ObjectFindEffect(bool isComputer) {
    if (_gameResolved) return;
    ++(isComputer ? TotalObjectFindComputer : TotalObjectFind);
    if (IsTimerMode()) {
        RefreshFoundLabel();
        _headerTargetList->AdvanceTimerAfterSuccess();
        // The last find only refills the clock. Spending a chance here could reach the limit and
        // end the level at once, without the two seconds of `EndCheckDelay`.
        if (AreAllTaken())
            ResetTimerModeCountdown();
        else
            SpendTimerModeMove();
    }
    if (AreAllTaken()) StartRoutine(ResolveAfter(EndCheckDelay));
}

bool Qor_TopPanel::DecreaseLife() {
    if (TotalLife <= 0) return false;
    SetLives(TotalLife - 1);
    // The handle is kept so that `Reopen` can cancel this check when lives are granted during the
    // delay.
    if (TotalLife == 0) lastLifeRoutine_ = StartRoutine(ResolveAfter(LastLifeDelay));
    return true;
}

void Qor_TopPanel::TouchMethod(float delay) {
    _playParent->DisableTouch();
    // Drops the earlier wake-up, so the latest call decides. With two calls of 2 seconds, one
    // second apart, touch returns at 3 seconds, not at 2.
    CancelInvoke(EnableTouchCall);
    Invoke(delay, Call(_playParent, &Playarea::EnableTouch), EnableTouchCall);
}

void Qor_TopPanel::NotifyExternalGameplayPopupPauseStateChanged(bool isPaused) {
    if (!ActiveInstance) return;
    if (isPaused)
        ActiveInstance->PauseGameplayForPopup();
    else
        ActiveInstance->ResumeGameplayAfterPopup();
}

void Qor_TopPanel::PauseGameplayForPopup() {
    if (_gameplayPopupPauseCount++ == 0) Hold();
}

void Qor_TopPanel::ResumeGameplayAfterPopup() {
    // A resume without a matching pause is ignored, so the count never drops below zero.
    if (_gameplayPopupPauseCount > 0 && --_gameplayPopupPauseCount == 0) Release();
}

void Qor_TopPanel::PauseForTutorial() {
    if (_tutorialPauseCount++ == 0) Hold();
}

void Qor_TopPanel::ResumeAfterTutorial() {
    if (_tutorialPauseCount > 0 && --_tutorialPauseCount == 0) Release();
}

void Qor_TopPanel::Hold() {
    if (_gameResolved) return;
    StopActiveLoops();
    _playParent->torch->SetLightModeMovementPaused(true);
}

void Qor_TopPanel::Release() {
    // If the tutorial ends behind an open popup, this test still fails, and the popup's own resume
    // starts the clock later.
    if (!IsTapAllowed()) return;
    _playParent->torch->SetLightModeMovementPaused(false);
    StartTimer();
}

}  // namespace dm
