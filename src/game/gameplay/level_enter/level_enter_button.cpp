/*
 * Runs the home page's play button, its label and the row of mode buttons. Selecting a mode stores
 * it in the session, and RefreshUI then reads it back to set the level number, the mode's name and
 * the highlights. Starting a level first makes sure that nothing is loading and that the level's
 * asset can be read, then records the level and mode before it asks for the gameplay scene.
 */
#include "game/gameplay/level_enter/level_enter_button.hpp"

#include <array>
#include <cmath>

#include "engine/animation/particles.hpp"
#include "engine/text/text.hpp"
#include "game/backend/analytics/reports.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/core/scene_controller.hpp"
#include "game/events/framework/level_play_info.hpp"
#include "game/gameplay/level/level_asset.hpp"
#include "game/ui/hooks.hpp"
#include "game/ui/toast/toast.hpp"

namespace dm {
namespace {

// OnEnable and OnDisable both walk this one list, so an event added here is also let go of.
std::array<Event<>*, 2> KnownPlayersChange() {
    return {&Qor_GameDelegates::onLeaderboardUserDataParsed, &Qor_GameDelegates::onUpdateLeaderBoardUsers};
}

}  // namespace

void LevelModeButton::SetSelected(bool isSelected) {
    highlighter->SetActive(isSelected);
    // Without this, a routine still waiting out the first burst would start the second on a button
    // that has since lost the selection.
    _continueParticlesRoutine.Stop();
    for (const auto& particles : {SelectionParticles, ContinueParticles}) {
        particles->Stop();
        particles->Clear();
    }
    if (isSelected) _continueParticlesRoutine = StartRoutine(PlayContinueParticlesAfterSelection());
}

float LevelModeButton::GetSelectionWaitTime() const {
    // A looping burst has no end to wait for, so 0 lets the second start at once.
    return SelectionParticles->settings.loops ? 0 : SelectionParticles->TotalDuration();
}

Routine LevelModeButton::PlayContinueParticlesAfterSelection() {
    SelectionParticles->Play();
    if (const float wait = GetSelectionWaitTime(); wait > 0) co_await Seconds(wait);
    ContinueParticles->Play();
}

void Qor_MyLevelButton::SetLevelNumber(int level) {
    // Raised to at least 1, so a level that was set can't be taken for the -1 that stands for
    // none.
    _levelNumber = std::max(level, 1);
    RefreshLevelText();
}

void Qor_MyLevelButton::ClearLevelNumber() {
    _levelNumber = -1;
    RefreshLevelText();
}

void Qor_MyLevelButton::OnEnable() {
    RefreshLevelText();
    // The known players come in after a returning player's home page is built, and more as they sign in: the first
    // player on the cloud knows only herself at first.
    for (Event<>* known : KnownPlayersChange()) known->Add(*this, &Qor_MyLevelButton::RefreshLevelText);
}

void Qor_MyLevelButton::OnDisable() {
    for (Event<>* known : KnownPlayersChange()) known->RemoveAll(*this);
}

void Qor_MyLevelButton::RefreshLevelText() {
    const int level = _levelNumber > 0 ? _levelNumber : LevelEnterButton::GetCurrentLevel();
    LevelText->SetTerm("Level {0}", {level});
    if (!winShare) return;
    winShare->SetActive(Qor_LevelWinPercentage::CanShowPercentage(level));
    const float share = Qor_LevelWinPercentage::GetPercentageForLevel(level);
    // Rounded to the nearest whole: 66.4 reads 66% and 66.5 reads 67%.
    winShare->GetInChildren<Text>()->SetText(Format("{0}%", static_cast<int>(std::lround(share))));
}

int LevelEnterButton::GetCurrentLevel() {
    // With 50 levels, a reached level of 0 gives 1, 12 gives 13, and 50 is held at 49 and gives
    // 50. With no levels the upper bound stays at 0, which keeps the clamp valid and gives 1.
    return std::clamp(Qor_MyDB::ReachedLevel(), 0, std::max(0, Levels::LastLevel() - 1)) + 1;
}

const char* LevelEnterButton::GetModeLabel(PlayareaMode mode) {
    switch (mode) {
        case PlayareaMode::TimerMode: return "Rapid Mode";
        case PlayareaMode::ComputerMode: return "Computer Mode";
        case PlayareaMode::LightMode: return "Torch Mode";
        case PlayareaMode::FlipMode: return "Flip Mode";
        default: return "Standard Mode";
    }
}

void LevelEnterButton::SelectMode(PlayareaMode mode) {
    // Stored before the redraw, or RefreshUI would highlight the former mode. OnEnable comes
    // through here too, so the event is also raised when the mode has not changed.
    Qor_GameSession::SetSelectedLevelMode(mode);
    RefreshUI();
    Qor_GameDelegates::Raise_OnLevelModeChange();
}

void LevelEnterButton::RefreshUI() {
    levelButton->SetLevelNumber(GetCurrentLevel());
    modeInfoText->SetTerm(GetModeLabel(Qor_GameSession::SelectedLevelMode));
    for (const auto& button : modeButtons) button->SetSelected(button->mode == Qor_GameSession::SelectedLevelMode);
}

void LevelEnterButton::StartLevel(int level) {
    // A second tap while a scene loads ends here, before it can change the selected level or
    // report another start.
    if (Qor_SceneController::IsLoadingState()) return;
    // Its empty board would run down the clock and cost the player a loss.
    if (!Levels::LoadLevelAsset(level))
        return Qor_ToastMessageController::ShowToastMessage("This level could not be loaded.");
    Qor_MyDB::LatestSelectedLevel = level;
    Qor_GameSession::Select(level, Qor_GameSession::SelectedLevelMode);
    Qor_SceneController::instance->isWonLastLevel = false;
    Qor_MyDB::IsSeasonPassKeyCollectedFromLevel = false;
    if (ui_hooks::showsInterstitialsOnPopups()) ui_hooks::interstitialWanted();
    Qor_SceneController::Load(MyScenes::Gameplay);
    Qor_GameDelegates::RaiseOnLevelStart();
    Report::LevelStarted(level);
}

}  // namespace dm
