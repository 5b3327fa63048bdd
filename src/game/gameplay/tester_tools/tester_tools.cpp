/*
 * Wires the testers' buttons to a level: two end it at once through the game's own win and failure
 * paths, and one toggles automatic play. Automatic play rests on a flag and a coroutine. The
 * button sets or clears the flag, and the coroutine reads it on each round, so stopping only
 * clears the flag and the coroutine then ends by itself. While play is open, each round waits out
 * the delay and taps the first active target.
 */
#include "game/gameplay/tester_tools/tester_tools.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_session.hpp"
#include "game/gameplay/hud/top_panel.hpp"
#include "game/gameplay/play_area/play_area.hpp"
#include "game/gameplay/results/out_of_move_popup.hpp"

namespace dm {

void Qor_TestGameResultButtons::Awake() {
    if (winButton) winButton->onClick.Add(*this, &Qor_TestGameResultButtons::OnWinButtonClicked);
    if (failedButton) failedButton->onClick.Add(*this, &Qor_TestGameResultButtons::OnFailedButtonClicked);
}

void Qor_TestGameResultButtons::OnDestroy() {
    if (winButton) winButton->onClick.RemoveAll(*this);
    if (failedButton) failedButton->onClick.RemoveAll(*this);
}

// Through the level's own end, which stops its clocks and names the level being played: the stored level counts
// the levels won.
void Qor_TestGameResultButtons::OnWinButtonClicked() {
    if (const auto level = Qor_TopPanel::ActiveInstance) level->CallLevelCompleted();
}

void Qor_TestGameResultButtons::OnFailedButtonClicked() {
    if (!Qor_OutOfMovePopUp::Instance) {
        LogError("OutOfMovePopUp instance is missing in the scene.");
        return;
    }
    // The fallback for a mode that neither test below matches: TimerMode gives Rapid, ComputerMode
    // gives Heart, and anything else keeps Time.
    PlayareaFailPopupType type = PlayareaFailPopupType::Time;
    if (Qor_GameSession::SelectedLevelMode == PlayareaMode::TimerMode) type = PlayareaFailPopupType::Rapid;
    if (Qor_GameSession::SelectedLevelMode == PlayareaMode::ComputerMode) type = PlayareaFailPopupType::Heart;
    Qor_OutOfMovePopUp::Instance->ShowForFailure(type);
}

void Qor_CollectObjectAutoPlayController::Awake() {
    if (autoPlayButton)
        autoPlayButton->onClick.Add(*this, &Qor_CollectObjectAutoPlayController::OnAutoPlayButtonClicked);
    ShowLabel(false);
}

void Qor_CollectObjectAutoPlayController::OnDestroy() {
    if (autoPlayButton) autoPlayButton->onClick.RemoveAll(*this);
}

void Qor_CollectObjectAutoPlayController::OnDisable() {
    StopAutoPlay();
}

void Qor_CollectObjectAutoPlayController::OnAutoPlayButtonClicked() {
    ShowLabel(ToggleAutoPlay());
}

bool Qor_CollectObjectAutoPlayController::ToggleAutoPlay() {
    if (autoPlayRequested) {
        StopAutoPlay();
        return false;
    }
    StartAutoPlay();
    return true;
}

void Qor_CollectObjectAutoPlayController::StartAutoPlay() {
    autoPlayRequested = true;
    ShowLabel(true);
    // A routine that was just stopped may still be waiting out its delay. Starting again then only
    // sets the flag, and the old routine carries on, so two never tap side by side.
    if (!autoPlayRoutine) autoPlayRoutine = StartRoutine(AutoPlay());
}

void Qor_CollectObjectAutoPlayController::StopAutoPlay() {
    autoPlayRequested = false;
    ShowLabel(false);
}

Routine Qor_CollectObjectAutoPlayController::AutoPlay() {
    while (autoPlayRequested) {
        const float delay = std::max(collectDelay, 0.f);
        // Adds up frame times: with a delay of 0.25 and frames of 0.1 seconds the wait ends after
        // the third frame, at 0.3.
        for (float waited = 0; waited < delay; waited += Time::Delta()) co_await NextFrame();
        // The flag may have been cleared during the wait, and a stopped run must not tap once
        // more.
        if (autoPlayRequested) CollectNext();
    }
    ShowLabel(false);
    // Lets the next start see that no routine is left and begin a new one.
    autoPlayRoutine = {};
}

void Qor_CollectObjectAutoPlayController::CollectNext() {
    // With play closed or no target left the round passes without a tap, and automatic play stays
    // on.
    if (!playarea || !playarea->IsPlayOpen() || playarea->ActiveTargets().empty()) return;
    playarea->HandleSpotClick(playarea->ActiveTargets().front());
}

void Qor_CollectObjectAutoPlayController::ShowLabel(bool running) {
    if (autoPlayButtonText) autoPlayButtonText->SetTerm(running ? autoPlayStopLabel : autoPlayStartLabel);
}

}  // namespace dm
